#pragma once
// Works the modal window a menu item of the real main window opens.
#include "mainwindow/ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

namespace testsupport {

/// Triggers the window's menu item and lets act() work the modal window of type W it opens.
template <class W>
void onModal(mainwindow::MainWindow &window, const char *item, std::function<void(W *)> act)
{
    bool acted = false;
    QTimer::singleShot(0, [&] {
        auto *modal = qobject_cast<W *>(QApplication::activeModalWidget());
        QVERIFY(modal);
        acted = true;
        act(modal);
        if (modal->isVisible()) // a failed step must not leave the test waiting
            modal->reject();
    });
    QAction *action = window.action(QString::fromLatin1(item));
    QVERIFY(action);
    action->trigger();
    QVERIFY(acted);
}

} // namespace testsupport

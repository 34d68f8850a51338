#include "reports/ui/statusmessages.h"

#include <QEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QWidget>

namespace reports {

StatusMessages::StatusMessages(QWidget *window, QStatusBar *bar)
    : QObject(window), m_window(window), m_bar(bar)
{
    window->installEventFilter(this);
}

void StatusMessages::watch(QWidget *control, const QString &message)
{
    control->setStatusTip(message);
    control->installEventFilter(this);
}

bool StatusMessages::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::StatusTip) {
        // Menus send their items' messages to the window; a dialog has no status bar of its own.
        m_bar->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    if (watched != m_window && event->type() == QEvent::FocusIn)
        m_bar->showMessage(static_cast<QWidget *>(watched)->statusTip());
    return QObject::eventFilter(watched, event);
}

} // namespace reports

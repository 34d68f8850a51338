#include "platform/ui/centring.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

QRect centredIn(const QRect &area, const QSize &window)
{
    const int x = area.x() + qMax(0, (area.width() - window.width()) / 2);
    const int y = area.y() + qMax(0, (area.height() - window.height()) / 2);
    return QRect(QPoint(x, y), window);
}

void centreOnScreen(QWidget *window)
{
    // A window without a parent goes where the user is working.
    const QWidget *near =
        window->parentWidget() ? window->parentWidget()->window() : QApplication::activeWindow();
    const QScreen *screen = near ? near->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is known once a window is shown: take that one's as this one's.
    QSize frame(0, 0);
    if (near && near->isVisible())
        frame = near->frameGeometry().size() - near->geometry().size();
    window->move(centredIn(screen->availableGeometry(), window->size() + frame).topLeft());
}

} // namespace platform

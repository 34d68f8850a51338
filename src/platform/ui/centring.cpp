#include "platform/ui/centring.h"

#include <QGuiApplication>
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
    const QWidget *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is known once a window is shown: take the parent's as this one's.
    QSize frame;
    if (parent && parent->isVisible())
        frame = parent->frameGeometry().size() - parent->geometry().size();
    const QSize outer = window->size() + frame;
    window->move(centredIn(screen->availableGeometry(), outer).topLeft());
}

} // namespace platform

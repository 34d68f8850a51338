#pragma once

#include <QRect>

class QWidget;

namespace platform {

/// Where a window of outer size window (frame included) stands centred on area; one larger
/// than area keeps its top or left edge on the area's, so its title bar stays reachable.
QRect centredIn(const QRect &area, const QSize &window);

/// Places a top-level window that is not shown yet centred on the available area of its
/// parent's screen (without a parent, the active window's, else the primary one), instead of
/// over its parent.
void centreOnScreen(QWidget *window);

} // namespace platform

#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QStyle;

namespace windows {

/// The program's built-in pictures, drawn from its own SVG resources.
namespace artwork {

QIcon applicationIcon();
/// Toolbar icons by name: "tower", "towercop", "cancel", "save", "undo", "gFind", "write", "key".
QIcon toolbarIcon(const QString &name);
/// Letter radio icon, 0 for A ("LA") .. 25 for Z.
QIcon letterIcon(int index);
/// "comp2.BMP": the splash window's 48 x 48 desktop computer.
QPixmap splashComputer();
/// The maker's logo, 146 x 107.
QPixmap makerLogo();
/// The application's style, drawing the menu bar's overflow arrow from our own picture: the
/// style's own is a PNG whose loading tries every image plugin while the window is made. Tall
/// tab frames and scroll bars it draws in bands, as its base style would, without the threads
/// Qt starts for tall fills.
QStyle *newApplicationStyle();
/// A resource picture rendered at size (pixels); null when there is no such resource.
QPixmap render(const QString &resource, const QSize &size);

} // namespace artwork

/// "Arial" (and its misspelling "Ariel" in the window definitions) falls back to the system
/// sans-serif font with Arial's metrics.
QFont arialFont(int pointSize, bool bold = false, bool italic = false);
/// Navy, the 800000H of the window definitions (blue in the high byte).
QColor navy();
/// Navy on a light background; on a dark one, a blue light enough to be read there.
QColor navyOn(const QColor &background);

} // namespace windows

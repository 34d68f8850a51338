#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

class QLabel;

namespace platform {

class DialogUnits;

/// The main window's picture box. It is given 60 x 80 dialog units before every load and
/// keeps that size: the picture is centred in it, shrunk to fit keeping its aspect when it
/// is larger, never enlarged.
namespace picturebox {

/// Size the box is given before a picture loads (IWIDTH, IHEIGHT).
constexpr QSize kInitialUnits{60, 80};
/// Largest size the box may take.
constexpr QSize kMaxUnits{80, 100};

/// The box size read back after a load, limited to kMaxUnits.
QSize cappedUnits(QSize readBack);

/// What the box shows for a picture file: the picture, or "noimage.gif" when the name is
/// blank or the file is missing or unreadable. boxPixels bounds the result; paper is what
/// "noimage.gif" is drawn on when it is dark; found tells whether the file gave a picture.
QImage pictureFor(const QString &path, QSize boxPixels, const QColor &paper = Qt::white,
                  bool *found = nullptr);

/// Runs the whole refresh on a label: size, load, centre, read back and cap. Returns the
/// box size in dialog units (IWIDTH, IHEIGHT). Its accessible name says whether it shows a
/// picture. paper is what "noimage.gif" stands on (the box's own base when not given).
QSize refresh(QLabel &box, const QString &path, const DialogUnits &units,
              const QColor &paper = QColor());

} // namespace picturebox
} // namespace platform

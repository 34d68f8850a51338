/*
 * Shows a picture in a label of fixed size. refresh sizes the label from dialog units, has
 * pictureFor load and shrink the picture to that pixel size, then measures the label in units
 * again and applies the cap.
 */
#include "platform/images/picturebox.h"

#include "platform/images/pictureloader.h"
#include "platform/ui/dialogunits.h"

#include <QLabel>
#include <QPixmap>

namespace platform::picturebox {

// Each side is capped by itself: 90 x 70 becomes 80 x 70.
QSize cappedUnits(QSize readBack) {
    return QSize(std::min(readBack.width(), kMaxUnits.width()),
                 std::min(readBack.height(), kMaxUnits.height()));
}

QImage pictureFor(const QString &path, QSize boxPixels) {
    QImage image;
    if (!path.trimmed().isEmpty())
        image = loadPicture(path, boxPixels);
    if (image.isNull())
        image = noImagePicture();
    // The substitute picture comes in one fixed size whatever the box, so the fit is done here for
    // both sources.
    const QSize fitted = fitWithin(image.size(), boxPixels);
    if (fitted != image.size())
        image = image.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QSize refresh(QLabel &box, const QString &path, const DialogUnits &units) {
    const QSize initial(units.x(kInitialUnits.width()), units.y(kInitialUnits.height()));
    box.setFixedSize(initial);
    box.setAlignment(Qt::AlignCenter);
    box.setScaledContents(false);
    box.setPixmap(QPixmap::fromImage(pictureFor(path, initial)));
    // The box has an explicit size, so the read-back gives the size it was given.
    const QSize readBack(units.unitsX(box.width()), units.unitsY(box.height()));
    const QSize capped = cappedUnits(readBack);
    box.setFixedSize(units.x(capped.width()), units.y(capped.height()));
    return capped;
}

} // namespace platform::picturebox

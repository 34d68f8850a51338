/*
 * Fills a label with a picture or a placeholder and settles the label's size. refresh() sets the
 * starting size first, as its pixels bound what pictureFor() returns, then reads the size back in
 * dialog units, caps it and applies it again.
 */
#include "platform/ui/picturebox.h"

#include "platform/images/pictureloader.h"
#include "platform/ui/dialogunits.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

namespace platform::picturebox {

QSize cappedUnits(QSize readBack)
{
    // Each side is capped by itself, so 90 x 50 becomes 80 x 50.
    return QSize(std::min(readBack.width(), kMaxUnits.width()),
                 std::min(readBack.height(), kMaxUnits.height()));
}

QImage pictureFor(const QString &path, QSize boxPixels, const QColor &paper, bool *found)
{
    QImage image;
    if (!path.trimmed().isEmpty())
        image = loadPicture(path, boxPixels);
    // Must come before the fallback is put in, after which image no longer tells whether the file
    // loaded.
    if (found)
        *found = !image.isNull();
    if (image.isNull())
        image = noImagePicture(paper);
    // noImagePicture() is not given the box size, so its result is bounded here.
    const QSize fitted = fitWithin(image.size(), boxPixels);
    if (fitted != image.size())
        image = image.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QSize refresh(QLabel &box, const QString &path, const DialogUnits &units, const QColor &paper)
{
    // With base sizes 6 and 13 this is 90 x 130 pixels, which read back as exactly 60 x 80 units.
    const QSize initial(units.x(kInitialUnits.width()), units.y(kInitialUnits.height()));
    box.setFixedSize(initial);
    box.setAlignment(Qt::AlignCenter);
    box.setScaledContents(false);
    bool found = false;
    const QImage image = pictureFor(
        path, initial, paper.isValid() ? paper : box.palette().color(QPalette::Base), &found);
    box.setAccessibleName(
        found ? QCoreApplication::translate("platform::Picture", "Picture of the asset")
              : QCoreApplication::translate("platform::Picture", "No picture"));
    box.setPixmap(QPixmap::fromImage(image));
    // The box has an explicit size, so the read-back gives the size it was given.
    const QSize readBack(units.unitsX(box.width()), units.unitsY(box.height()));
    const QSize capped = cappedUnits(readBack);
    box.setFixedSize(units.x(capped.width()), units.y(capped.height()));
    return capped;
}

} // namespace platform::picturebox

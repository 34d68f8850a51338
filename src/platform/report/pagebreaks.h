#pragma once

#include "platform/report/layout.h"

#include <QList>

namespace report {

/// One page's part of a band that is too tall for the room left.
struct BandPiece {
    QList<PlacedControl> controls; ///< relative to the piece's top
    int height = 0;
    bool cut = false; ///< a single control reaches below the page's room
};

/// Breaks a band into pieces, one per page: the first gets `firstRoom`, each further one a
/// whole body of `pageHeight`. Controls go whole, text boxes line by line; what would cross
/// a page's bottom starts the next page at its top, and everything below moves down with it.
/// `controls` are relative to the band's top; `height` is the band's.
QList<BandPiece> breakAcrossPages(const QList<PlacedControl> &controls, int height, int firstRoom,
                                  int pageHeight);

} // namespace report

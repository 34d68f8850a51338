#pragma once

namespace mainwindow {

/// The label and report procedures the main window starts from its Labels and Reports menus.
/// Each runs to completion; the window reloads the catalogue afterwards.
namespace reportcommands {

// Label and card stocks
void avery5160();
void businessCards5371();
void diskette5196();
void noteCard5315();
void returnAddress5167();
void fileFolder5066();

// Full listings
void printTitleList();
void titleReport();
void titleReviewReport();

// Short reports
void justTitleReport();
void justArtistReport();
void justCategoryReport();
void justRatingReport();
void justLocationReport();
void justDateReport();
void justMediaReport();
void justLabelReport();
void justCustom1Report();
void justCustom2Report();
void justLentToReport();
void justLentDateReport();
void justValueReport();

/// CUSTOMOPTIONS; returns CANCELPRINT (true when nothing was printed).
bool customOptions();

} // namespace reportcommands
} // namespace mainwindow

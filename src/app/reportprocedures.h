#pragma once

namespace app {

/// Fills the table of report procedures that the menus and the headless run use.
void registerReports();

} // namespace app

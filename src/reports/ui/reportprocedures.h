#pragma once

namespace reports {

/// Fills the table of report procedures that the menus and the headless run use; once, however
/// often it is called. A new report is one more line there (a family's table has its own).
void registerReports();

} // namespace reports

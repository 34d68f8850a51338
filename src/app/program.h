#pragma once

#include "catalogue/fieldlabels.h"
#include "mainwindow/ui/mainwindow.h"
#include "mainwindow/ui/realdialogs.h"
#include "platform/ui/qtmessagebox.h"
#include "reports/ui/desktopreportwindows.h"
#include "reports/ui/reportrun.h"

class QLocale;

namespace app {

/// The composition root: the field labels, the message box, the real dialogs, the main
/// window and the report windows, started in the program's order. The window, its session and
/// the report runs all read and edit the one set of labels held here, and every message of the
/// windowed program goes through its one box: its own message windows, or the box a test
/// hands in.
class Program final {
public:
    Program() : Program(m_windowBox) {}
    explicit Program(platform::MessageBox &messages);
    ~Program();
    /// Labels, splash (when asked), then the main window's start-up and first open, on
    /// catalogue when one is named.
    void start(bool splash = true, const QString &catalogue = {});
    mainwindow::MainWindow &window() { return m_window; }

private:
    catalogue::FieldLabels m_labels;
    platform::QtMessageBox m_windowBox;
    platform::MessageBox &m_messages;
    mainwindow::RealDialogs m_dialogs;
    mainwindow::MainWindow m_window;
    reports::DesktopReportWindows m_reportWindows;
    reports::RunContext m_reports; // the runs read the catalogue the window holds open
};

/// The program's version, "5.1".
QString version();

/// Loads the catalogues of the program's and Qt's texts for locale (the languages its user
/// interface names), when there are any.
void loadTranslations(const QLocale &locale);

/// Names the application for the desktop, loads the user's language and sets the help file;
/// before any window.
void initApplication();

} // namespace app

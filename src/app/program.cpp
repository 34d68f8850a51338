/*
 * Sets up the application object's language, names and style, and ties the window, its dialogs and
 * the report runs together. initApplication needs an existing application object and runs before a
 * Program is built; start then loads the labels before the window opens a catalogue.
 */
#include "app/program.h"

#include "mainwindow/session.h"
#include "platform/shell/shell.h"
#include "platform/ui/sessionend.h"
#include "reports/ui/reportprocedures.h"
#include "reports/ui/reportrun.h"
#include "windows/ui/artwork.h"
#include "windows/ui/splashwindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

QString version()
{
    return QStringLiteral(ZENTORY_VERSION);
}

void loadTranslations(const QLocale &locale)
{
    auto *app = QCoreApplication::instance();
    // Qt's own texts (the file dialogs' buttons and such), then ours; English needs neither.
    auto *qt = new QTranslator(app);
    // A translator that loads nothing is deleted at once instead of staying with the application.
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto *own = new QTranslator(app);
    // Qt asks the translator installed last first, so the program's own texts win over Qt's.
    if (own->load(locale, QStringLiteral("zentory"), QStringLiteral("_"),
                  QStringLiteral(":/translations")))
        QCoreApplication::installTranslator(own);
    else
        delete own;
}

void initApplication()
{
    loadTranslations(QLocale());
    QCoreApplication::setApplicationName(QStringLiteral("Zentory"));
    QCoreApplication::setApplicationVersion(version());
    QGuiApplication::setDesktopFileName(QStringLiteral("zentory"));
    platform::setHelpFile(QStringLiteral("Asset.hlp"));
    // A run without a window has only a QGuiApplication, which has no widget style to set.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::setStyle(windows::artwork::newApplicationStyle());
}

Program::Program(platform::MessageBox &messages)
    : m_messages(messages), m_dialogs(m_messages), m_window(m_dialogs, m_labels, m_messages),
      m_reportWindows(m_messages, &m_window),
      m_reports(m_labels, m_messages, &m_window.session().file(), &m_reportWindows)
{
    // The dialogs are built before the window, so they can get it as parent only here.
    m_dialogs.setParent(&m_window);
    platform::setHelpFile(QStringLiteral("asset.hlp"));
    reports::registerReports();
    m_window.setReportContext(&m_reports);
}

Program::~Program()
{
    // m_reports is declared after m_window and destroyed before it, so the window must let go of
    // the pointer first.
    m_window.setReportContext(nullptr);
}

void Program::start(bool splash, const QString &catalogue)
{
    m_labels.load();
    if (splash)
        windows::showSplash();
    m_window.startUp(catalogue);
    // Ended from outside, the program goes as by Exit, asking nothing: every window's loop
    // ends, a modal one's too.
    platform::onSessionEnd([this] {
        m_window.endSession();
        QCoreApplication::exit(0);
    });
}

} // namespace app

#include "app/program.h"

#include "app/reportprocedures.h"
#include "catalogue/fieldlabels.h"
#include "mainwindow/session.h"
#include "platform/shell/shell.h"
#include "reports/reportrun.h"
#include "windows/filmsplash.h"

#include <QGuiApplication>

namespace app {

QString version() { return QStringLiteral(ZENTORY_VERSION); }

void initApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zentory"));
    QCoreApplication::setApplicationVersion(version());
    QGuiApplication::setDesktopFileName(QStringLiteral("zentory"));
    platform::setHelpFile(QStringLiteral("Asset.hlp"));
}

Program::Program() : m_window(m_dialogs)
{
    m_dialogs.setParent(&m_window);
    platform::setHelpFile(QStringLiteral("asset.hlp"));
    registerReports();
    // The runs read the catalogue the window holds open.
    reports::dorvane().file = &m_window.session().file();
}

Program::~Program()
{
    reports::dorvane().file = nullptr;
}

void Program::start(bool splash)
{
    catalogue::labels().load();
    if (splash)
        windows::filmSplash();
    m_window.startUp();
}

} // namespace app

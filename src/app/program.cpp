#include "app/program.h"

#include "catalogue/fieldlabels.h"
#include "platform/shell/shell.h"
#include "windows/artwork.h"
#include "windows/filmsplash.h"

#include <QApplication>

namespace app {

void initApplication()
{
    QApplication::setApplicationName(QStringLiteral("Zentory"));
    QApplication::setApplicationVersion(QStringLiteral("5.1"));
    QApplication::setDesktopFileName(QStringLiteral("zentory"));
    platform::setHelpFile(QStringLiteral("Asset.hlp"));
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::setStyle(windows::artwork::newApplicationStyle());
}

Program::Program() : m_window(m_dialogs)
{
    m_dialogs.setParent(&m_window);
    platform::setHelpFile(QStringLiteral("asset.hlp"));
}

void Program::start(bool splash)
{
    catalogue::labels().load();
    if (splash)
        windows::filmSplash();
    m_window.startUp();
}

} // namespace app

#pragma once

#include "catalogue/fieldlabels.h"
#include "platform/settings/inifile.h"

#include <QDir>
#include <QString>

namespace testsupport {

/// Starts the program's window tests in folder as the program starts in the user's: the
/// settings file in a config folder of its own there, folder the current one (where a first
/// start makes its catalogue).
inline void startIn(const QString &folder)
{
    QDir(folder).mkdir(QStringLiteral("config"));
    platform::IniFile::setConfigFolder(QDir(folder).filePath(QStringLiteral("config")));
    QDir::setCurrent(folder);
}

/// startIn(), then labels read from those settings, as the program reads its own.
inline void startIn(const QString &folder, catalogue::FieldLabels &labels)
{
    startIn(folder);
    labels.load();
}

} // namespace testsupport

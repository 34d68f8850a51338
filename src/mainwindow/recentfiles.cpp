/*
 * Keeps the recent catalogues in the settings file alone, with no copy in memory. Adding and
 * removing both load the stored list, change it and write it back whole, skipping the write when
 * the path is already in front or was not listed.
 */
#include "mainwindow/recentfiles.h"

#include "platform/settings/inifile.h"

#include <QDir>
#include <QList>

#include <utility>

namespace mainwindow {

namespace {

const QString section = QStringLiteral("RecentFiles");

QString entry(int n)
{
    return QStringLiteral("File") + QString::number(n);
}

} // namespace

QStringList RecentFiles::load()
{
    QList<std::pair<QString, QString>> entries;
    for (int n = 1; n <= Count; ++n)
        entries.append({section, entry(n)});
    QStringList paths;
    for (const QString &value : platform::IniFile().read(entries)) {
        const QString path = value.trimmed();
        if (!path.isEmpty() && !paths.contains(path))
            paths << path;
    }
    return paths;
}

QStringList RecentFiles::add(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    QStringList paths = load();
    // On an empty list value(0) gives an empty string, so a first path goes on to be stored.
    if (paths.value(0) == clean)
        return paths;
    paths.removeAll(clean);
    paths.prepend(clean);
    while (paths.size() > Count)
        paths.removeLast();
    store(paths);
    return paths;
}

QStringList RecentFiles::remove(const QString &path)
{
    QStringList paths = load();
    if (paths.removeAll(QDir::cleanPath(path)) > 0)
        store(paths);
    return paths;
}

void RecentFiles::store(const QStringList &paths)
{
    platform::IniFile ini;
    // Writes past the list's end too: with two paths, File3 to File6 become empty, so no old entry
    // survives.
    for (int n = 1; n <= Count; ++n)
        ini.write(section, entry(n), paths.value(n - 1));
}

} // namespace mainwindow

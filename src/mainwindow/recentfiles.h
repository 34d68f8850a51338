#pragma once

#include <QString>
#include <QStringList>

namespace mainwindow {

/// The catalogues opened last, newest first, kept in the settings file (section
/// "RecentFiles", entries "File1" .. "File6") as absolute paths.
class RecentFiles final {
public:
    static constexpr int Count = 6;

    /// The list as the settings file holds it: blanks and repeats left out.
    static QStringList load();
    /// path goes to the front (once); the oldest past six drop off. Returns the new list.
    static QStringList add(const QString &path);
    /// Takes path off the list. Returns the new list.
    static QStringList remove(const QString &path);

private:
    static void store(const QStringList &paths);
};

} // namespace mainwindow

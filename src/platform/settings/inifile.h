#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace platform {

/// Windows profile ("INI") file: section and entry names match without regard to case, values
/// are taken as written, and writing one entry keeps the rest of the file. Each line is read as
/// UTF-8, or as Windows-1252 when it is not valid UTF-8; lines not written to keep their bytes.
/// New text is UTF-8, except in a file wholly in Windows-1252 while that can hold the text.
class IniFile final {
public:
    /// A bare name ("zentory.ini") resolves to the user's configuration folder; a path is used
    /// as given. The file name matches without regard to case;
    /// of several such files, the one named in lower case, else the first by character code.
    explicit IniFile(const QString &name = QStringLiteral("zentory.ini"));

    /// The file's path: an existing file whose name matches, else the name as given.
    QString path() const
    {
        resolve();
        return m_path;
    }
    /// The value, or def when the file, section or entry is missing.
    QString read(const QString &section, const QString &entry, const QString &def = {}) const;
    /// The values of several (section, entry) pairs, in their order, from one reading of the
    /// file; def for each one missing.
    QStringList read(const QList<std::pair<QString, QString>> &entries,
                     const QString &def = {}) const;
    /// Sets one entry, creating file, folder and section as needed; everything else in the
    /// file stays as it was. Written atomically. Returns false when the file cannot be written,
    /// and writes nothing when a name or the value would not read back as itself: a line break
    /// or NUL anywhere, '[' or ']' in the section, '=' in the entry or an entry that is empty
    /// or would read as a section or comment.
    bool write(const QString &section, const QString &entry, const QString &value);

    /// Folder that bare names resolve to: $XDG_CONFIG_HOME/zentory, else ~/.config/zentory
    /// (%APPDATA%/Zentory on Windows). Tests point it elsewhere; an empty folder restores it.
    static void setConfigFolder(const QString &folder);
    /// Called with the file's path each time a write() fails for the file itself (not for a
    /// name or value it refuses); none by default.
    static void setWriteFailureHandler(std::function<void(const QString &path)> handler);
    static QString configFolder();

private:
    void resolve() const;

    QString m_name;
    mutable QString m_path;
};

} // namespace platform

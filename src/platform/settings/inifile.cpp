#include "platform/settings/inifile.h"

#include "catalogue/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

namespace platform {

namespace {

QString g_configFolder;

struct Lines {
    QStringList lines;
#ifdef Q_OS_WIN
    QString newline = QStringLiteral("\r\n");
#else
    QString newline = QStringLiteral("\n");
#endif
    bool finalNewline = true;
    bool windows1252 = false; // an old file that is not UTF-8 is written back as it was encoded
};

Lines readLines(const QString &path)
{
    Lines result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        text = catalogue::fromWindows1252(bytes);
        result.windows1252 = true;
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (text.contains(QLatin1String("\r\n")))
        result.newline = QStringLiteral("\r\n");
    else if (text.contains(QLatin1Char('\n')))
        result.newline = QStringLiteral("\n");
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.isEmpty())
        return result;
    result.finalNewline = text.endsWith(QLatin1Char('\n'));
    if (result.finalNewline)
        text.chop(1);
    result.lines = text.split(QLatin1Char('\n'));
    return result;
}

// "[name]" gives name; anything else an empty view.
bool sectionName(const QString &line, QStringView &name)
{
    const QStringView t = QStringView(line).trimmed();
    if (t.size() < 2 || t.front() != u'[')
        return false;
    const qsizetype close = t.indexOf(u']');
    if (close < 0)
        return false;
    name = t.mid(1, close - 1).trimmed();
    return true;
}

bool isComment(QStringView t) { return t.startsWith(u';') || t.startsWith(u'#'); }

// "entry=value": the entry name, trimmed.
bool entryName(const QString &line, QStringView &name, QStringView &value)
{
    const QStringView t = QStringView(line).trimmed();
    if (t.isEmpty() || isComment(t))
        return false;
    const qsizetype eq = t.indexOf(u'=');
    if (eq < 0)
        return false;
    name = t.left(eq).trimmed();
    value = t.mid(eq + 1).trimmed();
    return true;
}

bool sameName(QStringView a, const QString &b)
{
    return a.compare(QStringView(b).trimmed(), Qt::CaseInsensitive) == 0;
}

// Values keep their outer blanks by travelling in quotes, as profile files do.
QString decodeValue(QStringView value)
{
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        value = value.mid(1, value.size() - 2);
    return value.toString();
}

QString encodeValue(const QString &value)
{
    const bool quote = !value.isEmpty()
                       && (value.front().isSpace() || value.back().isSpace()
                           || (value.size() >= 2 && value.front() == u'"' && value.back() == u'"'));
    return quote ? QLatin1Char('"') + value + QLatin1Char('"') : value;
}

bool breaksLine(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))
           || text.contains(QChar(0));
}

// Names that would read back as something else: another line, a section, a comment.
bool writableSection(const QString &section)
{
    return !breaksLine(section) && !section.contains(QLatin1Char('['))
           && !section.contains(QLatin1Char(']'));
}

bool writableEntry(const QString &entry)
{
    const QStringView t = QStringView(entry).trimmed();
    return !t.isEmpty() && !breaksLine(entry) && !entry.contains(QLatin1Char('='))
           && !t.startsWith(u'[') && !isComment(t);
}

bool isBareName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

IniFile::IniFile(const QString &name) : m_name(name) { resolve(); }

void IniFile::resolve() const
{
    QString folder, fileName;
    if (isBareName(m_name)) {
        folder = configFolder();
        fileName = m_name;
    } else {
        const QFileInfo info(m_name);
        folder = info.path();
        fileName = info.fileName();
    }
    const QDir dir(folder);
    if (!QFileInfo::exists(dir.filePath(fileName))) {
        const QStringList present = dir.entryList(QDir::Files | QDir::Hidden);
        for (const QString &candidate : present) {
            if (candidate.compare(fileName, Qt::CaseInsensitive) == 0) {
                fileName = candidate;
                break;
            }
        }
    }
    m_path = isBareName(m_name) ? dir.filePath(fileName) : QDir(folder).filePath(fileName);
}

QString IniFile::read(const QString &section, const QString &entry, const QString &def) const
{
    resolve();
    const Lines file = readLines(m_path);
    bool inSection = false;
    for (const QString &line : file.lines) {
        QStringView name, value;
        if (sectionName(line, name)) {
            // The first section of that name counts; later duplicates are ignored.
            if (inSection)
                break;
            inSection = sameName(name, section);
        } else if (inSection && entryName(line, name, value) && sameName(name, entry)) {
            return decodeValue(value);
        }
    }
    return def;
}

bool IniFile::write(const QString &section, const QString &entry, const QString &value)
{
    if (!writableSection(section) || !writableEntry(entry) || breaksLine(value))
        return false;
    resolve();
    Lines file = readLines(m_path);
    QStringList &lines = file.lines;
    const QString newEntry = entry.trimmed() + QLatin1Char('=') + encodeValue(value);

    qsizetype sectionStart = -1, lastContent = -1;
    bool done = false;
    for (qsizetype i = 0; i < lines.size() && !done; ++i) {
        QStringView name, oldValue;
        if (sectionName(lines[i], name)) {
            if (sectionStart >= 0)
                break;
            if (sameName(name, section))
                sectionStart = lastContent = i;
        } else if (sectionStart >= 0) {
            if (entryName(lines[i], name, oldValue) && sameName(name, entry)) {
                // Keep the entry's spelling and its place.
                lines[i] = name.toString() + QLatin1Char('=') + encodeValue(value);
                done = true;
            } else if (!QStringView(lines[i]).trimmed().isEmpty()) {
                lastContent = i;
            }
        }
    }
    if (!done) {
        if (sectionStart >= 0) {
            lines.insert(lastContent + 1, newEntry);
        } else {
            if (!lines.isEmpty() && !QStringView(lines.last()).trimmed().isEmpty())
                lines.append(QString());
            lines.append(QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
            lines.append(newEntry);
        }
    }

    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QSaveFile out(m_path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QString text = lines.join(file.newline);
    if (file.finalNewline || !done)
        text += file.newline;
    // A character the old encoding lacks turns the whole file into UTF-8.
    const std::optional<QByteArray> old =
        file.windows1252 ? catalogue::toWindows1252(text) : std::nullopt;
    out.write(old ? *old : text.toUtf8());
    return out.commit();
}

void IniFile::setConfigFolder(const QString &folder) { g_configFolder = folder; }

QString IniFile::configFolder()
{
    if (!g_configFolder.isEmpty())
        return g_configFolder;
#ifdef Q_OS_WIN
    const QString appData = qEnvironmentVariable("APPDATA");
    if (!appData.isEmpty())
        return QDir(appData).filePath(QStringLiteral("Zentory"));
#endif
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return QDir(xdg).filePath(QStringLiteral("zentory"));
    return QDir(QDir::homePath()).filePath(QStringLiteral(".config/zentory"));
}

} // namespace platform

#include "platform/settings/inifile.h"

#include "platform/text/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

QString g_configFolder;
std::function<void(const QString &)> g_writeFailed;

// One line as read: its bytes stay as they were unless the line is changed.
struct Line {
    QString text;
    QByteArray raw; // the line's bytes without its end; unused once changed
    QByteArray end; // "\n", "\r\n", or nothing on a last line without one
    bool changed = false;

    void set(const QString &t)
    {
        text = t;
        changed = true;
    }
};

struct Lines {
    QList<Line> lines;
    QByteArray bytes; // the file as read
    QByteArray bom;
#ifdef Q_OS_WIN
    QByteArray newline = "\r\n";
#else
    QByteArray newline = "\n";
#endif
    bool windows1252 = false; // an old file: new text goes in its encoding while it can
};

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

// Each line on its own: strict UTF-8, else Windows-1252, so one stray old byte garbles nothing
// else.
QString decodeLine(QByteArrayView bytes, bool &old)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    old = utf8.hasError();
    return old ? catalogue::fromWindows1252(bytes) : text;
}

Lines readLines(const QString &path)
{
    Lines result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QByteArray bytes = file.readAll();
    result.bytes = bytes;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        result.bom = bytes.left(3);
        bytes.remove(0, 3);
    }
    if (bytes.contains("\r\n"))
        result.newline = "\r\n";
    else if (bytes.contains('\n'))
        result.newline = "\n";
    bool sawOld = false, sawUtf8 = !result.bom.isEmpty();
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype stop = bytes.indexOf('\n', at);
        Line line;
        if (stop < 0) {
            stop = bytes.size();
        } else {
            line.end = "\n";
            if (stop > at && bytes[stop - 1] == '\r') {
                line.end = "\r\n";
                --stop;
            }
        }
        line.raw = bytes.mid(at, stop - at);
        bool old = false;
        line.text = decodeLine(line.raw, old);
        sawOld |= old;
        sawUtf8 |= !old && !isAscii(line.raw);
        at = stop + line.end.size();
        result.lines.append(line);
    }
    result.windows1252 = sawOld && !sawUtf8;
    return result;
}

// Windows-1252 in an old file when the text fits and reads back as itself; UTF-8 otherwise.
QByteArray encodeLine(const QString &text, bool windows1252)
{
    if (windows1252) {
        if (const std::optional<QByteArray> old = catalogue::toWindows1252(text)) {
            bool wasOld = false;
            if (decodeLine(*old, wasOld) == text)
                return *old;
        }
    }
    return text.toUtf8();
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

bool isComment(QStringView t)
{
    return t.startsWith(u';') || t.startsWith(u'#');
}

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
    const bool quote =
        !value.isEmpty() && (value.front().isSpace() || value.back().isSpace() ||
                             (value.size() >= 2 && value.front() == u'"' && value.back() == u'"'));
    return quote ? QLatin1Char('"') + value + QLatin1Char('"') : value;
}

bool breaksLine(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
           text.contains(QChar(0));
}

// Names that would read back as something else: another line, a section, a comment.
bool writableSection(const QString &section)
{
    return !breaksLine(section) && !section.contains(QLatin1Char('[')) &&
           !section.contains(QLatin1Char(']'));
}

bool writableEntry(const QString &entry)
{
    const QStringView t = QStringView(entry).trimmed();
    return !t.isEmpty() && !breaksLine(entry) && !entry.contains(QLatin1Char('=')) &&
           !t.startsWith(u'[') && !isComment(t);
}

bool isBareName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// Of the files present whose names match name without regard to case: name in lower case, else
// the first in character-code order; name itself when none matches. Every spelling of a name
// thus reads and writes the same file.
QString chosenName(const QStringList &present, const QString &name)
{
    QString chosen;
    const QString lower = name.toLower();
    for (const QString &candidate : present) {
        if (candidate.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (candidate == lower)
            return candidate;
        if (chosen.isEmpty() || candidate < chosen)
            chosen = candidate;
    }
    return chosen.isEmpty() ? name : chosen;
}

} // namespace

IniFile::IniFile(const QString &name) : m_name(name)
{
    resolve();
}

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
    m_path = dir.filePath(chosenName(dir.entryList(QDir::Files | QDir::Hidden), fileName));
}

namespace {

QString valueIn(const Lines &file, const QString &section, const QString &entry, const QString &def)
{
    bool inSection = false;
    for (const Line &line : file.lines) {
        QStringView name, value;
        if (sectionName(line.text, name)) {
            // The first section of that name counts; later duplicates are ignored.
            if (inSection)
                break;
            inSection = sameName(name, section);
        } else if (inSection && entryName(line.text, name, value) && sameName(name, entry)) {
            return decodeValue(value);
        }
    }
    return def;
}

Line newLine(const Lines &file, const QString &text)
{
    Line line;
    line.set(text);
    line.end = file.newline;
    return line;
}

// Sets entry in section to value: in the entry's place with its spelling where it is there,
// else after the section's last line, else in a new section at the end.
void putEntry(Lines &file, const QString &section, const QString &entry, const QString &value)
{
    QList<Line> &lines = file.lines;
    qsizetype sectionStart = -1, lastContent = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringView name, oldValue;
        if (sectionName(lines[i].text, name)) {
            if (sectionStart >= 0)
                break;
            if (sameName(name, section))
                sectionStart = lastContent = i;
        } else if (sectionStart >= 0) {
            if (entryName(lines[i].text, name, oldValue) && sameName(name, entry)) {
                lines[i].set(name.toString() + QLatin1Char('=') + encodeValue(value));
                return;
            }
            if (!QStringView(lines[i].text).trimmed().isEmpty())
                lastContent = i;
        }
    }
    const QString newEntry = entry.trimmed() + QLatin1Char('=') + encodeValue(value);
    if (sectionStart >= 0) {
        lines.insert(lastContent + 1, newLine(file, newEntry));
        return;
    }
    if (!lines.isEmpty() && !QStringView(lines.last().text).trimmed().isEmpty())
        lines.append(newLine(file, QString()));
    lines.append(newLine(file, QLatin1Char('[') + section.trimmed() + QLatin1Char(']')));
    lines.append(newLine(file, newEntry));
}

// The file's bytes: lines not changed as they were read, a line break after every line but
// a last one that had none.
QByteArray bytesOf(const Lines &file)
{
    QByteArray bytes = file.bom;
    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        const Line &line = file.lines[i];
        bytes += line.changed ? encodeLine(line.text, file.windows1252) : line.raw;
        bytes += line.end.isEmpty() && i + 1 < file.lines.size() ? file.newline : line.end;
    }
    return bytes;
}

} // namespace

QString IniFile::read(const QString &section, const QString &entry, const QString &def) const
{
    resolve();
    return valueIn(readLines(m_path), section, entry, def);
}

QStringList IniFile::read(const QList<std::pair<QString, QString>> &entries,
                          const QString &def) const
{
    resolve();
    const Lines file = readLines(m_path);
    QStringList values;
    values.reserve(entries.size());
    for (const auto &[section, entry] : entries)
        values.append(valueIn(file, section, entry, def));
    return values;
}

bool IniFile::write(const QString &section, const QString &entry, const QString &value)
{
    if (!writableSection(section) || !writableEntry(entry) || breaksLine(value))
        return false;
    resolve();
    Lines file = readLines(m_path);
    putEntry(file, section, entry, value);
    const QByteArray bytes = bytesOf(file);
    // Every start writes the catalogue's name again; the same bytes need no new file.
    if (bytes == file.bytes)
        return true;
    const QFileInfo info(m_path);
    QSaveFile out(m_path);
    // A write the disk refuses may only show when the buffer is flushed; commit() would
    // still put the short file in place of the whole one.
    const bool written = QDir().mkpath(info.absolutePath()) && out.open(QIODevice::WriteOnly) &&
                         out.write(bytes) == bytes.size() && out.flush() && out.commit();
    if (!written && g_writeFailed)
        g_writeFailed(m_path);
    return written;
}

void IniFile::setWriteFailureHandler(std::function<void(const QString &path)> handler)
{
    g_writeFailed = std::move(handler);
}

void IniFile::setConfigFolder(const QString &folder)
{
    g_configFolder = folder;
}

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

/*
 * Works out how a delimited text file is laid out before it is imported. inspectCsv() reads the
 * start of the file, settles the encoding and then the separator, since the trial splits decode
 * their fields, and splits the sample into rows. matchNames() tests the first row against the
 * known field names: if it is a names line, its columns go into the layout, otherwise the usual
 * number of fields decides whether the file is recognised. importFields() and columnName() supply
 * the names to show for columns, from the same labels.
 */
#include "exchange/csvlayout.h"

#include "catalogue/assetrecord.h"
#include "catalogue/fieldlabels.h"
#include "platform/csv/csvdevice.h"
#include "platform/text/windows1252.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

namespace exchange {

namespace {

constexpr qsizetype kHeadBytes = 64 * 1024;
constexpr int kSampleRows = 20;

QString tr(const char *text)
{
    return QCoreApplication::translate("exchange", text);
}

int indexOf(const char *name)
{
    // A pointer difference, so column() has to return a pointer into the array that columns()
    // exposes.
    return int(catalogue::column(name) - catalogue::columns().data());
}

// The fields that have a name of the program's own besides the labels.
struct NamedField {
    const char *column;
    const char *name;
};
// The names are only marked for translation here; tr() looks them up at each use, when a
// translation can be in place.
const NamedField kNamedFields[] = {
    {"contents", QT_TRANSLATE_NOOP("exchange", "Notes")},
    {"songs", QT_TRANSLATE_NOOP("exchange", "Peripherals")},
    {"graphicfile", QT_TRANSLATE_NOOP("exchange", "Picture File")},
};

int labelOf(int column)
{
    for (int k = 1; k <= catalogue::FieldLabels::Count; ++k)
        if (indexOf(catalogue::FieldLabels::columnName(k)) == column)
            return k;
    // Labels count from 1, which leaves 0 free to mean that the column has none.
    return 0;
}

QString decode(const QByteArray &bytes, platform::CsvReader::Encoding encoding)
{
    return encoding == platform::CsvReader::Encoding::Utf8 ? QString::fromUtf8(bytes)
                                                           : catalogue::fromWindows1252(bytes);
}

QString folded(const QString &name)
{
    return name.trimmed().toCaseFolded();
}

// The separator that splits the sample into one number of fields, at least two; of those
// that do equally well the first of tab, semicolon, comma (a decimal comma splits too).
char detectSeparator(const QByteArray &head, platform::CsvReader::Encoding encoding)
{
    char best = ',';
    double bestShare = 0;
    qsizetype bestFields = 1;
    for (char separator : {'\t', ';', ','}) {
        std::map<qsizetype, int> counts;
        int rows = 0;
        for (const QStringList &row : splitRows(head, separator, encoding, kSampleRows)) {
            // A blank line splits into one empty field whatever the separator, so it says nothing
            // about any of them.
            if (row.size() == 1 && row.first().isEmpty())
                continue;
            ++counts[row.size()];
            ++rows;
        }
        if (rows == 0)
            continue;
        const auto modal = std::max_element(counts.begin(), counts.end(), [](auto &a, auto &b) {
            return a.second < b.second || (a.second == b.second && a.first < b.first);
        });
        const double share = double(modal->second) / rows;
        // A separator that does not occur leaves one field in each row, a perfect share of 1.0
        // that would beat the right one without this test. If none splits the sample, the comma
        // set above stands.
        if (modal->first < 2)
            continue;
        // On equal shares more fields win: rows like "a;b;1,5" give three with the semicolon and
        // two with the comma. The strict comparisons leave a full tie with the separator tried
        // first.
        if (share > bestShare || (share == bestShare && modal->first > bestFields)) {
            best = separator;
            bestShare = share;
            bestFields = modal->first;
        }
    }
    return best;
}

qsizetype modalFields(const QList<QStringList> &rows)
{
    std::map<qsizetype, int> counts;
    for (const QStringList &row : rows)
        ++counts[row.size()];
    qsizetype fields = 0;
    int most = 0;
    // The map runs from small to large sizes, so >= gives a tie to the larger: two rows of 3
    // fields and two of 31 yield 31.
    for (const auto &[size, n] : counts)
        if (n >= most) {
            most = n;
            fields = size;
        }
    return fields;
}

} // namespace

QList<ImportField> importFields(const catalogue::FieldLabels &labels)
{
    QList<ImportField> fields;
    for (int k = 1; k <= catalogue::FieldLabels::Count; ++k) {
        const int column = indexOf(catalogue::FieldLabels::columnName(k));
        fields.append({column, columnName(column, labels)});
    }
    for (const NamedField &f : kNamedFields)
        fields.append({indexOf(f.column), tr(f.name)});
    return fields;
}

QString columnName(int column, const catalogue::FieldLabels &labels)
{
    if (const int k = labelOf(column)) {
        const QString label = labels.trimmed(k).trimmed();
        return label.isEmpty() ? catalogue::FieldLabels::defaultLabel(k) : label;
    }
    for (const NamedField &f : kNamedFields)
        if (indexOf(f.column) == column)
            return tr(f.name);
    // The index is not checked, so callers must not pass the -1 that matchNames() uses for a field
    // without a column.
    return QString::fromLatin1(catalogue::columns()[column].name);
}

// Splits bytes and decodes only whole fields, which is sound for UTF-8 because no byte of a
// multi-byte character equals a quote, separator or line end. Inside quotes, separators and line
// ends are plain text and a doubled quote stands for one: "a ""b""";c gives a "b" and c.
QList<QStringList> splitRows(const QByteArray &head, char separator,
                             platform::CsvReader::Encoding encoding, int maxRows)
{
    QList<QStringList> rows;
    QStringList row;
    QByteArray field;
    bool quoted = false;
    bool afterQuote = false;
    const char *p = head.constData();
    const char *end = p + head.size();
    auto endField = [&] {
        row.append(decode(field, encoding));
        field.clear();
        afterQuote = false;
    };
    for (; p < end && rows.size() < maxRows; ++p) {
        const char c = *p;
        if (quoted) {
            if (c != '"')
                field.append(c);
            else if (p + 1 < end && p[1] == '"')
                field.append(*++p);
            else
                quoted = false, afterQuote = true;
        } else if (c == '"' && field.isEmpty() && !afterQuote) {
            // Only a quote at the start of a field opens quoting; in 5" disk it is kept as a
            // character.
            quoted = true;
        } else if (c == separator) {
            endField();
        } else if (c == '\n' || c == '\r') {
            // Taken as one line end, or each CR LF would add a row with a single empty field.
            if (c == '\r' && p + 1 < end && p[1] == '\n')
                ++p;
            endField();
            rows.append(row);
            row.clear();
        } else {
            field.append(c);
        }
    }
    // What the end of the sample cut off is only shown when nothing else is there.
    if (rows.isEmpty() && (!field.isEmpty() || !row.isEmpty())) {
        endField();
        rows.append(row);
    }
    return rows;
}

NameMatch matchNames(const QStringList &names, const catalogue::FieldLabels &labels)
{
    // Level by level, each folded name with the columns it names there.
    std::vector<std::multimap<QString, int>> levels(3);
    for (int k = 1; k <= catalogue::FieldLabels::Count; ++k) {
        const int column = indexOf(catalogue::FieldLabels::columnName(k));
        const QString label = folded(labels.trimmed(k));
        if (!label.isEmpty())
            levels[0].insert({label, column});
        levels[1].insert({folded(catalogue::FieldLabels::defaultLabel(k)), column});
    }
    for (const NamedField &f : kNamedFields)
        levels[1].insert({folded(tr(f.name)), indexOf(f.column)});
    // These names go in as spelt while the key looked up is folded, so a column name has to be in
    // lower case to be found.
    for (const catalogue::Column &c : catalogue::columns())
        levels[2].insert({QString::fromLatin1(c.name), indexOf(c.name)});

    NameMatch match;
    std::set<int> taken;
    int known = 0;
    for (const QString &name : names) {
        const QString key = folded(name);
        int column = -1;
        for (const auto &level : levels) {
            // A set, so a name listed twice for one column is not ambiguous; only different
            // columns on the same level make it so.
            std::set<int> found;
            const auto [from, to] = level.equal_range(key);
            for (auto it = from; it != to; ++it)
                found.insert(it->second);
            if (found.size() > 1 && match.ambiguous.isEmpty())
                match.ambiguous = name.trimmed();
            // The first level with a hit ends the search, so a user's own label goes before
            // another field's default name. An ambiguous name takes the lowest column.
            if (!found.empty()) {
                column = *found.begin();
                break;
            }
        }
        // A nameless field keeps its place in columns, so later ones stay aligned, but it does not
        // count as unknown.
        if (key.isEmpty()) {
            match.columns.push_back(-1);
            continue;
        }
        // The first name to claim a column keeps it; a repeat is listed as unknown and its field
        // ignored.
        if (column < 0 || !taken.insert(column).second) {
            match.unknown.append(name.trimmed());
            column = -1;
        } else {
            ++known;
        }
        match.columns.push_back(column);
    }
    // A title column alone is not enough: with one repeat and one unknown word beside it, known is
    // 1 against 2 and the row passes for data.
    match.namesLine = taken.count(indexOf("title")) && known >= match.unknown.size();
    return match;
}

CsvInspection inspectCsv(const QString &source, const catalogue::FieldLabels &labels)
{
    CsvInspection inspection;
    QFile file(source);
    inspection.error = platform::openFile(file, QIODevice::ReadOnly);
    if (!inspection.error.ok())
        return inspection;
    CsvLayout &layout = inspection.layout;
    layout.encoding = platform::CsvReader::detectEncoding(&file);
    inspection.head = file.read(kHeadBytes);
    // Left in, the mark would make the first field non-empty before its opening quote, which would
    // then be read as text.
    if (inspection.head.startsWith("\xEF\xBB\xBF"))
        inspection.head.remove(0, 3);
    layout.separator = detectSeparator(inspection.head, layout.encoding);
    layout.decimalComma = layout.separator == ';';

    const QList<QStringList> rows =
        splitRows(inspection.head, layout.separator, layout.encoding, kSampleRows);
    if (rows.isEmpty()) {
        inspection.recognised = true;
        return inspection;
    }
    const NameMatch names = matchNames(rows.first(), labels);
    if (names.namesLine) {
        inspection.ambiguousName = names.ambiguous;
        layout.namesLine = true;
        layout.columns = names.columns;
        layout.unknownNames = names.unknown;
        // The column map is filled in even when a name is ambiguous; recognised stays false so
        // that the caller can tell.
        inspection.recognised = names.ambiguous.isEmpty();
        return inspection;
    }
    // The most frequent count is used so that a stray row does no harm: 19 rows of 31 fields and
    // one of 3 still pass.
    inspection.recognised = modalFields(rows) >= 31;
    return inspection;
}

} // namespace exchange

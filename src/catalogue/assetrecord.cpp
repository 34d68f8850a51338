/*
 * Describes an asset record's columns in one table and holds the text rules that keep values
 * within them. Each row ties a column name and width to a member of AssetRecord, so fit and upper
 * walk the table instead of naming fields. Cutting counts characters, not UTF-16 units, and drops
 * trailing spaces. buildKeys derives the two sort texts from title and supplier, so it has to run
 * again after either changes.
 */
#include "catalogue/assetrecord.h"

#include "catalogue/dates.h"

#include <algorithm>
#include <cstring>

namespace catalogue {

namespace {

using R = AssetRecord;

// Each of these helpers sets exactly one member pointer and leaves the others null; code walking
// the table tests that pointer to find the columns of its kind.
constexpr Column text(const char *n, int w, QString R::*m)
{
    return Column{n, ColumnKind::Text, w, m, nullptr, nullptr, nullptr};
}
constexpr Column money(const char *n, qint64 R::*m)
{
    return Column{n, ColumnKind::Money, 0, nullptr, m, nullptr, nullptr};
}
constexpr Column byte(const char *n, quint8 R::*m)
{
    return Column{n, ColumnKind::Byte, 0, nullptr, nullptr, m, nullptr};
}
constexpr Column stamp(const char *n, ColumnKind k, qint32 R::*m)
{
    return Column{n, k, 0, nullptr, nullptr, nullptr, m};
}

// Rows stand in the order of ColumnId, because column(ColumnId) uses the id as index. The names
// often differ from the members: "artist" holds supplier and "songs" holds peripherals.
const Column kColumns[] = {
    text("title", 100, &R::title),
    text("lenddate", 20, &R::buyDate),
    money("buyprice", &R::buyPrice),
    text("givento", 50, &R::givenTo),
    text("dategiven", 20, &R::dateGiven),
    text("category", 80, &R::category),
    text("artist", 80, &R::supplier),
    text("lentto", 50, &R::user),
    text("location", 80, &R::location),
    text("length", 25, &R::support),
    text("media", 80, &R::serialNumber),
    money("value", &R::value),
    text("label", 50, &R::email),
    text("copydate", 50, &R::installDate),
    text("engineer", 50, &R::phone),
    text("custom1", 50, &R::custom1),
    text("producer", 80, &R::warranty),
    text("custom2", 50, &R::custom2),
    text("condition", 80, &R::condition),
    text("graphicfile", 120, &R::graphicFile),
    byte("deleted", &R::deleted),
    stamp("createddate", ColumnKind::Date, &R::createdDate),
    stamp("createdtime", ColumnKind::Time, &R::createdTime),
    stamp("changeddate", ColumnKind::Date, &R::changedDate),
    stamp("changedtime", ColumnKind::Time, &R::changedTime),
    text("artistkey", 80, &R::supplierSortText),
    text("titlekey", 50, &R::titleSortText),
    byte("listbystars", &R::reservedByte),
    text("contents", 3000, &R::notes),
    text("rating", 30, &R::contact),
    text("songs", 5000, &R::peripherals),
};

} // namespace

std::span<const Column> columns()
{
    return kColumns;
}

// Catches a row added or left out, but not two rows swapped.
static_assert(std::size(kColumns) == size_t(ColumnId::Peripherals) + 1);

const Column &column(ColumnId id)
{
    return kColumns[size_t(id)];
}

// The name must match exactly, case included; an unknown one gives nullptr.
const Column *column(const char *name)
{
    for (const Column &c : kColumns)
        if (std::strcmp(c.name, name) == 0)
            return &c;
    return nullptr;
}

AssetRecord headerRecord(qint32 day, qint32 time)
{
    AssetRecord header;
    header.createdDate = header.changedDate = day;
    header.createdTime = header.changedTime = time;
    return header;
}

AssetRecord headerRecord()
{
    return headerRecord(today(), now());
}

QString rtrim(const QString &text)
{
    const qsizetype n = rtrim(QStringView(text)).size();
    // With nothing to trim, the text itself is returned and no new string is made.
    return n == text.size() ? text : text.left(n);
}

QStringView rtrim(QStringView text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QString leftChars(const QString &text, int width)
{
    // A text never holds more characters than UTF-16 units.
    if (text.size() <= width)
        return text;
    const qsizetype units = text.size();
    qsizetype at = 0;
    for (int chars = 0; chars < width && at < units; ++chars) {
        // A surrogate pair is one character in two units, so it is kept or dropped whole. An
        // unpaired half counts as one character.
        const bool pair =
            text.at(at).isHighSurrogate() && at + 1 < units && text.at(at + 1).isLowSurrogate();
        at += pair ? 2 : 1;
    }
    return text.left(at);
}

QString leftUnits(const QString &text, qsizetype units)
{
    if (text.size() <= units)
        return text;
    qsizetype at = std::max<qsizetype>(0, units);
    // A cut between the halves of a pair moves back one unit: "a" followed by an emoji is 3 units,
    // and a limit of 2 leaves just "a".
    if (at > 0 && text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate())
        --at;
    return text.left(at);
}

QString fitText(const QString &text, int width)
{
    // Cut first, then trimmed, since the cut can leave a space at the end: "ab cd" at width 3
    // becomes "ab ", then "ab".
    return rtrim(leftChars(text, width));
}

bool isBlank(const QString &text)
{
    for (QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

QString oneLineText(const QString &text)
{
    const auto isControl = [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    };
    qsizetype at = 0;
    while (at < text.size() && !isControl(text.at(at)))
        ++at;
    if (at == text.size())
        return text;
    QString out = text.left(at);
    out.reserve(text.size());
    for (; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (!isControl(c)) {
            out.append(c);
            continue;
        }
        const char16_t u = c.unicode();
        const bool breaks = u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == 0x85 ||
                            c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        // A carriage return gives the space and a line feed right after it gives none, so "a\r\nb"
        // becomes "a b". Control characters that break no line are dropped.
        if (u == u'\r')
            out.append(QLatin1Char(' '));
        else if (breaks && !(u == u'\n' && at > 0 && text.at(at - 1) == QLatin1Char('\r')))
            out.append(QLatin1Char(' '));
    }
    return out;
}

void AssetRecord::fit()
{
    for (const Column &c : kColumns)
        if (c.text)
            this->*c.text = fitText(this->*c.text, c.width);
}

AssetRecord AssetRecord::upper() const
{
    AssetRecord r = *this;
    for (const Column &c : kColumns)
        if (c.text)
            r.*c.text = (r.*c.text).toUpper();
    return r;
}

// Title "Blue" and supplier "North" give "Blue (North)" and "North (Blue)". Without a supplier the
// first is "Blue ()" and the second stays empty. The limits 50 and 80 are the widths of the
// columns "titlekey" and "artistkey".
void buildKeys(AssetRecord &r)
{
    const QString name = rtrim(r.title);
    const QString supplier = rtrim(r.supplier);
    r.titleSortText = fitText(name + QLatin1String(" (") + supplier + QLatin1Char(')'), 50);
    r.supplierSortText =
        isBlank(supplier) ? QString()
                          : fitText(supplier + QLatin1String(" (") + name + QLatin1Char(')'), 80);
}

} // namespace catalogue

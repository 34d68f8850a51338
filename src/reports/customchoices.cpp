/*
 * Holds the columns the custom report can print and those it can be ordered by, and finds entries
 * in both from text. A field list becomes flags indexed by position in the choices table, while a
 * sort key is compared with the current label texts to find a row of the order table. Label
 * numbers are common to the two tables, but the rows stand in different orders, so a position in
 * one says nothing about the other.
 */
#include "reports/customchoices.h"

namespace reports::custom {

using C = catalogue::ColumnId;

namespace {

using platform::Key;

// Row positions are the indexes of the print flags, and parseFieldList() reaches the notes and
// extras as the last two rows, so moving or adding a row shifts what the flags mean.
const Choice kChoices[ChoiceCount] = {
    {"PRINTTITLE", 1, nullptr, C::Title, "s100", -2},
    {"PRINTSTAR1", 3, nullptr, C::Supplier, "s100", -3},
    {"PRINTSTAR2", 4, nullptr, C::Location, "s80", -16},
    {"PRINTSTAR3", 5, nullptr, C::SerialNumber, "s80", -17},
    {"PRINTCATEGORY", 2, nullptr, C::Category, "s80", -4},
    {"PRINTDIRECTOR", 13, nullptr, C::Condition, "s80", -5},
    {"PRINTPRODUCER", 12, nullptr, C::Warranty, "s50", -6},
    {"PRINTRATING", 15, nullptr, C::User, "s50", -7},
    {"PRINTREVIEW", 6, nullptr, C::Contact, "s50", -8},
    {"PRINTCONDITION", 11, nullptr, C::Phone, "s50", -9},
    {"PRINTVALUE", 8, nullptr, C::Value, "N$14.2B", -10},
    {"PRINTLENGTH", 7, nullptr, C::Support, "s50", -11},
    {"PRINTLOCATION", 9, nullptr, C::Email, "s50", -12},
    {"PRINTDATE", 10, nullptr, C::InstallDate, "d2", -13},
    {"PRINTCUSTOM1", 17, nullptr, C::Custom1, "s50", -14},
    {"PRINTCUSTOM2", 18, nullptr, C::Custom2, "s50", -15},
    {"PRINTFIELD14", 14, nullptr, C::BuyPrice, "N$14.2B", -18},
    {"PRINTFIELD16", 16, nullptr, C::BuyDate, "d2", -19},
    {"PRINTBIGREVIEW", 0, QT_TRANSLATE_NOOP("CustomReport", "Notes"), C::Notes, nullptr, -20},
    {"PRINTCAST", 0, QT_TRANSLATE_NOOP("CustomReport", "Extras"), C::Peripherals, nullptr, -21},
};

struct OrderRow {
    int label;
    Key key;
    catalogue::ColumnId column;
};

// The order-and-range table, in the order its labels are compared.
const OrderRow kOrder[] = {
    {1, Key::Title, C::Title},
    {3, Key::Supplier, C::Supplier},
    {4, Key::Location, C::Location},
    {5, Key::SerialNumber, C::SerialNumber},
    {2, Key::Category, C::Category},
    {6, Key::Contact, C::Contact},
    {15, Key::User, C::User},
    {9, Key::Email, C::Email},
    {13, Key::Condition, C::Condition},
    {12, Key::Warranty, C::Warranty},
    {7, Key::Support, C::Support},
    {8, Key::Value, C::Value},
    {10, Key::InstallDate, C::InstallDate},
    {11, Key::Phone, C::Phone},
    {17, Key::Custom1, C::Custom1},
    {18, Key::Custom2, C::Custom2},
    {14, Key::BuyPrice, C::BuyPrice},
    {16, Key::BuyDate, C::BuyDate},
};

// Code points order above every surrogate; UTF-16 units put U+E000..U+FFFF above them.
char16_t codeOrder(char16_t c)
{
    if (c < 0xD800)
        return c;
    // Swaps the two ranges: U+E000..U+FFFF moves down to 0xD800..0xF7FF and the surrogates up to
    // 0xF800..0xFFFF, so comparing unit by unit gives code point order.
    return c >= 0xE000 ? char16_t(c - 0x800) : char16_t(c + 0x2000);
}

SortColumn sortColumnOf(const OrderRow &row)
{
    return {row.label, row.key, &catalogue::column(row.column), row.label == 10 || row.label == 16};
}

std::optional<SortColumn> firstEqual(QStringView customKey, const catalogue::FieldLabels &labels,
                                     bool cutToWidth)
{
    const QString key = customKey.toString();
    for (const OrderRow &row : kOrder) {
        // With the cut, "Supplier list" becomes "Supplier " at width 9 and matches a label
        // "Supplier"; uncut it does not.
        const QString compared =
            cutToWidth ? catalogue::leftChars(key, catalogue::FieldLabels::width(row.label)) : key;
        // The first row wins when two labels read the same, and an empty key matches a blank
        // label.
        if (compareBlankPadded(compared, labels.label(row.label)) == 0)
            return sortColumnOf(row);
    }
    return std::nullopt;
}

} // namespace

std::span<const Choice> choices()
{
    return kChoices;
}

int choiceOfLabel(int k)
{
    // The test for k > 0 keeps 0 from finding the notes row, whose label is 0 too.
    for (int i = 0; i < ChoiceCount; ++i)
        if (k > 0 && kChoices[i].label == k)
            return i;
    return -1;
}

std::optional<SortColumn> sortColumn(QStringView customKey, const catalogue::FieldLabels &labels)
{
    return firstEqual(customKey, labels, false);
}

std::optional<SortColumn> queueColumn(QStringView customKey, const catalogue::FieldLabels &labels)
{
    return firstEqual(customKey, labels, true);
}

int compareBlankPadded(QStringView a, QStringView b)
{
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        // The shorter text is filled up with blanks, so "ab" equals "ab  "; a tab sorts below a
        // blank, so "ab" followed by a tab comes before "ab".
        const char16_t ca = i < a.size() ? codeOrder(a.utf16()[i]) : u' ';
        const char16_t cb = i < b.size() ? codeOrder(b.utf16()[i]) : u' ';
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return 0;
}

std::optional<std::array<bool, ChoiceCount>> parseFieldList(QStringView list)
{
    std::array<bool, ChoiceCount> print{};
    // All flags off is a valid answer here, distinct from the nullopt of a bad list.
    if (list.trimmed().isEmpty())
        return print;
    for (QStringView item : list.split(u',')) {
        item = item.trimmed();
        int at = -1;
        if (item.compare(u"notes", Qt::CaseInsensitive) == 0)
            at = ChoiceCount - 2;
        else if (item.compare(u"extras", Qt::CaseInsensitive) == 0)
            at = ChoiceCount - 1;
        else {
            bool ok = false;
            const int k = item.toInt(&ok);
            // "2" gives position 4, where label 2 stands; 0, 19 and the empty item in "1,,3" give
            // -1.
            at = ok ? choiceOfLabel(k) : -1;
        }
        // One bad item rejects the whole list, whatever was ticked before it.
        if (at < 0)
            return std::nullopt;
        print[at] = true;
    }
    return print;
}

} // namespace reports::custom

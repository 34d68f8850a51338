#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace catalogue {

/// A display and entry picture: "sN" (text of at most N characters), "N$14.2B" (money:
/// currency sign, 14 places, 2 decimals, blank when zero), "d2" (date as mm/dd/yyyy), "n6",
/// "n8" (whole numbers). Numbers show thousands separators when they fit the width, else
/// none, and run past the width rather than lose a digit (15-digit amounts take 18 characters).
///
/// Values: text pictures hold texts; number pictures hold a qint64 scaled by their decimals
/// (cents for money); date pictures hold a day number, which the form's date columns store
/// as decimal text.
class Picture final {
public:
    enum class Kind { Invalid, Text, Number, Date };

    Picture() = default;
    /// Parses a picture such as "s10", "N$14.2B", "d2", "n6"; letter case does not matter.
    explicit Picture(QStringView picture);

    static Picture text(int width);
    static Picture money() { return Picture(u"N$14.2B"); }
    static Picture date() { return Picture(u"d2"); }
    static Picture number(int width);

    Kind kind() const { return m_kind; }
    bool isValid() const { return m_kind != Kind::Invalid; }
    /// Characters of the display (text pictures: the most characters kept).
    int width() const { return m_width; }
    int decimals() const { return m_decimals; }
    bool currency() const { return m_currency; }
    bool blankWhenZero() const { return m_blank; }
    /// The longest display of a value parse() accepts: the room an entry field needs so that
    /// what it shows reads back whole (18 for money).
    int maxLength() const;

    /// Display text of a value. Text: its decimal digits cut to width ("s5" on a page number).
    /// Number: with sign, currency and decimals, grouped when that fits width(), never cut;
    /// parse() reads it back as the same value. Empty for zero with B. Date: the day
    /// as mm/dd/yyyy, empty for 0 or a number that is no day. Never padded nor cut for
    /// numbers: callers align it in width() characters.
    QString format(qint64 value) const;
    /// format(), but numbers keep their thousands separators whatever their width: for pages,
    /// which fit an amount to its room by drawing it smaller.
    QString formatGrouped(qint64 value) const;
    /// Display text of a stored text. Text: cut to width. Date: the stored day-number text
    /// as mm/dd/yyyy; blank stays blank; text that holds no day number is shown as it is.
    /// Number: stored plain text (moneyToText() form for decimals) formatted as a number.
    QString formatText(const QString &stored) const;

    /// Reads typed input. Number: "1,234.50", "$12", "-3", "-$3", "(3)" forms; more
    /// decimals than the picture has are rounded half away from zero; blank is 0; too many
    /// digits (money: 15, whole numbers: width) or anything else is nullopt. Date:
    /// "12/31/2000", "1/2/2001" (also with - or .; two-digit years are 1950-2049) as a day
    /// number, blank is 0, no such day is nullopt. Text: a whole number, else nullopt.
    std::optional<qint64> parse(QStringView typed) const;
    /// Reads typed input into the stored text. Text: cut to width (the entry limit). Date: the
    /// day number as decimal text, empty for blank input. Number: moneyToText() form (or the
    /// whole number). nullopt when parse() would fail.
    std::optional<QString> parseText(QStringView typed) const;

private:
    QString formatNumber(qint64 value, bool alwaysGrouped) const;
    std::optional<qint64> parseNumber(QStringView typed) const;

    Kind m_kind = Kind::Invalid;
    int m_width = 0;
    int m_decimals = 0;
    bool m_currency = false;
    bool m_blank = false;
};

} // namespace catalogue

/*
 * Stores each label stock's print offset and code choice as text in the settings file, and maps
 * label numbers to record columns. Reading parses each entry separately and falls back to its
 * default, so one bad entry does not spoil the others. Writing uses the same entry names and the
 * formats the parsers accept, so stored options read back unchanged.
 */
#include "reports/labeloptions.h"

#include "platform/settings/inifile.h"

#include <QRegularExpression>

#include <cmath>

namespace reports {

using C = catalogue::ColumnId;

namespace {

const QString kSection = QStringLiteral("Label Options");

// Upper-casing lets "avery5160" and "AVERY5160" share the entry "AVERY5160 Offset".
QString entry(const QString &stock, const char *what)
{
    return stock.toUpper() + QLatin1Char(' ') + QLatin1String(what);
}

QString inchesText(int thousandths)
{
    // Three decimals hold a thousandth exactly: 125 becomes "0.125" and reads back as 125. The
    // decimal sign is a point in every locale, so it cannot clash with the comma between the two
    // offsets.
    return QString::number(thousandths / 1000.0, 'f', 3);
}

// An offset of inches as written, in thousandths; nullopt past half an inch or not a number.
std::optional<int> offsetOf(const QString &text)
{
    bool ok = false;
    const double inches = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(inches))
        return std::nullopt;
    // Rounds before the limit is checked: 0.5004 becomes 500 and passes, 0.5006 becomes 501 and is
    // refused.
    const int thousandths = int(std::lround(inches * 1000));
    if (std::abs(thousandths) > MaxLabelOffset)
        return std::nullopt;
    return thousandths;
}

// Label k to the column it names and the picture the reports print it with.
// clang-format off
const LabelColumn kColumns[18] = {
    {C::Title, "s45"},    {C::Category, "s80"}, {C::Supplier, "s100"},  {C::Location, "s80"},
    {C::SerialNumber, "s80"},    {C::Contact, "s50"},   {C::Support, "s50"},   {C::Value, "N$14.2B"},
    {C::Email, "s50"},    {C::InstallDate, "d2"},  {C::Phone, "s50"}, {C::Warranty, "s50"},
    {C::Condition, "s80"}, {C::BuyPrice, "N$14.2B"}, {C::User, "s50"}, {C::BuyDate, "d2"},
    {C::Custom1, "s50"},  {C::Custom2, "s50"},
};
// clang-format on

} // namespace

LabelOptions readLabelOptions(const QString &stock)
{
    // The values are picked by position below, so the order of these three requests matters.
    const QStringList values = platform::IniFile().read({{kSection, entry(stock, "Offset")},
                                                         {kSection, entry(stock, "Code")},
                                                         {kSection, entry(stock, "Code Field")}});
    LabelOptions options;
    // Both offsets are taken or neither: "0.1,x" leaves both at 0.
    if (const auto offset = parseLabelOffset(values.at(0))) {
        options.offsetAcross = offset->first;
        options.offsetDown = offset->second;
    }
    options.code = parseLabelCode(values.at(1)).value_or(LabelCode::None);
    bool ok = false;
    const int field = values.at(2).trimmed().toInt(&ok);
    // The column lookup doubles as the range check; 0, 19 or a non-number keeps the default field
    // 5.
    if (ok && labelColumn(field))
        options.codeField = field;
    return options;
}

bool writeLabelOptions(const QString &stock, const LabelOptions &options)
{
    platform::IniFile settings;
    // Stops at the first failed write; entries written before it stay stored.
    return settings.write(kSection, entry(stock, "Offset"),
                          inchesText(options.offsetAcross) + QLatin1Char(',') +
                              inchesText(options.offsetDown)) &&
           settings.write(kSection, entry(stock, "Code"), labelCodeName(options.code)) &&
           settings.write(kSection, entry(stock, "Code Field"), QString::number(options.codeField));
}

bool labelOffsetsInMillimetres()
{
    // Any other text, or a missing entry, means inches.
    return platform::IniFile()
               .read(kSection, QStringLiteral("Units"))
               .trimmed()
               .compare(QLatin1String("mm"), Qt::CaseInsensitive) == 0;
}

bool setLabelOffsetsInMillimetres(bool millimetres)
{
    return platform::IniFile().write(kSection, QStringLiteral("Units"),
                                     millimetres ? QStringLiteral("mm") : QStringLiteral("in"));
}

QString labelCodeName(LabelCode code)
{
    switch (code) {
    case LabelCode::QrCode:
        return QStringLiteral("qr");
    case LabelCode::Code128:
        return QStringLiteral("code128");
    case LabelCode::None:
        break;
    }
    return QStringLiteral("none");
}

std::optional<LabelCode> parseLabelCode(const QString &name)
{
    // Spellings come from labelCodeName, so the two directions cannot drift apart, but a new code
    // must be added to this list to be parsed.
    for (LabelCode code : {LabelCode::None, LabelCode::QrCode, LabelCode::Code128})
        if (name.trimmed().compare(labelCodeName(code), Qt::CaseInsensitive) == 0)
            return code;
    return std::nullopt;
}

std::optional<std::pair<int, int>> parseLabelOffset(const QString &text)
{
    // Exactly two parts are needed, so decimal commas fail: "0,1,0,2" splits into four. "0.1,"
    // gives two, and the empty one fails as a number.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<int> x = offsetOf(parts.at(0)), y = offsetOf(parts.at(1));
    if (!x || !y)
        return std::nullopt;
    return std::pair(*x, *y);
}

const LabelColumn *labelColumn(int k)
{
    // Labels count from 1 and the table from 0: label 5 is kColumns[4], the serial number.
    // Reordering the table would change what stored code fields mean.
    return k >= 1 && k <= 18 ? &kColumns[k - 1] : nullptr;
}

} // namespace reports

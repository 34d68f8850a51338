/*
 * Doubles ampersands, because Qt shows "&&" as one, and halves the pairs again on the way back.
 */
#include "platform/ui/literaltext.h"

namespace platform {

QString literalAmpersands(const QString &text)
{
    QString t = text;
    return t.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString fromLiteralAmpersands(const QString &text)
{
    QString t = text;
    return t.replace(QLatin1String("&&"), QLatin1String("&"));
}

} // namespace platform

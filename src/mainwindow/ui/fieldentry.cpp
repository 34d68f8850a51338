/*
 * Converts money and dates between stored and typed form by passing each call to the matching
 * catalogue picture, so display and entry follow the same picture.
 */
#include "mainwindow/ui/fieldentry.h"

#include "catalogue/picture.h"

namespace mainwindow::fieldentry {

QString formatMoney(qint64 cents)
{
    return catalogue::Picture::money().format(cents);
}

std::optional<qint64> parseMoney(const QString &typed)
{
    return catalogue::Picture::money().parse(typed);
}

QString formatDate(const QString &stored)
{
    return catalogue::Picture::date().formatText(stored);
}

std::optional<QString> parseDate(const QString &typed)
{
    return catalogue::Picture::date().parseText(typed);
}

} // namespace mainwindow::fieldentry

/*
 * Small steps that both directions of a conversion share: naming the target, blanking the fields
 * that do not travel and turning down a target that is the source itself.
 */
#include "exchange/conversion.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace exchange {

QString targetName(const QString &source, const QString &extension)
{
    qsizetype slash = source.lastIndexOf(QLatin1Char('/'));
#ifdef Q_OS_WIN
    slash = std::max(slash, source.lastIndexOf(QLatin1Char('\\')));
#endif
    // A full stop in a folder name does not count: "a.b/list" becomes "a.b/list.csv", not "a.csv".
    const qsizetype dot = source.lastIndexOf(QLatin1Char('.'));
    if (dot > slash)
        return source.left(dot + 1) + extension;
    return source + QLatin1Char('.') + extension;
}

void clearUnexchanged(catalogue::AssetRecord &record)
{
    record.givenTo.clear();
    record.dateGiven.clear();
    record.reservedByte = 0;
}

bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo fa(a), fb(b);
    // canonicalFilePath() is empty for a missing file, so two missing files would otherwise
    // compare equal.
    if (!fa.exists() || !fb.exists())
        return false;
    return fa.canonicalFilePath() == fb.canonicalFilePath();
}

Result refuseSameFile()
{
    Result result;
    result.error = platform::ErrorState{
        platform::Error::AccessDenied,
        QCoreApplication::translate("exchange", "Source And Target Are The Same File"),
        0,
        {}};
    return result;
}

} // namespace exchange

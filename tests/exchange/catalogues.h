#pragma once

#include "catalogue/assetrecord.h"
#include "platform/recordfile/recordfile.h"

#include <QList>
#include <QString>

namespace testsupport {

/// Creates the catalogue path holding records in that order (the first is its header).
[[nodiscard]] inline bool makeCatalogue(const QString &path,
                                        const QList<catalogue::AssetRecord> &records)
{
    platform::RecordFile file(path);
    if (!file.create() || !file.open() || !file.begin())
        return false;
    for (catalogue::AssetRecord r : records)
        if (!file.add(r))
            return false;
    return file.commit() && file.close();
}

/// Every record of the catalogue path in storage order; empty when it cannot be read.
inline QList<catalogue::AssetRecord> readCatalogue(const QString &path)
{
    platform::RecordFile file(path);
    QList<catalogue::AssetRecord> list;
    if (!file.open(platform::OpenMode::ReadOnly) || !file.setStart())
        return list;
    catalogue::AssetRecord r;
    while (file.next(r))
        list << r;
    file.close();
    return list;
}

} // namespace testsupport

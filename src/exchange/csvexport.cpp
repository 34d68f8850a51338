#include "exchange/csvexport.h"

#include "catalogue/assetrecord.h"
#include "platform/csv/csvwriter.h"
#include "platform/csv/replacingfile.h"
#include "platform/recordfile/recordfile.h"

namespace exchange {

Result exportToCsv(const QString &source, const QString &target, const Progress &progress)
{
    if (sameFile(source, target))
        return refuseSameFile();

    Result result;
    // A catalogue open here or in another instance is never written over.
    if (platform::RecordFile::isHeld(target)) {
        result.error = platform::codeError(platform::Error::Locked);
        return result;
    }
    platform::RecordFile in(source);
    if (!in.open(platform::OpenMode::ReadOnly)) {
        result.error = in.error();
        return result;
    }
    if (!in.setStart()) {
        result.error = in.error();
        in.close();
        return result;
    }

    // Written aside and renamed over the target once complete: a failure or a kill midway
    // leaves the previous export as it was.
    platform::ReplacingFile out(target);
    result.error = out.open();
    if (!result.error.ok()) {
        in.close();
        return result;
    }

    platform::CsvWriter writer(&out.file());
    if (progress)
        progress(0);
    catalogue::AssetRecord record;
    for (;;) {
        if (!in.next(record)) {
            if (in.error().code != platform::Error::NoRecord)
                result.error = in.error();
            break;
        }
        clearUnexchanged(record);
        if (result.records > 0 && record.deleted == 0 && !catalogue::isBlank(record.title))
            ++result.assets;
        if (!writer.write(record)) {
            result.error = writer.error();
            break;
        }
        ++result.records;
        if (progress)
            progress(result.records);
    }
    if (result.error.ok() && !writer.flush())
        result.error = writer.error();
    if (result.error.ok())
        result.error = out.commit();
    in.close();
    return result;
}

} // namespace exchange

#include "exchange/csvexport.h"

#include "catalogue/assetrecord.h"
#include "platform/csv/replacingfile.h"
#include "platform/csv/csvwriter.h"
#include "platform/recordfile/recordfile.h"


namespace exchange {

Result exportToCsv(const QString &source, const QString &target, const Progress &progress)
{
    if (sameFile(source, target))
        return refuseSameFile();

    Result result;
    platform::RecordFile in(source);
    if (!in.open(platform::OpenMode::ReadOnly)) {
        result.error = in.error();
        return finish(result);
    }
    if (!in.setStart()) {
        result.error = in.error();
        in.close();
        return finish(result);
    }

    // Written aside and renamed over the target once complete: a failure or a kill midway
    // leaves the previous export as it was.
    platform::ReplacingFile out(target);
    result.error = out.open();
    if (!result.error.ok()) {
        in.close();
        return finish(result);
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
    return finish(result);
}

} // namespace exchange

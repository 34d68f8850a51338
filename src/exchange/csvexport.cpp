/*
 * Copies catalogue records one at a time into a CSV file through a single reused record. The
 * source is opened and positioned before the target, whose opening truncates it, so a source that
 * fails there leaves an existing target untouched. Every outcome passes through finish(), which
 * sets the last error.
 */
#include "exchange/csvexport.h"

#include "catalogue/assetrecord.h"
#include "platform/csv/csvdevice.h"
#include "platform/csv/csvwriter.h"
#include "platform/recordfile/recordfile.h"

#include <QFile>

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

    QFile file(target);
    result.error = platform::openFile(file, QIODevice::WriteOnly | QIODevice::Truncate);
    if (!result.error.ok()) {
        in.close();
        return finish(result);
    }

    platform::CsvWriter writer(&file);
    if (progress)
        progress(0);
    catalogue::AssetRecord record;
    for (;;) {
        if (!in.next(record)) {
            // NoRecord is the normal end of the records, so the result stays ok.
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
    // What was written before a failure stays in the target.
    if (!writer.flush() && result.error.ok())
        result.error = writer.error();
    // QFile buffers writes, so a full disk may show only here. An earlier error is kept over this
    // one.
    if (!file.flush() && result.error.ok())
        result.error = platform::deviceError(&file);
    file.close();
    in.close();
    return finish(result);
}

} // namespace exchange

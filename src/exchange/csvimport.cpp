#include "exchange/csvimport.h"

#include "catalogue/assetrecord.h"
#include "platform/csv/csvdevice.h"
#include "platform/csv/csvreader.h"
#include "platform/recordfile/recordfile.h"

#include <QFile>

namespace exchange {

Result importFromCsv(const QString &source, const QString &target, const Progress &progress)
{
    if (sameFile(source, target))
        return refuseSameFile();

    Result result;
    QFile file(source);
    result.error = platform::openFile(file, QIODevice::ReadOnly);
    if (!result.error.ok())
        return finish(result);
    const auto encoding = platform::CsvReader::detectEncoding(&file);

    // Built under a side name: the target's name never holds half an import, whenever it stops.
    platform::RecordFile out(target);
    if (!out.createAside()) {
        result.error = out.error();
        return finish(result);
    }
    // Closed before install(), the unfinished catalogue goes.
    auto fail = [&](const platform::ErrorState &error) {
        result.error = error;
        out.close();
        return finish(result);
    };
    if (!out.stream())
        return fail(out.error());

    platform::CsvReader reader(&file, encoding);
    if (progress)
        progress(0);
    catalogue::AssetRecord record;
    for (;;) {
        if (!reader.next(record)) {
            if (reader.error().code != platform::Error::NoRecord)
                return fail(reader.error());
            break;
        }
        clearUnexchanged(record);
        if (!out.append(record))
            return fail(out.error());
        ++result.records;
        if (progress)
            progress(result.records);
    }
    // The first record of a catalogue is its header, which no list shows: a file without lines
    // still gets one, or the first asset added to it later would be taken for the header.
    if (result.records == 0) {
        record = catalogue::headerRecord();
        if (!out.append(record))
            return fail(out.error());
        ++result.records;
        if (progress)
            progress(result.records);
    }
    if (!out.flush() || !out.buildKeys() || !out.install())
        return fail(out.error());
    file.close();
    return finish(result);
}

} // namespace exchange

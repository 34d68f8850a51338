// libFuzzer target for the CSV reader: any bytes give records that fit their columns, and the
// reader ends. Built with -DZT_FUZZ=ON and clang; tests/README.md says how to build and run it.
#include "catalogue/assetrecord.h"
#include "platform/csv/csvreader.h"

#include <QBuffer>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (auto encoding :
         {platform::CsvReader::Encoding::Utf8, platform::CsvReader::Encoding::Windows1252}) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        platform::CsvReader reader(&buffer, encoding);
        catalogue::AssetRecord record;
        qint64 records = 0;
        while (reader.next(record)) {
            catalogue::AssetRecord fitted = record;
            fitted.fit();
            if (!(fitted == record) || ++records > qint64(size) + 1)
                std::abort();
        }
        if (reader.error().code != platform::Error::NoRecord)
            std::abort();
    }
    return 0;
}

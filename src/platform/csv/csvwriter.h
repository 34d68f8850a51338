#pragma once

#include "catalogue/assetrecord.h"
#include "platform/recordfile/errorstate.h"

#include <QByteArray>

class QIODevice;

namespace platform {

/// Writes asset records as comma-delimited lines: 31 fields in column order, texts quoted
/// with inner quotes doubled and trailing blanks dropped, money with two decimals, numbers
/// in decimal, CR LF after every line. Texts go out as UTF-8.
class CsvWriter final {
public:
    /// device must be open for writing; it is not owned.
    explicit CsvWriter(QIODevice *device);
    ~CsvWriter();
    CsvWriter(const CsvWriter &) = delete;
    CsvWriter &operator=(const CsvWriter &) = delete;

    /// Queues one line; the buffer goes to the device when it is full or at flush().
    bool write(const catalogue::AssetRecord &record);
    /// Hands everything queued to the device.
    bool flush();
    const ErrorState &error() const { return m_error; }

    /// The line of one record, CR LF included.
    static QByteArray line(const catalogue::AssetRecord &record);
    /// Appends the line of record to out.
    static void appendLine(QByteArray &out, const catalogue::AssetRecord &record);
    /// Cents as plain decimals with two places: 123450 -> "1234.50", -300 -> "-3.00".
    static void appendMoney(QByteArray &out, qint64 cents);

private:
    bool fail();

    QIODevice *m_device;
    QByteArray m_buffer;
    ErrorState m_error;
};

} // namespace platform

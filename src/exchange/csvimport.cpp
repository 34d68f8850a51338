#include "exchange/csvimport.h"

#include "catalogue/assetrecord.h"
#include "catalogue/dates.h"
#include "catalogue/isolate.h"
#include "platform/csv/csvdevice.h"
#include "platform/recordfile/recordfile.h"
#include "platform/text/windows1252.h"

#include <QCoreApplication>
#include <QFile>

#include <utility>

namespace exchange {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("exchange", text);
}

// Stamps of the moment where the line has none.
void stamp(catalogue::AssetRecord &record, qint32 day, qint32 time)
{
    if (record.createdDate == 0 && record.createdTime == 0) {
        record.createdDate = day;
        record.createdTime = time;
    }
    if (record.changedDate == 0 && record.changedTime == 0) {
        record.changedDate = day;
        record.changedTime = time;
    }
}

// A row as a save makes it: one-line fields without control characters, sort texts built,
// stamped.
void asSaved(catalogue::AssetRecord &record, qint32 day, qint32 time)
{
    for (const catalogue::Column &c : catalogue::columns())
        if (c.text && c.text != &catalogue::AssetRecord::notes &&
            c.text != &catalogue::AssetRecord::peripherals)
            record.*c.text = catalogue::fitText(catalogue::oneLineText(record.*c.text), c.width);
    catalogue::buildKeys(record);
    stamp(record, day, time);
}

QString problemText(const catalogue::Column &c, int column, const QByteArray &value,
                    platform::CsvReader::Encoding encoding, const catalogue::FieldLabels &labels)
{
    const QString shown = encoding == platform::CsvReader::Encoding::Utf8
                              ? QString::fromUtf8(value)
                              : catalogue::fromWindows1252(value);
    QString what = tr("%1 \"%2\" is not a number");
    if (c.kind == catalogue::ColumnKind::Money)
        what = tr("%1 \"%2\" is not an amount");
    else if (c.kind == catalogue::ColumnKind::Text || c.kind == catalogue::ColumnKind::Date)
        what = tr("%1 \"%2\" is not a date");
    // Shown in the conversion's message: neither name nor value may turn the text around it.
    return what.arg(catalogue::isolated(columnName(column, labels)), catalogue::isolated(shown));
}

// Counts and keeps the first few notes of the lines that could not be taken whole.
class Notes {
public:
    Notes(Result &result, const catalogue::FieldLabels &labels) : m_result(result), m_labels(labels)
    {
    }

    void skipped(qint64 line, const QString &why)
    {
        ++m_result.skipped;
        add(line, why);
    }
    void unreadable(const platform::CsvReader &reader, platform::CsvReader::Encoding encoding)
    {
        if (reader.problems().empty())
            return;
        ++m_result.unreadable;
        QStringList texts;
        const auto cols = catalogue::columns();
        for (const platform::CsvReader::Problem &p : reader.problems())
            texts << problemText(cols[p.column], p.column, p.value, encoding, m_labels);
        add(reader.line(), texts.join(QLatin1String("; ")));
    }

private:
    void add(qint64 line, const QString &what)
    {
        if (m_result.notes.size() < Result::kNotes)
            m_result.notes.append({line, what});
    }

    Result &m_result;
    const catalogue::FieldLabels &m_labels;
};

// Makes the records of the new catalogue from the lines read, header first.
class Rows {
public:
    Rows(const CsvLayout &layout, const catalogue::FieldLabels &labels, Result &result,
         platform::RecordFile &out, const Progress &progress)
        : m_layout(layout), m_result(result), m_out(out), m_progress(progress),
          m_namesLeft(layout.namesLine), m_notes(result, labels)
    {
        if (m_progress)
            m_progress(0);
    }

    /// Takes the line the reader just read into record; false when the catalogue failed.
    bool take(const platform::CsvReader &reader, catalogue::AssetRecord &record)
    {
        if (std::exchange(m_namesLeft, false))
            return true;
        if (reader.lineWasEmpty()) {
            m_notes.skipped(reader.line(), tr("empty line"));
            return true;
        }
        clearUnexchanged(record);
        const bool named = !catalogue::isBlank(record.title);
        if (!std::exchange(m_headerDone, true)) {
            // An export's first line is the header; a first line that names an asset is an
            // asset, with a header made before it.
            if (m_layout.exportOrder() && !named) {
                stamp(record, m_day, m_time);
                return add(record);
            }
            catalogue::AssetRecord header = catalogue::headerRecord(m_day, m_time);
            if (!add(header))
                return false;
        }
        if (!m_layout.exportOrder() && !named) {
            m_notes.skipped(reader.line(), tr("no name"));
            return true;
        }
        m_notes.unreadable(reader, m_layout.encoding);
        asSaved(record, m_day, m_time);
        if (!add(record))
            return false;
        ++m_result.assets;
        return true;
    }

    /// The first record of a catalogue is its header, which no list shows: a file without
    /// lines still gets one, or the first asset added to it later would be taken for it.
    bool end()
    {
        if (m_result.records > 0)
            return true;
        catalogue::AssetRecord header = catalogue::headerRecord(m_day, m_time);
        return add(header);
    }

private:
    bool add(catalogue::AssetRecord &record)
    {
        if (!m_out.append(record))
            return false;
        ++m_result.records;
        if (m_progress)
            m_progress(m_result.records);
        return true;
    }

    const CsvLayout &m_layout;
    Result &m_result;
    platform::RecordFile &m_out;
    const Progress &m_progress;
    const qint32 m_day = catalogue::today();
    const qint32 m_time = catalogue::now();
    bool m_namesLeft;
    bool m_headerDone = false;
    Notes m_notes;
};

platform::CsvReader::Format readerFormat(const CsvLayout &layout)
{
    platform::CsvReader::Format format;
    format.separator = layout.separator;
    format.decimalComma = layout.decimalComma;
    format.columns = layout.columns;
    // The export's own lines carry whatever the catalogue held.
    format.keepOddDates = layout.exportOrder();
    return format;
}

} // namespace

Result importFromCsv(const QString &source, const QString &target,
                     const catalogue::FieldLabels &labels, const Progress &progress)
{
    CsvInspection inspection = inspectCsv(source, labels);
    if (!inspection.error.ok() || sameFile(source, target)) {
        // The import proper says why, in the same words as always.
        return importFromCsv(source, target, CsvLayout(), labels, progress);
    }
    // A file without a known layout is read in the export's order.
    if (!inspection.recognised) {
        CsvLayout plain;
        plain.encoding = inspection.layout.encoding;
        plain.separator = inspection.layout.separator;
        plain.decimalComma = inspection.layout.decimalComma;
        inspection.layout = plain;
    }
    return importFromCsv(source, target, inspection.layout, labels, progress);
}

Result importFromCsv(const QString &source, const QString &target, const CsvLayout &layout,
                     const catalogue::FieldLabels &labels, const Progress &progress)
{
    if (sameFile(source, target))
        return refuseSameFile();

    Result result;
    result.unknownColumns = layout.unknownNames;
    QFile file(source);
    result.error = platform::openFile(file, QIODevice::ReadOnly);
    if (!result.error.ok())
        return result;

    // Built under a side name: the target's name never holds half an import, whenever it stops.
    platform::RecordFile out(target);
    if (!out.createAside()) {
        result.error = out.error();
        return result;
    }
    // Closed before install(), the unfinished catalogue goes.
    auto fail = [&](const platform::ErrorState &error) {
        result.error = error;
        out.close();
        return result;
    };
    if (!out.stream())
        return fail(out.error());

    platform::CsvReader reader(&file, layout.encoding, readerFormat(layout));
    Rows rows(layout, labels, result, out, progress);
    catalogue::AssetRecord record;
    for (;;) {
        if (!reader.next(record)) {
            if (reader.error().code != platform::Error::NoRecord)
                return fail(reader.error());
            break;
        }
        if (!rows.take(reader, record))
            return fail(out.error());
    }
    if (!rows.end())
        return fail(out.error());
    if (!out.flush() || !out.buildKeys() || !out.install())
        return fail(out.error());
    file.close();
    return result;
}

} // namespace exchange

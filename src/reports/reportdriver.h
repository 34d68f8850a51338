#pragma once

#include "reports/reportjob.h"

#include <optional>

namespace reports {

/// What every run of a report does, windowed or not: it reads the records that pass in the
/// job's order (the header record passed over), begins the report (the field labels and the
/// job's variables, the page range, the labels left empty on the first sheet), prints each
/// record's bands, and ends after the last (its totals, then the last page). The windowed run
/// drives it tick by tick under its progress window, the headless run on three threads.
class ReportDriver final {
public:
    /// labels fill the variables FIELD1 .. FIELD18.
    ReportDriver(const ReportJob &job, platform::RecordFile &file,
                 const catalogue::FieldLabels &labels);

    /// Opens the walk; false (the engine's error in the file's error state) when it fails.
    bool open();
    /// The next passing record; false at the end (33) or on an error.
    bool next(catalogue::AssetRecord &record);
    /// The engine's outcome of the last step.
    const platform::ErrorState &error() const { return m_file.error(); }
    int code() const { return error().code; }
    /// Records there are to read, passing or not; 0 when the engine cannot say.
    qint64 toRead();
    /// Records read so far, passing or not.
    qint64 read() const { return m_read; }

    /// The report's variables and page range, and the labels before startLabel left empty.
    void begin(report::Report &report, int from, int to, int startLabel) const;
    /// The bands of one record.
    void print(report::Report &report, const catalogue::AssetRecord &record) const;
    /// After the last record (last): the job's closing bands, then the last page.
    void end(report::Report &report, const catalogue::AssetRecord &last) const;

private:
    const ReportJob &m_job;
    platform::RecordFile &m_file;
    const catalogue::FieldLabels &m_labels;
    std::optional<platform::RecordFile::View> m_view;
    bool m_header = false;
    qint64 m_read = 0;
};

/// The end's word on labels that got no code, or nothing when all have theirs.
QString codesMissingText(int missing);

} // namespace reports

/*
 * Walks a job's records and prints them into a report, by one of two ways: a keyed view that
 * filters by itself, or the file in storage order, filtered here. Call open() first, then next()
 * until it returns false; begin() comes before the first print() and end() after the last.
 */
#include "reports/reportdriver.h"

#include "catalogue/fieldlabels.h"

#include <QCoreApplication>

namespace reports {

ReportDriver::ReportDriver(const ReportJob &job, platform::RecordFile &file,
                           const catalogue::FieldLabels &labels)
    : m_job(job), m_file(file), m_labels(labels)
{
    // The filter callback counts before it tests, so records turned away still count as read and
    // progress can reach the total. It captures this driver, which must therefore stay where it is
    // while the view lives.
    if (job.key)
        m_view.emplace(file, *job.key, [this](const catalogue::AssetRecord &r) {
            ++m_read;
            return !m_job.filter || m_job.filter(r);
        });
}

bool ReportDriver::open()
{
    if (m_view)
        return m_view->open() && m_view->setStart();
    // Set on each opening, so a repeated walk passes over the header record again.
    m_header = true;
    return m_file.setStart();
}

bool ReportDriver::next(catalogue::AssetRecord &record)
{
    if (m_view)
        return m_view->next(record);
    for (;;) {
        if (!m_file.next(record))
            return false;
        if (m_header) { // the first record in storage order is the header
            m_header = false;
            continue;
        }
        ++m_read;
        if (!m_job.filter || m_job.filter(record))
            return true;
    }
}

qint64 ReportDriver::toRead()
{
    // The plain file's count includes the header record, which is never handed out, hence one
    // less. An empty file would give -1, which becomes 0.
    const qint64 n = m_view ? m_view->records() : m_file.records() - 1;
    return n > 0 ? n : 0;
}

void ReportDriver::begin(report::Report &report, int from, int to, int startLabel) const
{
    report::Variables variables;
    for (int k = 1; k <= catalogue::FieldLabels::Count; ++k)
        variables.insert(QStringLiteral("FIELD%1").arg(k), m_labels.label(k));
    for (auto it = m_job.variables.cbegin(); it != m_job.variables.cend(); ++it)
        variables.insert(it.key(), it.value());
    report.setVariables(variables);
    report.setRange(from, to);
    if (m_job.labelsPerSheet > 0)
        for (int n = 1; n < qMin(startLabel, m_job.labelsPerSheet); ++n)
            report.printBand(SkippedLabelBand, {});
}

void ReportDriver::print(report::Report &report, const catalogue::AssetRecord &record) const
{
    if (m_job.printRecord)
        m_job.printRecord(report, record);
    else
        report.printBand(-1, record);
}

void ReportDriver::end(report::Report &report, const catalogue::AssetRecord &last) const
{
    // The closing bands have to print before endReport(), which finishes the last page.
    if (m_job.afterLast)
        m_job.afterLast(report, last);
    report.endReport();
}

// Tells how many labels got no code: the user sees every label printed, and why some lack it.
QString codesMissingText(int missing)
{
    if (missing <= 0)
        return {};
    return missing == 1
               ? QCoreApplication::translate("reports",
                                             "1 label has no code: its value holds characters "
                                             "the code cannot hold, or is too long for the label.")
               : QCoreApplication::translate("reports",
                                             "%1 labels have no code: their values hold "
                                             "characters the code cannot hold, or are too long "
                                             "for the label.")
                     .arg(missing);
}

} // namespace reports

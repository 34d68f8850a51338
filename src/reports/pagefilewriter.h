#pragma once

#include "platform/report/layout.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace reports {

/// The page files of a run with a preview (PRINTPREVIEWQUEUE), recorded and written on a thread
/// of their own while the run lays out the next pages. They are kept in one page store in a
/// private temporary folder, which goes with the writer.
class PageFileWriter final {
public:
    PageFileWriter();
    /// Drops what is still queued and removes the files.
    ~PageFileWriter();
    PageFileWriter(const PageFileWriter &) = delete;
    PageFileWriter &operator=(const PageFileWriter &) = delete;

    /// Queues a laid-out page inside the range (waits while the writer is far behind).
    void add(const report::Page &page);
    /// Waits until every queued page is written; the files, in page order.
    const QStringList &finish();
    /// After finish(): the report's page number of each file.
    const QList<int> &numbers() const;
    /// After finish(): false when a page could not be written (it is missing from the list).
    bool ok() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace reports

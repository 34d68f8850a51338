/*
 * Records laid-out pages into a page store on a worker thread, fed through a bounded channel. The
 * file list, page numbers and success flag belong to that thread until finish() has joined it, and
 * have no lock, so they may be read only afterwards.
 */
#include "reports/pagefilewriter.h"

#include "platform/report/pagefile.h"
#include "reports/channel.h"

#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace reports {

struct PageFileWriter::Impl {
    Channel<report::Page> pages{16};
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<report::PageStore> store;
    QStringList files;
    QList<int> numbers;
    bool ok = true;
    bool finished = false;
    std::atomic<bool> dropped{false};
    std::thread thread;

    void write()
    {
        while (std::optional<report::Page> page = pages.take()) {
            // Goes on taking pages without writing them, so the queue empties and the loop still
            // reaches its end.
            if (dropped)
                continue;
            if (!folder) {
                folder = std::make_unique<QTemporaryDir>();
                if (folder->isValid())
                    store = std::make_unique<report::PageStore>(
                        folder->filePath(QStringLiteral("pages.ztps")));
            }
            // Without a usable folder each page counts as failed, but the queue keeps draining.
            if (!store) {
                ok = false;
                continue;
            }
            report::PageRecorder recorder(page->paper);
            report::paintPage(recorder.painter(), *page);
            const QString name = store->add(recorder);
            if (name.isEmpty())
                ok = false;
            else {
                files << name;
                numbers << page->number;
            }
        }
    }
};

PageFileWriter::PageFileWriter() : d(std::make_unique<Impl>())
{
    d->thread = std::thread([this] { d->write(); });
}

PageFileWriter::~PageFileWriter()
{
    d->dropped = true;
    finish();
}

void PageFileWriter::add(const report::Page &page)
{
    d->pages.put(page);
}

const QStringList &PageFileWriter::finish()
{
    // Makes a second call harmless, as when the destructor follows an explicit finish(). Closing
    // must come before joining, because the worker's loop ends only when the channel does.
    if (!d->finished) {
        d->finished = true;
        d->pages.close();
        d->thread.join();
    }
    return d->files;
}

const QList<int> &PageFileWriter::numbers() const
{
    return d->numbers;
}

bool PageFileWriter::ok() const
{
    return d->ok;
}

} // namespace reports

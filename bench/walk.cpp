// zt_bench_walk CATALOGUE [name|snapshot|open]: reads every record in storage order, every
// column; with "name", in the order of the name key instead; with "snapshot", from the copy a
// headless report reads; with "open", only opens the file (and so checks it); with "purge",
// removes the versions the first load would purge and prints "SECONDS VERSIONS CPU" of the purge
// alone and its processor seconds (the file is changed: give a copy).
#include "catalogue/assetrecord.h"
#include "platform/recordfile/recordfile.h"

#include <QElapsedTimer>

#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <vector>

namespace {

int purge(platform::RecordFile &file)
{
    using platform::RecordFile;
    std::vector<qint64> positions;
    RecordFile::ListingRow row;
    if (!file.begin() || !file.setStart(RecordFile::Columns::ListingByTitle) ||
        !file.nextListing(row))
        return 1;
    while (file.nextListing(row))
        if (row.deleted != 0 || RecordFile::isBlankText(row.title, 100))
            positions.push_back(file.position());
    auto cpuSeconds = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
               double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    };
    QElapsedTimer timer;
    timer.start();
    const double cpu = cpuSeconds();
    if (!file.purge(positions) || !file.commit()) {
        std::fprintf(stderr, "purge failed: %s\n", qPrintable(file.error().text));
        return 1;
    }
    std::printf("%.4f %zu %.4f\n", timer.nsecsElapsed() / 1e9, positions.size(),
                cpuSeconds() - cpu);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: zt_bench_walk CATALOGUE [name]\n");
        return 2;
    }
    platform::RecordFile file(QString::fromLocal8Bit(argv[1]));
    const bool snapshot = argc > 2 && std::strcmp(argv[2], "snapshot") == 0;
    if (!file.open(snapshot ? platform::OpenMode::Snapshot : platform::OpenMode::Standard)) {
        std::fprintf(stderr, "cannot open %s: %s\n", argv[1], qPrintable(file.error().text));
        return 1;
    }
    if (argc > 2 && std::strcmp(argv[2], "open") == 0)
        return file.close() ? 0 : 1;
    if (argc > 2 && std::strcmp(argv[2], "purge") == 0)
        return purge(file);
    catalogue::AssetRecord r;
    qint64 count = 0, chars = 0;
    if (argc > 2 && std::strcmp(argv[2], "name") == 0) {
        platform::RecordFile::View view(file, platform::Key::Title);
        if (view.open() && view.setStart()) {
            while (view.next(r)) {
                ++count;
                chars += r.title.size() + r.notes.size();
            }
        }
    } else {
        file.setStart();
        while (file.next(r)) {
            ++count;
            chars += r.title.size() + r.notes.size();
        }
    }
    if (file.error().code != platform::Error::NoRecord) {
        std::fprintf(stderr, "walk failed: %s\n", qPrintable(file.error().text));
        return 1;
    }
    file.close();
    // Keeps the reads from being optimised away.
    if (count < 0 || chars < 0)
        std::fprintf(stderr, "%lld %lld\n", count, chars);
    return 0;
}

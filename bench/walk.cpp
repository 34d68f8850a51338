// zt_bench_walk CATALOGUE [name]: reads every record in storage order, every column; with
// "name", in the order of the name key instead.
#include "catalogue/assetrecord.h"
#include "platform/recordfile/recordfile.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: zt_bench_walk CATALOGUE [name]\n");
        return 2;
    }
    platform::RecordFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open()) {
        std::fprintf(stderr, "cannot open %s: %s\n", argv[1], qPrintable(file.error().text));
        return 1;
    }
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

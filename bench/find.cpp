// zt_bench_find CATALOGUE TEXT [nocase]: the Find command's search over a catalogue; prints
// the number of matching assets.
#include "mainwindow/finder.h"
#include "platform/recordfile/recordfile.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: zt_bench_find CATALOGUE TEXT [nocase]\n");
        return 2;
    }
    platform::RecordFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(platform::OpenMode::ReadOnly)) {
        std::fprintf(stderr, "cannot open %s: %s\n", argv[1], qPrintable(file.error().text));
        return 1;
    }
    const bool ignoreCase = argc > 3 && std::strcmp(argv[3], "nocase") == 0;
    const mainwindow::FindResults found =
        mainwindow::findMatches(file, QString::fromUtf8(argv[2]), ignoreCase);
    file.close();
    std::printf("%lld\n", static_cast<long long>(found.size()));
    return 0;
}

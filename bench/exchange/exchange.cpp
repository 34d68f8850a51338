// zt_bench_exchange export CATALOGUE CSV | import CSV CATALOGUE [--memory]: one conversion,
// as the File menu runs it but without a window. With --memory it prints the peak of its
// anonymous memory (heap and stacks, not the mapped catalogue file) in KB, sampled every
// 1,000 records.
#include "exchange/csvexport.h"
#include "exchange/csvimport.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

qint64 anonymousKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4 || (std::strcmp(argv[1], "export") != 0 && std::strcmp(argv[1], "import") != 0)) {
        std::fprintf(stderr, "usage: zt_bench_exchange export|import SOURCE TARGET\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[2]);
    const QString target = QString::fromLocal8Bit(argv[3]);
    const bool memory = argc > 4 && std::strcmp(argv[4], "--memory") == 0;
    qint64 peak = 0;
    exchange::Progress progress;
    if (memory)
        progress = [&peak](quint32 n) {
            if (n % 1000 == 1)
                peak = std::max(peak, anonymousKb());
        };
    const exchange::Result result = std::strcmp(argv[1], "export") == 0
                                        ? exchange::exportToCsv(source, target, progress)
                                        : exchange::importFromCsv(source, target, progress);
    if (memory)
        std::printf("%lld\n", static_cast<long long>(std::max(peak, anonymousKb())));
    if (!result.error.ok()) {
        std::fprintf(stderr, "%s failed: %s %s\n", argv[1], qPrintable(result.error.text),
                     qPrintable(result.error.systemText));
        return 1;
    }
    return 0;
}

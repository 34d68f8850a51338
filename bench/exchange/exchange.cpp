// zt_bench_exchange export CATALOGUE CSV | import CSV CATALOGUE [--memory]: one conversion,
// as the File menu runs it but without a window. With --memory it prints the peak of its
// anonymous memory (heap and stacks, not the mapped catalogue file) in KB, sampled every
// 1,000 records.
// zt_bench_exchange named CATALOGUE CSV: writes the assets of CATALOGUE (not its header) as a
// sheet with a first line of the stored column names, the columns in a shuffled order.
#include "catalogue/assetrecord.h"
#include "catalogue/fieldlabels.h"
#include "exchange/csvexport.h"
#include "exchange/csvimport.h"
#include "platform/csv/csvwriter.h"
#include "platform/recordfile/recordfile.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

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

// The fields of one exported line (CR LF dropped), quotes and all.
QList<QByteArray> fieldsOf(const QByteArray &line)
{
    QList<QByteArray> fields{QByteArray()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size() - 2; ++i) {
        const char c = line.at(i);
        if (c == '"')
            quoted = !quoted;
        if (c == ',' && !quoted)
            fields.append(QByteArray());
        else
            fields.last().append(c);
    }
    return fields;
}

int writeNamed(const QString &source, const QString &target)
{
    platform::RecordFile in(source);
    QFile out(target);
    if (!in.open(platform::OpenMode::ReadOnly) || !in.setStart() ||
        !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    const auto cols = catalogue::columns();
    std::vector<int> order(cols.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // The same shuffle every run.
    QRandomGenerator shuffle(18);
    for (size_t i = order.size() - 1; i > 0; --i)
        std::swap(order[i], order[shuffle.bounded(int(i + 1))]);
    QByteArray names;
    for (int c : order)
        names += (names.isEmpty() ? "" : ",") + QByteArray(cols[c].name);
    out.write(names + "\r\n");
    catalogue::AssetRecord record;
    bool header = true;
    QByteArray chunk;
    while (in.next(record)) {
        if (std::exchange(header, false))
            continue;
        const QList<QByteArray> fields = fieldsOf(platform::CsvWriter::line(record));
        for (size_t i = 0; i < order.size(); ++i) {
            if (i > 0)
                chunk += ',';
            chunk += fields.at(order[i]);
        }
        chunk += "\r\n";
        if (chunk.size() > (1 << 20)) {
            out.write(chunk);
            chunk.clear();
        }
    }
    out.write(chunk);
    return out.flush() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "named") == 0)
        return writeNamed(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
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
    const exchange::Result result =
        std::strcmp(argv[1], "export") == 0
            ? exchange::exportToCsv(source, target, progress)
            : exchange::importFromCsv(source, target, catalogue::FieldLabels(), progress);
    if (memory)
        std::printf("%lld\n", static_cast<long long>(std::max(peak, anonymousKb())));
    if (!result.error.ok()) {
        std::fprintf(stderr, "%s failed: %s %s\n", argv[1], qPrintable(result.error.text),
                     qPrintable(result.error.systemText));
        return 1;
    }
    return 0;
}

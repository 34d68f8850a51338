// Second process for the record-file tests.
//   hold FILE          open FILE, print "open" (or the error code), wait for a line on stdin
//   write FILE COUNT   up to COUNT transactions of adds and rewrites, each reported after its
//                      commit ("commit N ADDED_POS REWRITTEN_POS"); the next one starts only
//                      after a line on stdin, so at most one commit runs ahead of the reader
//   spill FILE         one committed add ("commit 1 POS POS"), then a transaction big enough to
//                      reach the file before its commit; prints "pending" and waits
//   purge FILE         purges every second record in one transaction; halfway through prints
//                      "purging" and waits for a line on stdin
//   foreign FILE       like spill, but on another program's SQLite database through SQLite
//                      itself, so that a kill leaves that database with a hot journal
//   import CSV ZTY N   imports CSV into ZTY; once N records are in, prints "imported N" and
//                      waits for a line on stdin
//   export ZTY CSV N   exports ZTY to CSV; once N records are out, prints "exported N" and
//                      waits for a line on stdin
#include "catalogue/assetrecord.h"
#include "catalogue/fieldlabels.h"
#include "exchange/csvexport.h"
#include "exchange/csvimport.h"
#include "platform/recordfile/recordfile.h"

#include <QFile>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using catalogue::AssetRecord;
using platform::RecordFile;

namespace {

AssetRecord content(int n, const char *what)
{
    AssetRecord r;
    r.title = QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(n);
    r.category = QStringLiteral("Category %1").arg(n % 7);
    r.notes = QString(2500, QLatin1Char('a' + n % 26));
    r.peripherals = QString(4000, QLatin1Char('z' - n % 26));
    r.value = n * 100;
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    RecordFile file(QString::fromLocal8Bit(argv[2]));
    if (std::strcmp(argv[1], "hold") == 0) {
        if (!file.open()) {
            std::printf("error %d\n", file.error().code);
            return 1;
        }
        std::printf("open\n");
        std::fflush(stdout);
        char line[16];
        std::fgets(line, sizeof line, stdin);
        return 0;
    }
    if (std::strcmp(argv[1], "write") == 0 && argc > 3) {
        const int count = std::atoi(argv[3]);
        if (!file.open())
            return 1;
        qint64 first = 0;
        for (int n = 1; n <= count; ++n) {
            if (!file.begin())
                return 1;
            AssetRecord r = content(n, "added");
            for (int extra = 0; extra < 3; ++extra) {
                AssetRecord filler = content(n, "filler");
                if (!file.add(filler))
                    return 1;
            }
            if (!file.add(r))
                return 1;
            const qint64 added = file.position();
            if (first == 0)
                first = added;
            // Rewrite the first added record so the last committed rewrite can be checked.
            AssetRecord old;
            if (!file.fetch(first, old))
                return 1;
            AssetRecord rewritten = content(n, "rewritten");
            if (!file.put(rewritten) || !file.commit())
                return 1;
            std::printf("commit %d %lld %lld\n", n, added, first);
            std::fflush(stdout);
            char line[16];
            if (!std::fgets(line, sizeof line, stdin))
                return 0;
        }
        return 0;
    }
    if (std::strcmp(argv[1], "foreign") == 0) {
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(file.name()).constData(), &db, SQLITE_OPEN_READWRITE,
                            nullptr) != SQLITE_OK)
            return 1;
        // A small cache makes the transaction write its pages into the file before the commit.
        if (sqlite3_exec(db,
                         "PRAGMA cache_size = 10; BEGIN; UPDATE notes SET body = upper(body);"
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                         "WHERE i < 20000) INSERT INTO notes (body) SELECT hex(randomblob(200)) "
                         "FROM n",
                         nullptr, nullptr, nullptr) != SQLITE_OK)
            return 1;
        std::printf("pending\n");
        std::fflush(stdout);
        char line[16];
        std::fgets(line, sizeof line, stdin);
        return 0;
    }
    if (std::strcmp(argv[1], "import") == 0 && argc > 4) {
        const quint32 stop = quint32(std::atoi(argv[4]));
        const exchange::Result result =
            exchange::importFromCsv(file.name(), QString::fromLocal8Bit(argv[3]),
                                    catalogue::FieldLabels(), [stop](quint32 written) {
                                        if (written != stop)
                                            return;
                                        std::printf("imported %u\n", written);
                                        std::fflush(stdout);
                                        char line[16];
                                        std::fgets(line, sizeof line, stdin);
                                    });
        return result.error.ok() ? 0 : 1;
    }
    if (std::strcmp(argv[1], "export") == 0 && argc > 4) {
        const quint32 stop = quint32(std::atoi(argv[4]));
        const exchange::Result result = exchange::exportToCsv(
            file.name(), QString::fromLocal8Bit(argv[3]), [stop](quint32 written) {
                if (written != stop)
                    return;
                std::printf("exported %u\n", written);
                std::fflush(stdout);
                char line[16];
                std::fgets(line, sizeof line, stdin);
            });
        return result.error.ok() ? 0 : 1;
    }
    if (std::strcmp(argv[1], "purge") == 0) {
        if (!file.open() || !file.begin())
            return 1;
        std::vector<qint64> positions;
        AssetRecord r;
        for (bool more = file.setStart() && file.next(r); more; more = file.next(r))
            if (file.position() % 2 == 0)
                positions.push_back(file.position());
        const auto half = qsizetype(positions.size() / 2);
        const bool purged = file.purge(positions, [half](qsizetype done) {
            if (done < half || done >= half + 256)
                return;
            std::printf("purging\n");
            std::fflush(stdout);
            char line[16];
            std::fgets(line, sizeof line, stdin);
        });
        return purged && file.commit() ? 0 : 1;
    }
    if (std::strcmp(argv[1], "spill") == 0) {
        if (!file.open())
            return 1;
        AssetRecord r = content(1, "added");
        if (!file.add(r))
            return 1;
        std::printf("commit 1 %lld %lld\n", file.position(), file.position());
        std::fflush(stdout);
        if (!file.begin())
            return 1;
        for (int n = 2; n < 6000; ++n) { // about 45 MB, well past the page cache
            AssetRecord big = content(n, "uncommitted");
            if (!file.add(big))
                return 1;
        }
        std::printf("pending\n");
        std::fflush(stdout);
        char line[16];
        std::fgets(line, sizeof line, stdin);
        return 0;
    }
    return 2;
}

/* zt_bench_floor [-readonly] CATALOGUE SQL: the floor beside the sqlite3 shell. Runs one
 * statement on SQLite's C API with the engine settings of the program's catalogue file (no
 * mutex, the file mapped into memory, the same page cache) and reads every column of every
 * row, without printing: the least the library does for the peer's answer. */
#include <sqlite3.h>

#include <stdio.h>
#include <string.h>

int main(int argc, char **argv)
{
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    int arg = 1;
    if (argc > 1 && strcmp(argv[1], "-readonly") == 0) {
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
        ++arg;
    }
    if (argc - arg != 2) {
        fprintf(stderr, "usage: zt_bench_floor [-readonly] CATALOGUE SQL\n");
        return 2;
    }
    sqlite3 *db = NULL;
    if (sqlite3_open_v2(argv[arg], &db, flags, NULL) != SQLITE_OK) {
        fprintf(stderr, "cannot open %s: %s\n", argv[arg], sqlite3_errmsg(db));
        return 1;
    }
    /* As the catalogue file sets them when it opens. */
    sqlite3_exec(db, "PRAGMA mmap_size = 1073741824", NULL, NULL, NULL);
    sqlite3_exec(db, "PRAGMA cache_size = -16000", NULL, NULL, NULL);
    sqlite3_stmt *st = NULL;
    if (sqlite3_prepare_v2(db, argv[arg + 1], -1, &st, NULL) != SQLITE_OK) {
        fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        return 1;
    }
    long long rows = 0, sum = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        ++rows;
        const int n = sqlite3_column_count(st);
        for (int i = 0; i < n; ++i) {
            if (sqlite3_column_type(st, i) == SQLITE_INTEGER) {
                sum += sqlite3_column_int64(st, i);
            } else {
                const unsigned char *text = sqlite3_column_text(st, i);
                sum += sqlite3_column_bytes(st, i) + (text ? text[0] : 0);
            }
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    if (rc != SQLITE_DONE) {
        fprintf(stderr, "%s failed\n", argv[arg + 1]);
        return 1;
    }
    printf("%lld\n", rows);
    /* Keeps the reads from being optimised away. */
    return sum == -1 ? 3 : 0;
}

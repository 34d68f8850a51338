// zt_bench_generate OUT.zty N [SEED]: writes a catalogue of N assets that looks like a real one.
#include "catalogue/assetrecord.h"
#include "catalogue/dates.h"
#include "platform/recordfile/recordfile.h"

#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

using catalogue::AssetRecord;
using catalogue::dayNumber;
using catalogue::timeNumber;

namespace {

// Word stock for notes, custom fields and name tails. The longest entry has 8 letters, which
// words() relies on for its reserve.
const char *const kWords[] = {
    "server",  "rack",     "cable",    "port",     "power",   "supply",   "fan",      "battery",
    "drive",   "disk",     "memory",   "module",   "board",   "screen",   "panel",    "dock",
    "adapter", "switch",   "router",   "scanner",  "printer", "toner",    "keyboard", "mouse",
    "camera",  "lens",     "tripod",   "speaker",  "office",  "floor",    "room",     "spare",
    "loan",    "repair",   "warranty", "serial",   "label",   "firmware", "update",   "checked",
    "broken",  "replaced", "ordered",  "returned", "the",     "a",        "with",     "and",
    "for",     "on",       "in",       "of",       "to",      "new",      "old",      "black",
    "grey",    "white",    "silver",   "blue",
};
const char *const kBrands[] = {
    "Acme",     "Northwind", "Contoso", "Fabrikam", "Globex",    "Initech", "Umbrella", "Hooli",
    "Vandelay", "Tyrell",    "Wayne",   "Stark",    "Cyberdyne", "Soylent", "Wonka",    "Oceanic",
    "Massive",  "Dynamic",   "Zenith",  "Apex",     "Orbital",   "Quantum", "Pioneer",  "Summit",
};
const char *const kKinds[] = {
    "Laptop",          "Desktop PC", "Monitor", "Printer",   "Scanner", "Router",  "Switch",
    "Server",          "Tablet",     "Phone",   "Projector", "Camera",  "UPS",     "NAS",
    "Docking Station", "Keyboard",   "Mouse",   "Headset",   "Webcam",  "Speaker",
};
const char *const kSuffixes[] = {"Ltd",     "GmbH",     "Inc.",    "plc",    "& Co",
                                 "Systems", "Supplies", "Trading", "Direct", "Group"};

// One generator feeds all the helpers, so the output depends on the order of draws: adding or
// removing a single pick() shifts every value after it. main seeds it before the first draw.
QRandomGenerator rng;

// Uniform in 0 to n - 1. n must be positive.
int pick(int n)
{
    return int(rng.bounded(n));
}
// True for percent of the 100 equally likely draws: chance(3) holds for 0, 1 and 2. 0 never holds,
// 100 always does.
bool chance(int percent)
{
    return pick(100) < percent;
}

// N is deduced from the array, so a list can grow or shrink without a count to update, though any
// change of size alters what a given seed produces.
template <size_t N> QString any(const char *const (&list)[N])
{
    return QString::fromLatin1(list[pick(int(N))]);
}

// One text in six comes back in capitals, one in six in small letters, and the other four as
// given.
QString mixCase(QString s)
{
    switch (pick(6)) {
    case 0:
        return s.toUpper();
    case 1:
        return s.toLower();
    default:
        return s;
    }
}

QString words(int length, bool lineBreaks)
{
    QString s;
    // The loop stops at the first size of length or more, so the overshoot is at most 9
    // characters: a two-character line break and an 8-letter word, less one.
    s.reserve(length + 16);
    while (s.size() < length) {
        if (!s.isEmpty()) {
            // About 6 gaps in 100 become a line break, and a fifth of those are CR LF, so both
            // kinds of line ending occur.
            if (lineBreaks && chance(6))
                s += chance(20) ? QLatin1String("\r\n") : QLatin1String("\n");
            else
                s += QLatin1Char(' ');
        }
        s += any(kWords);
    }
    // The cut may fall inside a word, and trimming can leave the text shorter than length. A
    // length of 0 gives an empty text without any draw.
    return s.left(length).trimmed();
}

// Exactly length characters, no blank at either end.
QString textOfLength(const QString &start, int length)
{
    QString s = start;
    while (s.size() < length)
        s += QLatin1Char(' ') + any(kWords);
    // A start that is already too long is cut here as well: "Acme Laptop 250" at length 5 becomes
    // "Acme ", and the blank at its end then turns into X, giving "AcmeX".
    s.truncate(length);
    if (s.endsWith(QLatin1Char(' ')))
        s[s.size() - 1] = QLatin1Char('X');
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: zt_bench_generate OUT.zty N [SEED]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Text that is not a number reads as 0, and the file then holds the header alone.
    const long n = std::strtol(argv[2], nullptr, 10);
    rng.seed(argc > 3 ? quint32(std::strtoul(argv[3], nullptr, 10)) : 1u);

    QStringList categories;
    // The comparison is case-sensitive, so "LAPTOP" and "Laptop" count as two categories.
    while (categories.size() < 40) {
        QString c =
            mixCase(any(kKinds) + (chance(50) ? QString() : QLatin1Char(' ') + any(kWords)));
        if (!categories.contains(c))
            categories << c;
    }
    // Brands and suffixes alone make 240 pairs. The optional number from 10 to 99 and the changes
    // of case supply enough distinct names to reach 400.
    QStringList suppliers;
    while (suppliers.size() < 400) {
        QString s =
            mixCase(any(kBrands) + QLatin1Char(' ') + any(kSuffixes) +
                    (chance(50) ? QString() : QLatin1Char(' ') + QString::number(pick(90) + 10)));
        if (!suppliers.contains(s))
            suppliers << s;
    }

    platform::RecordFile file(out);
    if (!file.create() || !file.open()) {
        std::fprintf(stderr, "cannot create %s: %s\n", argv[1], qPrintable(file.error().text));
        return 1;
    }
    // Read from the clock once, so date and time belong to the same moment. The header therefore
    // differs between runs even with the same seed.
    const QDateTime started = QDateTime::currentDateTime();
    AssetRecord header =
        catalogue::headerRecord(dayNumber(started.date()), timeNumber(started.time()));
    // The header must be the first record, ahead of all assets.
    bool ok = file.append(header);

    const qint32 firstDay = dayNumber(QDate(2005, 1, 1));
    const qint32 lastDay = dayNumber(QDate(2025, 12, 31));
    for (long i = 0; ok && i < n; ++i) {
        AssetRecord r;
        const QString kind = any(kKinds);
        // Titles run from 5 to 60 characters, so short ones lose part of the brand, kind or
        // number.
        r.title = textOfLength(mixCase(any(kBrands) + QLatin1Char(' ') + kind + QLatin1Char(' ') +
                                       QString::number(pick(9000) + 100)),
                               5 + pick(56));
        r.category = categories.at(pick(int(categories.size())));
        r.supplier = chance(95) ? suppliers.at(pick(int(suppliers.size()))) : QString();
        r.location =
            chance(80)
                ? mixCase(QStringLiteral("Building %1 room %2").arg(pick(9) + 1).arg(pick(400)))
                : QString();
        // The first number is padded to seven digits, the second is not: 42 and 7 give
        // "SN0000042-7".
        r.serialNumber = chance(85) ? QStringLiteral("SN%1-%2")
                                          .arg(pick(1000000), 7, 10, QLatin1Char('0'))
                                          .arg(pick(100))
                                    : QString();
        r.contact = chance(50) ? any(kBrands) + QStringLiteral(" support") : QString();
        r.support = chance(40)
                        ? QStringLiteral("+1 555 %1").arg(pick(10000), 4, 10, QLatin1Char('0'))
                        : QString();
        r.value = chance(70) ? qint64(pick(500000)) : 0;
        r.email = chance(40) ? QStringLiteral("it%1@example.com").arg(pick(1000)) : QString();
        // Dates here are day numbers stored as decimal text, with an empty text for no date.
        // lastDay itself is never drawn.
        r.installDate =
            chance(70) ? QString::number(firstDay + pick(lastDay - firstDay)) : QString();
        r.phone = chance(30) ? QStringLiteral("555-%1").arg(pick(10000)) : QString();
        r.warranty = chance(50) ? QStringLiteral("%1 years").arg(pick(5) + 1) : QString();
        r.condition = chance(60) ? mixCase(any(kWords)) : QString();
        r.buyPrice = chance(75) ? qint64(pick(800000)) : 0;
        r.user = chance(50) ? QStringLiteral("User %1").arg(pick(300)) : QString();
        r.buyDate = chance(60) ? QString::number(firstDay + pick(lastDay - firstDay)) : QString();
        r.custom1 = chance(20) ? words(5 + pick(40), false) : QString();
        r.custom2 = chance(10) ? words(5 + pick(40), false) : QString();
        // Only the name is stored; no picture file is written.
        r.graphicFile = chance(8) ? QStringLiteral("pictures/asset%1.jpg").arg(i) : QString();
        r.notes = words(chance(30) ? 0 : pick(3001), true);
        r.peripherals = chance(40) ? words(pick(400), true) : QString();
        const qint32 created = firstDay + pick(lastDay - firstDay);
        r.createdDate = created;
        // Starts at 1, so a time is never 0.
        r.createdTime = 1 + pick(8640000);
        r.changedDate = created + pick(100);
        r.changedTime = 1 + pick(8640000);
        // Called after the text fields are filled and before the copy below, which takes the keys
        // over; nothing rebuilds them afterwards.
        catalogue::buildKeys(r);

        // About one asset in ten carries the replaced version a save leaves behind.
        if (chance(10)) {
            // Shares title and keys with the current version but is marked deleted, has another
            // location and a change date equal to the creation date. It is appended first, so it
            // precedes the current version in storage order.
            AssetRecord old = r;
            old.deleted = 1;
            old.location = mixCase(QStringLiteral("Store %1").arg(pick(20)));
            old.changedDate = created;
            ok = file.append(old);
        }
        // About 3 assets in 100 have no live version at all, so N = 1000 leaves roughly 970 live.
        r.deleted = chance(3) ? 1 : 0;
        ok = ok && file.append(r);
    }
    // Unlike the call made for each asset, this buildKeys works on the whole file, once, after the
    // last append. The chain stops at the first failure.
    ok = ok && file.flush() && file.buildKeys() && file.close();
    if (!ok) {
        std::fprintf(stderr, "writing %s failed: %s\n", argv[1], qPrintable(file.error().text));
        return 1;
    }
    return 0;
}

#pragma once

#include "catalogue/assetrecord.h"
#include "platform/recordfile/errorstate.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// The keys declared on a catalogue file, in declaration order.
enum class Key {
    Created,
    BuyPrice,
    BuyDate,
    Delete,
    NeverBuilt,
    GivenTo,
    DateGiven,
    NeverBuiltToo,
    Title,
    Supplier,
    Location,
    SerialNumber,
    InstallDate,
    Category,
    User,
    Custom2,
    Support,
    Warranty,
    Phone,
    Email,
    Custom1,
    Condition,
    Contact,
    Value
};

/// How open() takes the file.
enum class OpenMode {
    Standard, ///< read and write; other processes may read but not write (they get 32)
    ReadOnly, ///< read only, no lock taken; every write fails with 5
    /// read only, from a private copy taken at the open in short reads, so that a writer never
    /// waits on the reader for long and what it saves meanwhile is not seen
    Snapshot
};

/// When open() looks for damaged pages (once per state of the file in a process).
enum class PageCheck {
    First, ///< before open() returns
    /// on a second connection while the caller reads; every write and every key walk waits for
    /// it first and fails with what it found, and so does pagesSound()
    Beside
};

/// A catalogue file (.zty) on SQLite. Every operation returns true on success and leaves its
/// outcome in error() (a view's in its file's). Positions are never reused within a file.
/// A second RecordFile of this process opening the same file shares its lock instead of
/// getting 32.
class RecordFile final {
public:
    RecordFile();
    explicit RecordFile(const QString &name);
    ~RecordFile();
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    void setName(const QString &name);
    QString name() const;

    /// Creates an empty catalogue under name(), replacing any file of that name (32 while that
    /// one is open here or elsewhere). Leaves it closed.
    bool create();
    /// Like create(), for a file that must not show under its name before it is complete: the
    /// catalogue is made under a side name and left open there (standard mode); install()
    /// moves it over name(), while close() without it throws it away.
    bool createAside();
    /// Closes the file made by createAside() and moves it over name(), replacing what was
    /// there; 32 when name() was opened here or elsewhere meanwhile (the new file then goes).
    bool install();
    /// Opens the file: 2 missing, 32 locked, 46 keys damaged, 47 not a catalogue (or a name
    /// files are built under before they are moved into place), 52 already open (it stays
    /// open), 90 for a folder, a FIFO or a device (refused before anything reads them).
    /// With PageCheck::Beside (standard mode only) the damage open() would refuse with 46 or 90
    /// is told by pagesSound(), or by the first write or key walk, instead.
    bool open(OpenMode mode = OpenMode::Standard, PageCheck check = PageCheck::First);
    /// Waits for the page check of the open, if it still runs: false with 46 (damage that a
    /// rebuild of the keys mends) or 90 (the engine's "malformed") when the file is damaged;
    /// error() is left as it was when it is sound.
    bool pagesSound();
    /// Closes the file; an unflushed batch is written first, an open transaction rolled back.
    bool close();
    bool isOpen() const;
    /// Whether the file at path is held as an open catalogue, by this process or another.
    static bool isHeld(const QString &path);
    /// Copies the closed file byte for byte to target, replacing target; 52 while this process
    /// has the file open.
    bool copyTo(const QString &target);

    /// Adds a record (texts fitted first); position() then names it.
    bool add(catalogue::AssetRecord &record);
    /// Fetches the record at position (33 if there is none); it becomes the current record.
    bool fetch(qint64 position, catalogue::AssetRecord &record);
    /// Rewrites the current record (the one last added, fetched or read by a walk); texts are
    /// fitted on the way.
    bool put(const catalogue::AssetRecord &record);
    /// Deletes the current record.
    bool remove();
    /// Deletes the records at positions, one after another in the transaction that is open;
    /// progress(n) is told now and then how many are gone. A position with no record is
    /// passed over. Stops at the first failure.
    bool purge(const std::vector<qint64> &positions,
               const std::function<void(qsizetype)> &progress = {});
    /// Position of the current record.
    qint64 position() const;

    /// What a storage-order walk reads: every column, or only what a list of entries needs
    /// (deleted, title, category, supplier and the two sort texts; the rest of the record is
    /// left as it was), or that with only the sort text of one order.
    enum class Columns { All, Listing, ListingByTitle, ListingBySupplier };

    /// Storage-order walk: setStart() then next() until it fails with 33. Records may be
    /// removed, rewritten and added during the walk. A record that cannot be read ends it with
    /// another code (90 for a damaged page).
    bool setStart(Columns columns = Columns::All);
    bool next(catalogue::AssetRecord &record);

    /// A row of a list walk as it is stored: UTF-8 texts not yet cut to their widths, valid
    /// until the next step. sortKey is the sort text of the order the walk was started for.
    struct ListingRow {
        quint8 deleted = 0;
        QByteArrayView title, category, supplier, sortKey;
    };
    /// next() of a walk started with ListingByTitle or ListingByStars, leaving the texts as
    /// they are stored, so that a long list decodes only what it keeps.
    bool nextListing(ListingRow &row);
    /// A stored text as a record holds it: decoded and cut to width characters. text's
    /// buffer is reused when it is its own.
    static void decodeText(QByteArrayView stored, int width, QString &text);
    /// Whether the stored text, cut to width characters, is blank.
    static bool isBlankText(QByteArrayView stored, int width);

    /// Number of records, or -1 on failure.
    qint64 records();

    /// Transactions: begin waits at most waitSeconds for the write lock.
    bool begin(int waitSeconds = 1);
    [[nodiscard]] bool commit();
    bool rollback();
    /// Rolls back what a failed step left open, keeping error() as the failure left it, so
    /// that it can still be told.
    void abandon();
    bool inTransaction() const;

    /// Bulk loading: append() skips the keys until buildKeys() rebuilds them all. Appends are
    /// batched like stream() until flush(), buildKeys() or close().
    bool append(catalogue::AssetRecord &record);
    /// Rebuilds every key; works on a closed file too (for the answer to 46), leaving it closed.
    bool buildKeys();
    /// Buffered batch writing: writes are grouped until flush().
    bool stream();
    bool flush();

    /// Engine options: "Recover=10" (wait up to 10 s for a stale lock at the next open),
    /// "QUICKSCAN=on" / "QUICKSCAN=off".
    bool sendOption(const QString &option);

    const ErrorState &error() const;

    /// A walk in the order of one key, leaving out what filter rejects. The file must be open.
    /// Optional keys leave out records whose key columns are all blank or zero. Texts of the
    /// "no case" keys compare with letter case folded (in all of Unicode), then by character
    /// code; ties go in storage order. The order is fixed when the walk starts; a record
    /// removed meanwhile is skipped.
    class View final {
    public:
        using Filter = std::function<bool(const catalogue::AssetRecord &)>;
        View(RecordFile &file, Key key, Filter filter = {});
        ~View();
        View(const View &) = delete;
        View &operator=(const View &) = delete;

        bool open();
        bool setStart();
        /// Next record passing the filter, which becomes the file's current record; fails with
        /// 33 at the end.
        bool next(catalogue::AssetRecord &record);
        qint64 position() const;
        /// Number of records the walk reads, before the filter (for a walk's progress); -1 on
        /// failure.
        qint64 records();
        void close();

    private:
        friend class RecordFile;
        struct Impl;
        std::unique_ptr<Impl> d;
    };

private:
    bool stepWalk();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace platform

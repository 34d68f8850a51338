#pragma once

#include "catalogue/assetrecord.h"
#include "platform/recordfile/errorstate.h"

#include <QString>

#include <functional>
#include <memory>

namespace platform {

/// The keys declared on a catalogue file, in declaration order.
enum class Key {
    Created, Field14, Field16, Delete, Stars, GivenTo, DateGiven, StarsKey, TitleKeyKey,
    ArtistKeyKey, Location, Media, CopyDate, Category, LentTo, Custom2, Length, Producer,
    Engineer, Label, Custom1, Condition, Rating, Value
};

/// A catalogue file (.zty) on SQLite. Every operation returns true on success and leaves its
/// outcome in error() and in lastError(). Positions are never reused within a file.
class RecordFile final {
public:
    RecordFile();
    explicit RecordFile(const QString &name);
    ~RecordFile();
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    void setName(const QString &name);
    QString name() const;

    /// Creates an empty catalogue under name(), replacing any file of that name. Leaves it closed.
    bool create();
    /// Opens for reading and writing; other processes may read but not write (32 otherwise).
    bool open();
    bool close();
    bool isOpen() const;
    /// Copies the closed file byte for byte to target.
    bool copyTo(const QString &target);

    /// Adds a record (texts fitted first); position() then names it.
    bool add(catalogue::AssetRecord &record);
    /// Fetches the record at position; it becomes the record last fetched.
    bool fetch(qint64 position, catalogue::AssetRecord &record);
    /// Rewrites the record last fetched or added.
    bool put(const catalogue::AssetRecord &record);
    /// Deletes the record last fetched or added.
    bool remove();
    /// Position of the record last added or fetched.
    qint64 position() const;

    /// Storage-order walk: setStart() then next() until it fails with 33.
    bool setStart();
    bool next(catalogue::AssetRecord &record);

    /// Number of records, or -1 on failure.
    qint64 records();

    /// Transactions: begin waits at most waitSeconds for the write lock.
    bool begin(int waitSeconds = 1);
    bool commit();
    bool rollback();
    bool inTransaction() const;

    /// Bulk loading: append() skips the keys until buildKeys() rebuilds them all.
    bool append(catalogue::AssetRecord &record);
    bool buildKeys();
    /// Buffered batch writing: writes are grouped until flush().
    bool stream();
    bool flush();

    /// Engine options: "Recover=10" (wait up to 10 s for a stale lock at the next open),
    /// "QUICKSCAN=on" / "QUICKSCAN=off".
    bool sendOption(const QString &option);

    const ErrorState &error() const;

    /// A walk in the order of one key, leaving out what filter rejects. The file must be open.
    class View final {
    public:
        using Filter = std::function<bool(const catalogue::AssetRecord &)>;
        View(RecordFile &file, Key key, Filter filter = {});
        ~View();
        View(const View &) = delete;
        View &operator=(const View &) = delete;

        bool open();
        bool setStart();
        /// Next record passing the filter; fails with 33 at the end.
        bool next(catalogue::AssetRecord &record);
        qint64 position() const;
        void close();

    private:
        struct Impl;
        std::unique_ptr<Impl> d;
    };

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace platform

// The catalogue file on disk: its header read before SQLite opens it, the locks, the side
// files a build leaves, and the byte copy of Save As.
#include "platform/recordfile/recordfilesql.h"

namespace platform::recordfile {

QByteArray encodedPath(const QString &name)
{
    return QFile::encodeName(name);
}

// Returns 0 for a catalogue, -1 for a file that is something else, and a positive errno when it
// cannot be read, so callers can tell the cases apart by sign.
int headerCheck(const QByteArray &path)
{
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang here.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno;
    unsigned char h[100];
    ssize_t got = 0;
    while (got < ssize_t(sizeof h)) {
        const ssize_t n = ::read(fd, h + got, sizeof h - size_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            return e;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    // The 16 bytes compared include the terminating zero of the string. An empty or shorter file
    // ends the loop early and gives -1.
    if (got < ssize_t(sizeof h) || std::memcmp(h, "SQLite format 3", 16) != 0)
        return -1;
    auto bigEndian = [&h](int at) {
        // Widened to unsigned before shifting, so a high top byte never shifts into a sign bit.
        // Bytes 0, 0, 1, 2 give 258.
        return qint32(quint32(h[at]) << 24 | quint32(h[at + 1]) << 16 | quint32(h[at + 2]) << 8 |
                      quint32(h[at + 3]));
    };
    const qint32 version = bigEndian(60);
    if (bigEndian(68) != kApplicationId || version < 1 || version > kFormatVersion)
        return -1;
    return 0;
}

// Keyed by device and inode, not by name, so two paths to one file share one entry and its user
// count.
std::map<std::pair<dev_t, ino_t>, HeldLock> &heldLocks()
{
    static std::map<std::pair<dev_t, ino_t>, HeldLock> locks;
    return locks;
}

bool heldHere(const QByteArray &path)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return false;
    return heldLocks().count({st.st_dev, st.st_ino}) != 0;
}

// flock belongs to the open file, not the process, so a lock held here through another descriptor
// also counts. A lock won by the probe goes with the close.
bool lockedElsewhere(const QByteArray &path)
{
    // Not blocking: the name may be a FIFO.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    bool locked = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        locked = errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

// A rename survives a power cut only once its folder is synced. Failures are ignored, as the file
// is already in place.
void syncFolder(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // "a/b" gives "a", "/b" gives "/" and "b" gives ".".
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : path.left(slash);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void removeSideFiles(const QByteArray &path)
{
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        ::unlink((path + suffix).constData());
}

bool isSideName(const QString &name)
{
    return name.endsWith(QLatin1String(kNewSuffix)) || name.endsWith(QLatin1String(kRebuildSuffix));
}

// Takes the final name and adds the suffix itself.
void removeNewFile(const QByteArray &path)
{
    const QByteArray side = path + kNewSuffix;
    ::unlink(side.constData());
    removeSideFiles(side);
}

int copyBytes(int in, int out)
{
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return 0;
        // A write may take less than asked: with n 1000 and 600 written, the next starts at 600
        // for 400.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer.data() + done, size_t(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            done += w;
        }
    }
}

CopyReadLock::CopyReadLock(const QByteArray &path)
{
    if (headerCheck(path) != 0 ||
        sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        return;
    sqlite3_busy_timeout(m_db, kDefaultWaitMs);
    sqlite3_exec(m_db, "PRAGMA query_only = ON", nullptr, nullptr, nullptr);
    // BEGIN alone locks nothing; the SELECT below takes the read lock.
    sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr);
    const int rc =
        sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    m_busy = (rc & 0xff) == SQLITE_BUSY;
    m_open = !m_busy;
}

CopyReadLock::~CopyReadLock()
{
    release();
    sqlite3_close_v2(m_db);
}

// Runs again from the destructor, where the cleared flag makes it do nothing.
void CopyReadLock::release()
{
    if (std::exchange(m_open, false))
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
}

} // namespace platform::recordfile

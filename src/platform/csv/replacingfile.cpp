/*
 * Writes a new version of a file beside the old one and swaps it in with a rename. The calls must
 * run open(), writes through file(), then commit(); open() fixes the resolved target and the
 * temporary file that the rest work on. The descriptor in m_fd belongs to the class and is only
 * lent to the QFile, so commit() and discard() close it themselves. A failed commit() and a
 * destructor without a successful one both end in discard(), which removes any named temporary
 * file.
 */
#include "platform/csv/replacingfile.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

ErrorState failed(int e)
{
    // errnoError() would turn ENOENT into code 90, so a missing folder or file gets its own code 2
    // here.
    return e == ENOENT ? codeError(Error::NotFound) : errnoError(e);
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // "a.csv" gives ".", "/a.csv" gives "/", and "/x/a.csv" gives "/x".
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// A free name beside target for the temporary file, taken by linking fd's file to it.
bool linkBeside(int fd, const QByteArray &target, QByteArray &name)
{
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    for (int tries = 0; tries < 100; ++tries) {
        name = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // The /proc entry is a symbolic link to the open file, so it has to be followed. linkat()
        // does not overwrite, which is why a taken name shows up as EEXIST and another is tried.
        if (::linkat(AT_FDCWD, proc.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) ==
            0)
            return true;
        if (errno != EEXIST)
            break;
    }
    name.clear();
    return false;
}

} // namespace

ReplacingFile::ReplacingFile(const QString &target) : m_target(QFile::encodeName(target)) {}

ReplacingFile::~ReplacingFile()
{
    if (!m_committed)
        discard();
}

ErrorState ReplacingFile::open()
{
    struct stat st;
    if (::stat(m_target.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return notRegularFile(S_ISDIR(st.st_mode));
        char resolved[PATH_MAX];
        // Renaming over a symbolic link would replace the link itself, so the name it leads to is
        // used from here on.
        if (::realpath(m_target.constData(), resolved))
            m_target = resolved;
    } else if (errno != ENOENT) {
        return failed(errno);
    }
    // Fills st for the resolved name; its mode is copied to the new file below.
    const bool replacing = ::stat(m_target.constData(), &st) == 0;
    const QByteArray folder = folderOf(m_target);
    m_fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (m_fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // No unnamed files here: a named one, which a kill leaves behind under its odd name.
        QByteArray name = m_target + ".XXXXXX";
        m_fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (m_fd >= 0) {
            m_temporary = name;
            // The mask can only be read by setting it, so it is put back at once. mkostemp() makes
            // the file 0600; with a mask of 022 it becomes 0644.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            ::fchmod(m_fd, 0666 & ~mask);
        }
    }
    if (m_fd < 0)
        return failed(errno);
    // The new file keeps the permissions of the one it replaces.
    if (replacing)
        ::fchmod(m_fd, st.st_mode & 07777);
    if (!m_file.open(m_fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        const ErrorState e = failed(EIO);
        discard();
        return e;
    }
    return {};
}

ErrorState ReplacingFile::commit()
{
    ErrorState e;
    if (m_fd < 0)
        return codeError(Error::NotOpen);
    // The order matters: QFile's buffer goes to the system, then to the disk, and only then does
    // the file take the target's name. Renamed earlier, a crash could leave an incomplete file
    // there.
    if (!m_file.flush())
        e = systemError(int(m_file.error()), m_file.errorString());
    else if (::fsync(m_fd) != 0)
        e = failed(errno);
    else if (m_temporary.isEmpty() && !linkBeside(m_fd, m_target, m_temporary))
        e = failed(errno);
    else if (::rename(m_temporary.constData(), m_target.constData()) != 0)
        e = failed(errno);
    if (!e.ok()) {
        discard();
        return e;
    }
    m_temporary.clear();
    m_committed = true;
    m_file.close();
    ::close(m_fd);
    // A second commit() now answers NotOpen.
    m_fd = -1;
    // The rename lasts through a crash of the machine.
    const int dir = ::open(folderOf(m_target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is not reported, since the target has already been replaced.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

void ReplacingFile::discard()
{
    // QFile may still write its buffer while closing, so this comes before the descriptor is
    // closed.
    m_file.close();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}

} // namespace platform

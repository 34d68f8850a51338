/*
 * Opens regular files for Qt through POSIX calls and turns failures into ErrorState values. The
 * path is checked before opening and the descriptor again afterwards; only then does the QFile
 * take it over.
 */
#include "platform/csv/csvdevice.h"

#include <QFile>
#include <QFileDevice>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// Devices that are not files have no error code, so theirs stays 0.
ErrorState deviceError(const QIODevice *device)
{
    int code = 0;
    if (auto file = qobject_cast<const QFileDevice *>(device))
        code = int(file->error());
    QString text = device->errorString();
    if (text.isEmpty())
        text = QStringLiteral("Unknown error");
    return systemError(code, text);
}

ErrorState openFile(QFile &file, QIODevice::OpenMode mode)
{
    const bool writing = mode & QIODevice::WriteOnly;
    const QByteArray path = QFile::encodeName(file.fileName());
    auto failed = [](int e) { return e == ENOENT ? codeError(Error::NotFound) : errnoError(e); };
    struct stat st;
    if (::stat(path.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return notRegularFile(S_ISDIR(st.st_mode));
    } else if (!writing || errno != ENOENT) {
        // When writing, a missing file is no error, since O_CREAT makes it.
        return failed(errno);
    }
    // Not blocking, and looked at once more: the name may have become a FIFO meanwhile.
    const int flags = (writing ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY) | O_CLOEXEC | O_NONBLOCK;
    const int fd = ::open(path.constData(), flags, 0666);
    if (fd < 0)
        return failed(errno);
    if (::fstat(fd, &st) != 0) {
        // Saved first, because close may overwrite errno.
        const int e = errno;
        ::close(fd);
        return failed(e);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return notRegularFile(S_ISDIR(st.st_mode));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // O_TRUNC has already emptied the file, so Truncate is masked out. On success the QFile owns
    // the descriptor; on failure it is closed here.
    if (!file.open(fd, mode & ~QIODevice::Truncate, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ErrorState e = codeError(Error::SystemError);
        e.systemCode = int(file.error());
        e.systemText = file.errorString();
        return e;
    }
    return {};
}

} // namespace platform

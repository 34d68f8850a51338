#include "platform/report/pdftarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace report {

namespace {

// The name QSaveFile gives its temporary file: the target's and six letters or digits.
bool isTemporaryName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^.+\\.pdf\\.[A-Za-z0-9]{6}$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

// Unlinks path when it is a regular file with content that nobody locks, and still the file
// that was looked at. An empty one may be a run's that has not locked it yet.
void removeIfUnheld(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return;
    struct stat held, now;
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_size > 0 &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.constData(), &now) == 0 &&
        now.st_dev == held.st_dev && now.st_ino == held.st_ino)
        ::unlink(path.constData());
    ::close(fd);
}

} // namespace

void removeLeftoverTemporaries(const QString &target)
{
    const QDir folder = QFileInfo(target).absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names)
        if (isTemporaryName(name))
            removeIfUnheld(QFile::encodeName(folder.filePath(name)));
}

void lockTemporary(QSaveFile &file)
{
    const int fd = file.handle();
    if (fd >= 0)
        ::flock(fd, LOCK_EX | LOCK_NB);
}

bool flushWhole(QSaveFile &file)
{
    if (file.flush())
        return file.error() == QFileDevice::NoError;
    file.flush(); // the write of the rest fails with the reason
    return false;
}

} // namespace report

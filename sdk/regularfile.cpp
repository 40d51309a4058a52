#include "sdk/regularfile.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

namespace {

int notRegularError(mode_t mode)
{
    return S_ISDIR(mode) ? EISDIR : EINVAL;
}

}  // namespace

int openDescriptor(const QByteArray &path)
{
    if (path.isEmpty()) {
        errno = ENOENT;
        return -1;
    }
    // Looked at before the open, so that no device is ever opened (an open alone may
    // act on one); and again after it, as the path may have been replaced in between.
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return -1;
    if (!S_ISREG(st.st_mode)) {
        errno = notRegularError(st.st_mode);
        return -1;
    }
    // O_NONBLOCK: a FIFO put in place meanwhile is opened at once instead of waiting
    // for a writer; the check below then refuses it.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int flags = 0;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (flags = ::fcntl(fd, F_GETFL)) < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = S_ISREG(st.st_mode) ? errno : notRegularError(st.st_mode);
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

int open(QFile *file, const QString &path, QIODevice::OpenMode mode)
{
    if (file->isOpen())
        file->close();
    const int fd = openDescriptor(QFile::encodeName(path));
    if (fd < 0)
        return errno ? errno : EIO;
    if (!file->open(fd, mode | QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return EIO;
    }
    return 0;
}

QString reasonText(int error)
{
    switch (error) {
    case EISDIR: return QCoreApplication::translate("CTavrixXML", "it is a folder");
    case EINVAL: return QCoreApplication::translate("CTavrixXML", "it is no regular file");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

}  // namespace RegularFile

/*
 * Hands out plug numbers from a counter file in the emulator folder. next() opens or creates the
 * file, takes an exclusive flock and reads the last number. It then passes over zero and every
 * number the caller reports as taken, and writes the result back before the descriptor, and with
 * it the lock, is closed. tag() joins a port tag and a plug number into a socket tag.
 */
#include "emuplug.h"

#include "sdk/deviceport.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Closes the descriptor (and with it the lock) on every way out.
struct Fd
{
    int fd;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

quint32 EmuPlug::next(const QString &dir, const std::function<bool(quint32)> &taken)
{
    QDir().mkpath(dir);
    const QByteArray path = QFile::encodeName(QDir(dir).absoluteFilePath(QLatin1String(kCounterFileName)));
    Fd file {::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644)};
    if (file.fd < 0)
        return 0;
    int rc;
    // A signal that interrupts the wait for the lock retries it; any other failure gives 0.
    do
        rc = ::flock(file.fd, LOCK_EX);
    while (rc != 0 && errno == EINTR);
    if (rc != 0)
        return 0;

    char text[32] = {};
    const ssize_t n = ::pread(file.fd, text, sizeof(text) - 1, 0);
    // An empty or new file counts as 0, so the first number is 1; strtoul stops at the newline
    // written below.
    quint32 last = n > 0 ? quint32(std::strtoul(text, nullptr, 10)) : 0;
    quint32 number = last + 1;
    // Zero is skipped so that a counter wrapping past the largest quint32 never returns the
    // failure value.
    while (number == 0 || taken(number))
        ++number;

    const QByteArray written = QByteArray::number(number) + '\n';
    // Truncating first leaves only the new number in the file, even where the old text was longer.
    if (::ftruncate(file.fd, 0) != 0
        || ::pwrite(file.fd, written.constData(), size_t(written.size()), 0) != written.size())
        return 0;
    return number;
}

QString EmuPlug::tag(const QString &portTag, quint32 n)
{
    const QString suffix = DevicePort::plugSuffix(n);
    // An empty port tag gives the suffix alone, with no leading dash.
    return portTag.isEmpty() ? suffix : portTag + QLatin1Char('-') + suffix;
}

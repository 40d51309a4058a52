/*
 * Emulates a USB bootloader, and in chip mode a chip that only reports a finished flash, as a Unix
 * SOCK_SEQPACKET socket whose file name carries a vendor id, a product id and a numbered tag in
 * m_dir. start() picks a plug number, binds the socket and may delay listen() so clients see a
 * socket that refuses connections. Accepted connections feed fixed-size reports to handle(), which
 * assembles an image from start, data and finish commands and checks it against a checksum.
 * Counters, captured data and signals record what clients did, and flags such as m_silent,
 * m_failStarts and m_failSessions inject failures.
 */
#include "emubootloader.h"

#include "emudevice.h"
#include "emuplug.h"
#include "sdk/bootloaderprotocol.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace BootloaderProtocol;

namespace {

constexpr uint16_t kVid = 0x1209;
constexpr uint16_t kPid = 0x000E;
constexpr uint16_t kChipPid = 0x000F;
constexpr uint8_t kChipFlashed = 0x50;
// Every request and reply is exactly this many bytes; any packet of another length is ignored.
constexpr int kReportSize = 64;
constexpr unsigned char kStatusFailed = 1;

// Reads bytes 6..9 as a big-endian 32-bit value; bytes 00 00 01 00 give 256.
uint32_t word(const unsigned char *report)
{
    return (uint32_t(report[6]) << 24) | (uint32_t(report[7]) << 16) | (uint32_t(report[8]) << 8) | report[9];
}

}  // namespace

EmuBootloader::EmuBootloader(const QString &dir, const QString &tag, QObject *parent)
    : QObject(parent), m_dir(dir), m_tag(tag)
{ }

EmuBootloader::~EmuBootloader()
{
    stop();
}

// Ignored while listening; clearing m_plug makes the next start() or socketPath() pick a number
// for the new tag.
void EmuBootloader::setTag(const QString &tag)
{
    if (m_listenFd < 0) {
        m_tag = tag;
        m_plug = 0;  // a number of the new port's own
        m_plugUsed = false;
    }
}

// Copies tag and plug number so this instance binds the same socket file; clearing m_plugUsed lets
// start() reuse that number instead of taking a fresh one.
void EmuBootloader::takePathOf(const EmuBootloader &other)
{
    if (m_listenFd >= 0)
        return;
    m_tag = other.m_tag;
    m_plug = other.m_plug;
    m_plugUsed = false;
}

// Writes m_plug from a const method. The predicate tells EmuPlug::next whether a candidate
// number's socket file already exists; a result of 0 means failure.
bool EmuBootloader::takePlugNumber() const
{
    m_plug = EmuPlug::next(m_dir, [this](quint32 n) {
        return QFile::exists(QDir(m_dir).absoluteFilePath(
            EmuDevice::socketFileName(kVid, m_chipMode ? kChipPid : kPid, EmuPlug::tag(m_tag, n))));
    });
    return m_plug != 0;
}

// The path depends on m_chipMode, so changing mode changes the file that is bound and unlinked.
QString EmuBootloader::socketPath() const
{
    if (m_plug == 0)
        takePlugNumber();
    return QDir(m_dir).absoluteFilePath(
        EmuDevice::socketFileName(kVid, m_chipMode ? kChipPid : kPid, EmuPlug::tag(m_tag, m_plug)));
}

bool EmuBootloader::start(QString *error)
{
    if (m_listenFd >= 0)
        return true;
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // A number already bound once is not reused, so start() after stop() gets a new path unless
    // takePathOf() was called.
    if ((m_plug == 0 || m_plugUsed) && !takePlugNumber())
        return fail(QStringLiteral("cannot number the plug in %1").arg(m_dir));
    const QByteArray path = QFile::encodeName(socketPath());
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    // sun_path needs room for the terminating NUL, which the zeroed addr supplies.
    if (path.size() >= int(sizeof(addr.sun_path)))
        return fail(QStringLiteral("socket path too long: %1").arg(socketPath()));
    std::memcpy(addr.sun_path, path.constData(), static_cast<size_t>(path.size()));
    QDir().mkpath(m_dir);
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    ::unlink(path.constData());
    // The old file is unlinked first so bind does not fail on a leftover socket; the number counts
    // as used even if bind then fails.
    m_plugUsed = true;
    // Bound but not yet listening, the socket is there and refuses connections.
    const bool listenNow = m_listenDelayMs <= 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0 || (listenNow && ::listen(fd, 8) != 0)) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return fail(why);
    }
    m_listenFd = fd;
    m_listenNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listenNotifier, &QSocketNotifier::activated, this, &EmuBootloader::onNewConnection);
    if (!listenNow) {
        // The fd check skips listen() when stop() ran before the timer fired.
        QTimer::singleShot(m_listenDelayMs, this, [this, fd] {
            if (m_listenFd == fd)
                ::listen(fd, 8);
        });
    }
    return true;
}

void EmuBootloader::stop()
{
    // Keys are copied because closeConnection() removes entries from m_connections.
    const QList<int> fds = m_connections.keys();
    for (const int fd : fds)
        closeConnection(fd);
    if (m_listenFd < 0)
        return;
    ::unlink(QFile::encodeName(socketPath()).constData());
    delete m_listenNotifier;
    m_listenNotifier = nullptr;
    ::close(m_listenFd);
    m_listenFd = -1;
}

void EmuBootloader::onNewConnection()
{
    // Accepts until accept4 fails, normally with EAGAIN on the nonblocking socket, so one
    // notification drains every pending connection.
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this, fd] { onReadable(fd); });
        m_connections.insert(fd, notifier);
    }
}

void EmuBootloader::closeConnection(int fd)
{
    // An fd no longer in the map is ignored, so a second call does nothing.
    QSocketNotifier *notifier = m_connections.take(fd);
    if (!notifier)
        return;
    notifier->setEnabled(false);
    // Disabled and deleted later because this can run from inside the notifier's own activated
    // signal.
    notifier->deleteLater();
    ::close(fd);
}

void EmuBootloader::onReadable(int fd)
{
    unsigned char buffer[kReportSize + 1];
    while (m_connections.contains(fd)) {
        // With MSG_TRUNC recv returns the full packet length, and the buffer has one spare byte,
        // so a 65-byte packet yields 65 and is dropped instead of being cut to 64.
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), MSG_TRUNC);
        if (n == 0) {
            closeConnection(fd);
            return;
        }
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                closeConnection(fd);
            return;
        }
        if (n == kReportSize)
            handle(fd, buffer);
    }
}

// Echoes the command plus kAnswerOffset and bytes 2..3, the packet number for data, with the
// status in byte 6; m_silent suppresses every reply.
void EmuBootloader::answer(int fd, const unsigned char *request, unsigned char status)
{
    if (m_silent)
        return;
    unsigned char reply[kReportSize] = {};
    reply[0] = kReportId;
    reply[1] = static_cast<unsigned char>(request[1] + kAnswerOffset);
    reply[2] = request[2];
    reply[3] = request[3];
    reply[6] = status;
    ::send(fd, reply, sizeof(reply), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void EmuBootloader::handle(int fd, const unsigned char *report)
{
    if (report[0] != kReportId)
        return;
    // In chip mode only kChipFlashed counts; the version is bytes 6..9 cut at the first NUL, so
    // "1.2" followed by a NUL gives "1.2".
    if (m_chipMode) {
        if (report[1] == kChipFlashed) {
            ++m_sessionsStarted;
            ++m_sessionsFlashed;
            m_chipVersion = QByteArray(reinterpret_cast<const char *>(report + 6), 4);
            m_chipVersion.truncate(int(qstrnlen(m_chipVersion.constData(), 4)));
            Q_EMIT sigFlashed();
        }
        return;
    }
    switch (report[1]) {
    case kStart:
        ++m_sessionsStarted;
        m_image.clear();
        m_expectedSize = int(word(report));
        m_isDongle = report[2];
        m_nextPacket = 0;
        // An injected failure sets m_expectedSize to -1 so later data packets are rejected.
        if (m_failStarts > 0) {
            --m_failStarts;
            m_expectedSize = -1;
            answer(fd, report, kStatusFailed);
            break;
        }
        answer(fd, report, kStatusOk);
        break;
    case kData: {
        const int number = (report[2] << 8) | report[3];
        const int length = report[5];
        // Packet numbers wrap at 16 bits, so packet 65536 is expected as 0; a rejected packet does
        // not advance m_nextPacket, so the sender can resend the same number.
        const bool fits = m_expectedSize >= 0 && number == (m_nextPacket & 0xFFFF) && length >= 1
            && length <= kPayloadSize && m_image.size() + length <= m_expectedSize;
        if (fits) {
            m_image.append(reinterpret_cast<const char *>(report + 6), length);
            ++m_nextPacket;
        }
        answer(fd, report, fits ? kStatusOk : kStatusFailed);
        break;
    }
    case kModel: {
        ++m_modelQueries;
        // Queries are counted even when no reply is sent; the reply carries the name length in
        // byte 7 and the name from kModelNameOffset.
        const QByteArray name = m_model.toUtf8().left(kMaxModelNameLength);
        if (!m_answersModel || m_silent || name.isEmpty())
            break;
        unsigned char reply[kReportSize] = {};
        reply[0] = kReportId;
        reply[1] = static_cast<unsigned char>(kModel + kAnswerOffset);
        reply[6] = kStatusOk;
        reply[7] = static_cast<unsigned char>(name.size());
        std::memcpy(reply + kModelNameOffset, name.constData(), static_cast<size_t>(name.size()));
        if (m_modelAnswerDelayMs > 0) {
            // The reply is copied because the stack array is gone when the timer fires, and it is
            // sent only if the connection is still open.
            const QByteArray late(reinterpret_cast<const char *>(reply), sizeof(reply));
            QTimer::singleShot(m_modelAnswerDelayMs, this, [this, fd, late] {
                if (m_connections.contains(fd))
                    ::send(fd, late.constData(), size_t(late.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
            });
            break;
        }
        ::send(fd, reply, sizeof(reply), MSG_NOSIGNAL | MSG_DONTWAIT);
        break;
    }
    case kFinish: {
        // The size must match exactly as well as the checksum; m_failSessions turns an otherwise
        // good session into a failure.
        bool ok = m_image.size() == m_expectedSize && word(report) == checksum(m_image);
        if (ok && m_failSessions > 0) {
            --m_failSessions;
            ok = false;
        }
        if (ok) {
            m_flashed = m_image;
            m_flashedIsDongle = m_isDongle;
            ++m_sessionsFlashed;
        }
        // Ends the session so data arriving after finish is rejected until the next start.
        m_expectedSize = -1;
        answer(fd, report, ok ? kStatusOk : kStatusFailed);
        if (ok)
            Q_EMIT sigFlashed();
        break;
    }
    default: break;
    }
}

/*
 * Makes a folder for each instance and tries to mount a 512 KiB tmpfs on it. whileFull() fills
 * that file system with a filler file around the action, or without the mount runs the action
 * under a zero file-size limit. The destructor detaches the mount and removes the folder.
 */
#include "support/fullvolume.h"
#include "support/storefixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {
int g_made = 0;
}

FullVolume::FullVolume()
{
    // The process id and the counter keep folders apart between parallel runs and between
    // instances.
    m_path = QDir::tempPath() + QStringLiteral("/fullvolume-%1-%2").arg(getpid()).arg(++g_made);
    QDir().mkpath(m_path);
    const QByteArray local = QFile::encodeName(m_path);
    m_mounted = ::mount("tmpfs", local.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=512k,mode=0755") == 0;
    if (!m_mounted)
        m_whyNot = QStringLiteral("no tmpfs can be mounted here (%1): a file-size limit stands in for the full disk")
                       .arg(QString::fromLocal8Bit(std::strerror(errno)));
}

FullVolume::~FullVolume()
{
    const QByteArray local = QFile::encodeName(m_path);
    if (m_mounted)
        ::umount2(local.constData(), MNT_DETACH);
    QDir(m_path).removeRecursively();
}

QString FullVolume::reasonWords() const
{
    return m_mounted ? QStringLiteral("cannot be saved: the disk is full")
                     : QStringLiteral("cannot be saved: the file-size limit of the program is reached");
}

void FullVolume::whileFull(const std::function<void()> &action)
{
    if (!m_mounted) {
        StoreFixture::withFileSizeLimit(0, action);
        return;
    }
    const QByteArray filler = QFile::encodeName(m_path + QStringLiteral("/.filler"));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    const QByteArray block(4096, 'x');
    // Blocks of 4 KiB are written until one fails, and that failure must be ENOSPC.
    while (::write(fd, block.constData(), size_t(block.size())) > 0) { }
    QCOMPARE(errno, ENOSPC);
    // The last page of a tmpfs goes to a write of a single byte as well.
    while (::write(fd, "x", 1) > 0) { }
    ::close(fd);
    // The filler stays through the action and is unlinked only afterwards. A failed QVERIFY or
    // QCOMPARE above returns before the action runs.
    action();
    ::unlink(filler.constData());
}

/*
 * Finds the emulated keyboards, which are sockets in the folder named by the environment, and
 * describes them. parseFileName is the single name check: parsePath, scan and instanceOf all start
 * from it. scan lists matching sockets with their inodes, instanceOf tells one plug of a socket
 * from the next, and sidecar reads the JSON file beside a socket.
 */
#include "sdk/emulateddevicedir.h"
#include "sdk/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString EmulatedDeviceDir::directory()
{
    // qEnvironmentVariable gives an empty string when the variable is unset. A relative value is
    // made absolute against the working folder, and cleanPath then drops "." and "..".
    const QString dir = qEnvironmentVariable(kEnvironmentVariable);
    if (dir.isEmpty())
        return QString();
    const QFileInfo info(dir);
    if (!info.isDir())
        return QString();
    return QDir::cleanPath(info.absoluteFilePath());
}

QByteArray EmulatedDeviceDir::instanceOf(const QString &path)
{
    if (!parsePath(path, nullptr))
        return QByteArray();
    struct stat status;
    // lstat does not follow a link, so a symlink with a socket's name yields empty, as does any
    // file that is not a socket.
    if (lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISSOCK(status.st_mode))
        return QByteArray();
    // Form "inode:seconds.nanoseconds" with the nanoseconds unpadded, e.g. inode 42 and change
    // time 100 s 5 ns give "42:100.5".
    return QByteArray::number(quint64(status.st_ino)) + ':' + QByteArray::number(qint64(status.st_ctim.tv_sec)) + '.'
        + QByteArray::number(qint64(status.st_ctim.tv_nsec));
}

bool EmulatedDeviceDir::parseFileName(const QString &fileName, Name *name)
{
    // VID and PID take lower-case hex only, and the tag is optional; captured(3) is empty when it
    // is absent.
    static const QRegularExpression pattern(
        QStringLiteral("^vid_([0-9a-f]{4})&pid_([0-9a-f]{4})(?:&([A-Za-z0-9_-]+))?\\.sock$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return false;
    if (name) {
        name->vid = quint16(match.captured(1).toUInt(nullptr, 16));
        name->pid = quint16(match.captured(2).toUInt(nullptr, 16));
        name->tag = match.captured(3);
    }
    return true;
}

bool EmulatedDeviceDir::parsePath(const QString &path, Name *name)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // A bare file name with no slash is refused, even when the name itself fits.
    return slash >= 0 && parseFileName(path.mid(slash + 1), name);
}

QVector<EmulatedDeviceDir::Entry> EmulatedDeviceDir::scan(const QString &dir)
{
    QVector<Entry> entries;
    if (dir.isEmpty())
        return entries;
    const QByteArray encodedDir = QFile::encodeName(dir);
    DIR *handle = opendir(encodedDir.constData());
    if (!handle)
        return entries;
    const int dirFd = dirfd(handle);
    while (const dirent *item = readdir(handle)) {
        const QString fileName = QFile::decodeName(item->d_name);
        if (!parseFileName(fileName, nullptr))
            continue;
        struct stat status;
        // The raw d_name bytes are statted relative to the open folder, so a name that does not
        // decode cleanly is still looked at; links are not followed.
        if (fstatat(dirFd, item->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISSOCK(status.st_mode))
            continue;
        entries.append({dir + QLatin1Char('/') + fileName, quint64(status.st_ino)});
    }
    closedir(handle);
    // readdir gives no fixed order; sorting makes the list the same from call to call.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.path < b.path; });
    return entries;
}

QJsonObject EmulatedDeviceDir::sidecar(const QString &socketPath)
{
    QFile file;
    // RegularFile::open refuses FIFOs, devices and folders, so a FIFO put in the sidecar's place
    // cannot hang this read.
    if (RegularFile::open(&file, socketPath + QStringLiteral(".json")) != 0)
        return QJsonObject();
    // A sidecar is a few lines; anything huge is not one.
    const QByteArray json = file.read(1 << 20);
    // A file cut at 1 MiB, invalid JSON, or a JSON array all give an empty object here.
    return QJsonDocument::fromJson(json).object();
}

QByteArray tavrixFileSystemPath(const char *libraryText)
{
    if (!libraryText)
        return QByteArray();
    const QByteArray raw(libraryText);
    // The raw bytes are tried first, as paths the library reported are already file-system bytes.
    // Empty text is returned unchanged.
    if (raw.isEmpty() || access(raw.constData(), F_OK) == 0)
        return raw;
    // Reads the bytes as Latin-1 and re-encodes them in the local 8-bit encoding: under a UTF-8
    // locale the byte E9 becomes C3 A9.
    const QByteArray fromLatin1 = QFile::encodeName(QString::fromLatin1(raw));
    if (fromLatin1 != raw && access(fromLatin1.constData(), F_OK) == 0)
        return fromLatin1;
    // When neither form exists, the raw bytes go back, so the caller's own open reports the
    // failure.
    return raw;
}

/*
 * Names this run's temporary folder after the process id and removes the folders that earlier runs
 * left behind. The id in each name decides whether its process still lives, and lstat checks that
 * the entry is a real folder owned by the effective user.
 */
#include "platform/runtempdir.h"
#include "model/logcategories.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace RunTempDir {

namespace {

const char kPrefix[] = "quorin-driver-";

// Whether a process of that number exists (one of another user counts: EPERM).
bool processExists(qint64 pid)
{
    // Ids that don't fit pid_t are rejected so a truncated number cannot name another process;
    // zero and negative values would address process groups in kill().
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    // Signal 0 only checks delivery; EPERM means the process exists but belongs to someone else.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

QString templatePath()
{
    return QDir::tempPath() + QLatin1Char('/') + QLatin1String(kPrefix)
        + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX");
}

int removeLeftovers(const QString &tempFolder)
{
    // QTemporaryDir replaces the X's by letters and digits.
    static const QRegularExpression pattern(QStringLiteral("^%1([0-9]{1,10})-[A-Za-z0-9]{6}$").arg(kPrefix));
    const QDir folder(tempFolder);
    int removed = 0;
    for (const QString &name : folder.entryList({QLatin1String(kPrefix) + QLatin1Char('*')},
                                                QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch() || processExists(match.captured(1).toLongLong()))
            continue;
        const QString path = folder.filePath(name);
        struct stat st;
        // lstat does not follow a link put in place after the listing, and ownership is compared
        // with the effective uid.
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        if (QDir(path).removeRecursively())
            ++removed;
        else
            qCDebug(lcApp).noquote() << "Leftover temporary folder" << path << "cannot be removed";
    }
    return removed;
}

}  // namespace RunTempDir

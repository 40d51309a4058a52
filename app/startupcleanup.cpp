#include "app/startupcleanup.h"

#include "model/logcategories.h"
#include "sdk/xmlstore/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace StartupCleanup {

namespace {

// The small files the program writes beside the store, by folder.
const char *const kConfigFolderFiles[] = {"TavrixConfig.ini", "appMacro.xml.copies-pending", "FirmwareUpdate.dat"};
const char kKeyboardFolderFile[] = "DownloadIncomplete.txt";

bool isRegularFile(const QString &path, bool ownOnly = false)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode)
        && (!ownOnly || st.st_uid == ::geteuid());
}

// The temporary files of saves of path: ".<name>.quorin-save-XXXXXX", a name only
// the program's own save makes. "<name>.XXXXXX" is left alone: "TavrixConfig.ini.myCopy"
// may be a copy a person made, and no writer of the program makes that form.
int removeSavesBeside(const QString &path)
{
    const QFileInfo info(path);
    const QString prefix = QLatin1Char('.') + info.fileName() + QLatin1Char('.');
    const QDir folder(info.absolutePath());
    int removed = 0;
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (!name.startsWith(prefix) || !xmlstore::isSaveTempName(name) || !isRegularFile(folder.filePath(name), true))
            continue;
        if (QFile::remove(folder.filePath(name)))
            ++removed;
        else
            qCDebug(lcApp).noquote() << "Leftover save" << folder.filePath(name) << "cannot be removed";
    }
    return removed;
}

// A file reached through links is saved at the end of their chain: its temporaries are there.
int removeSavesOf(const QString &path)
{
    int removed = removeSavesBeside(path);
    QByteArray end;
    if (xmlstore::endOfLinks(QFile::encodeName(path), &end) && end != QFile::encodeName(path))
        removed += removeSavesBeside(QFile::decodeName(end));
    return removed;
}

}  // namespace

int removeLeftovers(const QString &userConfigDir, const QString &autoStartEntry)
{
    int removed = 0;
    const QDir config(userConfigDir);
    for (const char *name : kConfigFolderFiles)
        removed += removeSavesOf(config.filePath(QLatin1String(name)));
    const QDir::Filters dirs = QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    for (const QString &model : config.entryList(dirs)) {
        const QDir modelDir(config.filePath(model));
        for (const QString &serial : modelDir.entryList(dirs))
            removed += removeSavesOf(QDir(modelDir.filePath(serial)).filePath(QLatin1String(kKeyboardFolderFile)));
    }
    if (!autoStartEntry.isEmpty() && QFileInfo(QFileInfo(autoStartEntry).absolutePath()).isDir())
        removed += removeSavesOf(autoStartEntry);
    if (removed > 0)
        qCDebug(lcApp) << "Removed" << removed << "temporary files of saves an earlier run left";
    return removed;
}

int removeQtSettingsLeftovers(const QString &qtSettingsFile, const QString &appName)
{
    // A lock holds the process number, the program's name and the host, a line each.
    const QString lock = qtSettingsFile + QLatin1String(".lock");
    if (!isRegularFile(lock))
        return 0;
    QFile lockFile(lock);
    if (!lockFile.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = lockFile.read(4096).split('\n');
    lockFile.close();
    if (lines.size() < 3 || QString::fromUtf8(lines.at(1)) != appName
        || QString::fromUtf8(lines.at(2)) != QHostInfo::localHostName())
        return 0;
    // Only the lock: the temporary files of Qt's save carry no mark of this program,
    // and "QtProject.conf.myCopy" may be a person's.
    return QFile::remove(lock) ? 1 : 0;
}

}  // namespace StartupCleanup

#include "appcore/settingsfile.h"
#include "model/logcategories.h"

#include "sdk/regularfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Who asks the user; none in a program without windows (a tool, a fuzzer), which keeps
// a bad file as it is.
SettingsFile::Asker &asker()
{
    static SettingsFile::Asker current;
    return current;
}

// The settings of each kept bad file, in memory. They live on a path no file can ever
// be made at (below /dev/null), so a save of them fails without a trace; every
// QSettings opened on that path shares what this one holds while it lives.
QHash<QString, QSettings *> &keptCopies()
{
    static QHash<QString, QSettings *> copies;
    return copies;
}

// A new one for each kept file, also after a reset: a path once used may still have
// its shared copy in memory.
QString newStandInPath()
{
    static int made = 0;
    return QStringLiteral("/dev/null/quorin-kept-%1/settings.ini").arg(++made);
}

// The line (from 1) of text at which it stops being settings text, 0 when it is all
// settings text: empty lines, comments, [sections] and key=value lines; a line that
// ends in a backslash continues on the next.
int firstDamagedLine(const QByteArray &text)
{
    int line = 0;
    bool continued = false;
    int start = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < text.size()) {
        int end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        ++line;
        const QByteArray current = text.mid(start, end - start).trimmed();
        start = end + 1;
        const bool wasContinued = continued;
        continued = current.endsWith('\\');
        if (current.contains('\0'))
            return line;
        if (wasContinued || current.isEmpty() || current.startsWith(';') || current.startsWith('#'))
            continue;
        if (current.startsWith('[') ? !current.endsWith(']') : !current.contains('='))
            return line;
    }
    return 0;
}

// A name a person gives a copy ("backup", "BEFORE", "Backup") rather than the six
// random letters of a save's temporary file.
bool looksTyped(const QString &letters)
{
    const QString rest = letters.mid(1);
    return letters == letters.toLower() || letters == letters.toUpper()
        || (letters.at(0).isUpper() && rest == rest.toLower());
}

}  // namespace

SettingsFile::Check SettingsFile::check(const QString &path)
{
    Check result;
    const QByteArray local = QFile::encodeName(path);
    struct stat st;
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::stat(local.constData(), &st) != 0) {
        if (errno != ENOENT)
            result = Check {Problem::Unreadable, errno, 0};
        else if (::access(folder.constData(), F_OK) == 0 && ::access(folder.constData(), W_OK) != 0)
            result = Check {Problem::ReadOnly, errno, 0};  // no file, and none can be made
        return result;
    }
    if (!S_ISREG(st.st_mode))
        return Check {Problem::NoFile, S_ISDIR(st.st_mode) ? EISDIR : EINVAL, 0};
    if (st.st_size > kMaxBytes)
        return Check {Problem::TooLarge, 0, 0};
    QFile file;
    const int openError = RegularFile::open(&file, path);
    if (openError != 0)
        return Check {openError == EISDIR || openError == EINVAL ? Problem::NoFile : Problem::Unreadable, openError, 0};
    const QByteArray text = file.read(kMaxBytes + 1);
    if (text.size() > kMaxBytes)
        return Check {Problem::TooLarge, 0, 0};
    const int damaged = firstDamagedLine(text);
    if (damaged > 0)
        return Check {Problem::Damaged, 0, damaged};
    // The mode is what the user set; the system's answer alone always says yes to root.
    // A save replaces the file through its folder, which must take the new one.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return Check {Problem::ReadOnly, 0, 0};
    if (::access(local.constData(), W_OK) != 0 || ::access(folder.constData(), W_OK) != 0)
        return Check {Problem::ReadOnly, errno, 0};
    return result;
}

QString SettingsFile::problemText(const QString &path, const Check &check)
{
    const QString file = QDir::toNativeSeparators(path);
    const QString cause = check.error == EACCES || check.error == EPERM
        ? QCoreApplication::translate("CTavrixXML", "you have no permission for it or its folder")
        : RegularFile::reasonText(check.error);
    switch (check.problem) {
    case Problem::None: break;
    case Problem::NoFile:
    case Problem::Unreadable:
        return QCoreApplication::translate("SettingsFile", "The settings file %1 cannot be read: %2").arg(file, cause);
    case Problem::TooLarge:
        return QCoreApplication::translate("SettingsFile",
                                           "The settings file %1 is damaged: it is larger than %2 KiB, more than any "
                                           "settings file holds")
            .arg(file)
            .arg(kMaxBytes / 1024);
    case Problem::Damaged:
        return QCoreApplication::translate("SettingsFile", "The settings file %1 is damaged (line %2)")
            .arg(file)
            .arg(check.line);
    case Problem::ReadOnly:
        if (check.error == 0)
            return QCoreApplication::translate("SettingsFile",
                                               "The settings file %1 cannot be written: it is read-only")
                .arg(file);
        return QCoreApplication::translate("SettingsFile", "The settings file %1 cannot be written: %2")
            .arg(file, cause);
    }
    return QString();
}

void SettingsFile::setAsker(Asker replacement)
{
    asker() = std::move(replacement);
}

SettingsFile::Check SettingsFile::prepare(const QString &path)
{
    const Check found = check(path);
    if (found.problem == Problem::None || keptCopies().contains(path))
        return found;
    const QString reason = problemText(path, found);
    qCWarning(lcApp).noquote() << reason;
    const QString consequence = found.problem == Problem::ReadOnly
        ? QCoreApplication::translate("SettingsFile",
                                      "The program uses the settings it holds, but changes of the settings are not "
                                      "kept.")
        : QCoreApplication::translate("SettingsFile",
                                      "The program starts with its default settings, and changes of the settings are "
                                      "not kept.");
    const QString text
        = QCoreApplication::translate("SettingsFile",
                                      "%1.\n%2 Keep the file as it is, or move it aside with the date in "
                                      "its name and start a new one?")
              .arg(reason, consequence);
    // Without anyone to ask, the file is kept as it is, which never loses anything.
    if (!asker())
        qCWarning(lcApp) << "The settings file is not usable and no question can be asked:" << text;
    QString movedTo;
    if (asker() && asker()(text) && moveAside(path, &movedTo)) {
        qCDebug(lcApp).noquote() << "Settings file moved aside to" << movedTo;
        return check(path);
    }

    auto *copy = new QSettings(newStandInPath(), QSettings::IniFormat);
    if (found.problem == Problem::ReadOnly) {
        const QSettings onDisk(path, QSettings::IniFormat);
        for (const QString &key : onDisk.allKeys())
            copy->setValue(key, onDisk.value(key));
    }
    keptCopies().insert(path, copy);
    return found;
}

bool SettingsFile::isWritable(const QString &path)
{
    return !keptCopies().contains(path);
}

QSettings *SettingsFile::open(const QString &path, QObject *parent)
{
    const QSettings *kept = keptCopies().value(path);
    return new QSettings(kept ? kept->fileName() : path, QSettings::IniFormat, parent);
}

bool SettingsFile::moveAside(const QString &path, QString *movedTo)
{
    const QString base
        = path + QLatin1String(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = base;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0) {
        qCWarning(lcApp).noquote() << "Settings file" << path << "cannot be moved to" << target << ":"
                                   << QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (movedTo)
        *movedTo = target;
    return true;
}

int SettingsFile::removeLeftoverSaves(const QString &path)
{
    const QFileInfo info(path);
    const QRegularExpression pattern(
        QStringLiteral("^%1\\.([A-Za-z]{6})$").arg(QRegularExpression::escape(info.fileName())));
    const QDir folder(info.absolutePath());
    int removed = 0;
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch() || looksTyped(match.captured(1)))
            continue;
        struct stat st;
        const QString file = folder.filePath(name);
        if (::lstat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (QFile::remove(file))
            ++removed;
        else
            qCDebug(lcApp).noquote() << "Leftover settings save" << file << "cannot be removed";
    }
    return removed;
}

void SettingsFile::reset()
{
    qDeleteAll(keptCopies());
    keptCopies().clear();
    asker() = nullptr;
}

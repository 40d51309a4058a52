#include "appcore/settingsfile.h"
#include "model/logcategories.h"

#include "appcore/settingsinitext.h"
#include "sdk/regularfile.h"
#include "sdk/xmlstore/storefiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSettings>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

// The settings of each file in memory, on a path no file can ever be made at (below
// /dev/null), so that QSettings' own saves fail without a trace: a full disk would
// let them put an empty file in place of the good one and report success. save()
// writes the file itself. Every QSettings opened on that path shares what this one
// holds while it lives.
struct Copy
{
    QSettings *settings = nullptr;
    bool kept = false;  // a bad file kept as it is: never written
    // The file as last read or written; another version on disk is read anew.
    bool present = false;
    struct stat stamp = {};
    QByteArray savedText;  // the settings as the file holds them: a save of the same is none
};

QMap<QString, QVariant> keysOf(const QSettings &settings)
{
    QMap<QString, QVariant> keys;
    for (const QString &key : settings.allKeys())
        keys.insert(key, settings.value(key));
    return keys;
}

// Lives as long as the process and is never destroyed: a QSettings deleted during
// static destruction would reach Qt's own globals after they are gone, and the
// copies are never written anywhere, so nothing is lost at exit.
QHash<QString, Copy> &copies()
{
    static auto *all = new QHash<QString, Copy>;
    return *all;
}

// A new one for each kept file, also after a reset: a path once used may still have
// its shared copy in memory.
QString newStandInPath()
{
    static int made = 0;
    return QStringLiteral("/dev/null/quorin-kept-%1/settings.ini").arg(++made);
}

bool statOf(const QString &path, struct stat *st)
{
    return ::stat(QFile::encodeName(path).constData(), st) == 0;
}

bool sameVersion(const Copy &copy, const QString &path)
{
    struct stat st;
    if (!statOf(path, &st))
        return !copy.present;
    return copy.present && st.st_dev == copy.stamp.st_dev && st.st_ino == copy.stamp.st_ino
        && st.st_size == copy.stamp.st_size && st.st_mtim.tv_sec == copy.stamp.st_mtim.tv_sec
        && st.st_mtim.tv_nsec == copy.stamp.st_mtim.tv_nsec;
}

void noteVersion(Copy &copy, const QString &path)
{
    copy.present = statOf(path, &copy.stamp);
}

// Fills the copy with what the file at path holds now.
void readInto(Copy &copy, const QString &path)
{
    copy.settings->clear();
    noteVersion(copy, path);
    if (copy.present) {
        const QSettings onDisk(path, QSettings::IniFormat);
        for (const QString &key : onDisk.allKeys())
            copy.settings->setValue(key, onDisk.value(key));
    }
    copy.savedText = SettingsIniText::write(keysOf(*copy.settings));
}

Copy &makeCopy(const QString &path, bool kept)
{
    Copy &copy = copies()[path];
    delete copy.settings;
    copy = Copy();
    copy.settings = new QSettings(newStandInPath(), QSettings::IniFormat);
    copy.kept = kept;
    return copy;
}

// The copy of path, made on first use (a good file read into it; a bad one, without
// a question, kept as it is) and read anew when the file changed on disk since.
Copy &copyOf(const QString &path)
{
    auto it = copies().find(path);
    if (it == copies().end()) {
        const SettingsFile::Check found = SettingsFile::check(path);
        const bool kept = found.problem != SettingsFile::Problem::None;
        Copy &copy = makeCopy(path, kept);
        if (!kept || found.problem == SettingsFile::Problem::ReadOnly)
            readInto(copy, path);
        return copy;
    }
    if (!it->kept && !sameVersion(*it, path))
        readInto(*it, path);
    return *it;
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
            .arg(file, QString::number(kMaxBytes / 1024));
    case Problem::Damaged:
        return QCoreApplication::translate("SettingsFile", "The settings file %1 is damaged (line %2)")
            .arg(file, QString::number(check.line));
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
    if (found.problem == Problem::None) {
        if (copies().value(path).kept)
            makeCopy(path, false);
        copyOf(path);
        return found;
    }
    if (copies().value(path).kept)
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
        const Check now = check(path);
        makeCopy(path, now.problem != Problem::None);
        copyOf(path);
        return now;
    }

    Copy &copy = makeCopy(path, true);
    if (found.problem == Problem::ReadOnly)
        readInto(copy, path);
    return found;
}

bool SettingsFile::isWritable(const QString &path)
{
    return !copies().value(path).kept;
}

QSettings *SettingsFile::open(const QString &path, QObject *parent)
{
    return new QSettings(copyOf(path).settings->fileName(), QSettings::IniFormat, parent);
}

QString SettingsFile::save(const QString &path)
{
    Copy &copy = copyOf(path);
    // A kept bad file is never written; the user was told so when it was found.
    if (copy.kept)
        return QString();
    const QByteArray text = SettingsIniText::write(keysOf(*copy.settings));
    if (text == copy.savedText)
        return QString();
    const QByteArray local = QFile::encodeName(path);
    struct stat before;
    const bool replacing = statOf(path, &before);
    const xmlstore::SaveResult saved = xmlstore::saveWhole(local, text);
    if (!saved.ok) {
        const QString failure = CTavrixXML_FailureText(xmlstore::failureOfSave(local, saved));
        qCWarning(lcApp).noquote() << failure;
        return failure;
    }
    // QSettings takes a file of the same size and time (in milliseconds) as the one
    // it read for unchanged and keeps what it read: a new file never looks like that.
    struct stat after;
    const auto ms = [](const timespec &t) { return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000; };
    if (replacing && statOf(path, &after) && after.st_size == before.st_size
        && ms(after.st_mtim) == ms(before.st_mtim)) {
        const qint64 later = ms(before.st_mtim) + 1;
        const timespec times[2] = {{0, UTIME_OMIT}, {time_t(later / 1000), long(later % 1000) * 1000000}};
        ::utimensat(AT_FDCWD, local.constData(), times, 0);
    }
    noteVersion(copy, path);
    copy.savedText = text;
    return QString();
}

QString SettingsFile::setValues(const QString &path, const QList<QPair<QString, QVariant>> &values)
{
    QSettings *settings = copyOf(path).settings;
    QList<QPair<QString, QVariant>> before;
    for (const auto &value : values) {
        before.append({value.first, settings->value(value.first)});
        settings->setValue(value.first, value.second);
    }
    const QString failure = save(path);
    if (failure.isEmpty())
        return failure;
    // What is not on disk is not kept in memory either: the program goes on as the
    // file says.
    for (const auto &value : before) {
        if (value.second.isValid())
            settings->setValue(value.first, value.second);
        else
            settings->remove(value.first);
    }
    return failure;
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
    for (const Copy &copy : qAsConst(copies()))
        delete copy.settings;
    copies().clear();
    asker() = nullptr;
}

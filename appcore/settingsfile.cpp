#include "appcore/settingsfile.h"
#include "model/logcategories.h"

#include "appcore/settingsinitext.h"
#include "platform/runtempdir.h"
#include "sdk/regularfile.h"
#include "sdk/xmlstore/savefile.h"
#include "sdk/xmlstore/storefiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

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

// What the file at path held when it was read once, through the checks of a start.
struct Reading
{
    SettingsFile::Check check;
    bool present = false;
    struct stat stamp = {};
    QMap<QString, QVariant> keys;  // as QSettings reads them: a good or read-only file
};

Reading readChecked(const QString &path);

// Fills the copy with what reading found in the file.
void fill(Copy &copy, const Reading &reading)
{
    copy.settings->clear();
    copy.present = reading.present;
    copy.stamp = reading.stamp;
    for (auto it = reading.keys.cbegin(); it != reading.keys.cend(); ++it)
        copy.settings->setValue(it.key(), it.value());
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

bool askAbout(const QString &path, const SettingsFile::Check &found, bool running);

// The file changed on disk while the program runs: read through the same checks as at
// start. A bad file is never read in nor written over: the program goes on with the
// settings it holds, and the user is asked as at start.
void takeChangedFile(Copy &copy, const QString &path)
{
    const Reading reading = readChecked(path);
    if (reading.check.problem == SettingsFile::Problem::None) {
        fill(copy, reading);
        return;
    }
    if (reading.check.problem == SettingsFile::Problem::ReadOnly)
        fill(copy, reading);
    // Kept while the question is open: a save meanwhile writes nothing.
    copy.kept = true;
    if (!askAbout(path, reading.check, true))
        return;
    // Moved aside: the settings the program holds go into a new file at the next save.
    Copy &now = copies()[path];
    now.kept = false;
    noteVersion(now, path);
    now.savedText.clear();
}

// The copy of path, made on first use (a good file read into it; a bad one, without
// a question, kept as it is) and read anew when the file changed on disk since.
Copy &copyOf(const QString &path)
{
    auto it = copies().find(path);
    if (it == copies().end()) {
        const Reading reading = readChecked(path);
        const bool kept = reading.check.problem != SettingsFile::Problem::None;
        Copy &copy = makeCopy(path, kept);
        if (!kept || reading.check.problem == SettingsFile::Problem::ReadOnly)
            fill(copy, reading);
        return copy;
    }
    if (!it->kept && !sameVersion(*it, path))
        takeChangedFile(*it, path);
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

bool isQtSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

// A key or section name of the text as QSettings' reader takes it: '\\' for '/',
// %XX and %UXXXX escapes, every other byte as Latin-1.
QString unescapedKey(const QByteArray &raw)
{
    QString key;
    for (int i = 0; i < raw.size(); ++i) {
        const char ch = raw.at(i);
        if (ch == '\\') {
            key += QLatin1Char('/');
            continue;
        }
        const int digits = i + 1 < raw.size() && raw.at(i + 1) == 'U' ? 4 : 2;
        const int first = i + 1 + (digits == 4 ? 1 : 0);
        bool ok = false;
        const ushort code = ch == '%' && first + digits <= raw.size() ? raw.mid(first, digits).toUShort(&ok, 16) : 0;
        if (ok) {
            key += QChar(code);
            i = first + digits - 1;
        } else {
            key += QChar(uchar(ch));
        }
    }
    return key;
}

// Keys compare as QSettings looks them up: without empty parts between slashes.
QString normalizedKey(const QString &key)
{
    return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// The line (from 1) at which text stops reading back as written by QSettings' reader,
// 0 when it does not. The reader takes a line break inside double quotes into the
// value (one unbalanced quote takes every later line with it), and skips what follows
// a ';' outside quotes; a key line whose key the reader did not give back (read) is
// lost at the next save.
int firstLineNotReadBack(const QByteArray &text, const QSet<QString> &read)
{
    const int size = text.size();
    int pos = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    int line = 1;
    QString section;
    while (pos < size) {
        if (isQtSpace(text.at(pos))) {
            line += text.at(pos++) == '\n' ? 1 : 0;
            continue;
        }
        const int start = pos;
        const int startLine = line;
        if (text.at(pos) == ';') {
            while (pos < size && text.at(pos) != '\n' && text.at(pos) != '\r')
                ++pos;
            continue;
        }
        int equals = -1;
        bool inQuotes = false;
        int quoteLine = 0;
        while (pos < size) {
            const char ch = text.at(pos);
            if (ch == '\n' || ch == '\r') {
                if (inQuotes)
                    return quoteLine;
                break;
            }
            ++pos;
            if (ch == '\\' && pos < size) {
                const char escaped = text.at(pos++);
                line += escaped == '\n' ? 1 : 0;
                if (pos < size
                    && ((escaped == '\n' && text.at(pos) == '\r') || (escaped == '\r' && text.at(pos) == '\n')))
                    line += text.at(pos++) == '\n' ? 1 : 0;
            } else if (ch == '"') {
                inQuotes = !inQuotes;
                quoteLine = line;
            } else if (ch == '=' && !inQuotes && equals < 0) {
                equals = pos - 1;
            } else if (ch == ';' && !inQuotes) {
                --pos;
                break;
            }
        }
        if (inQuotes)
            return quoteLine;
        if (text.at(start) == '[') {
            const int close = text.indexOf(']', start);
            const QByteArray name
                = text.mid(start + 1, (close >= 0 && close < pos ? close : pos) - start - 1).trimmed();
            if (qstricmp(name.constData(), "general") == 0)
                section.clear();
            else if (qstricmp(name.constData(), "%general") == 0)
                section = QString::fromLatin1(name.mid(1)) + QLatin1Char('/');
            else
                section = unescapedKey(name) + QLatin1Char('/');
            continue;
        }
        if (equals < 0 || text.at(start) == '#')
            continue;
        int keyEnd = equals;
        while (keyEnd > start && (text.at(keyEnd - 1) == ' ' || text.at(keyEnd - 1) == '\t'))
            --keyEnd;
        const QString key = normalizedKey(section + unescapedKey(text.mid(start, keyEnd - start)));
        if (!key.isEmpty() && !read.contains(key))
            return startLine;
    }
    return 0;
}

// The keys and values QSettings reads from text, read from a private copy of the
// bytes already checked: the file itself is never opened by name again, as it may
// have been replaced meanwhile (a FIFO would hold the read up for ever).
bool readBack(const QByteArray &text, QMap<QString, QVariant> *keys)
{
    QTemporaryDir folder(RunTempDir::templatePath());
    QFile copy(folder.filePath(QStringLiteral("settings.ini")));
    if (!folder.isValid() || !copy.open(QIODevice::WriteOnly) || copy.write(text) != text.size() || !copy.flush())
        return false;
    copy.close();
    const QSettings read(copy.fileName(), QSettings::IniFormat);
    for (const QString &key : read.allKeys())
        keys->insert(key, read.value(key));
    return true;
}

Reading readChecked(const QString &path)
{
    using Problem = SettingsFile::Problem;
    using Check = SettingsFile::Check;
    Reading reading;
    const QByteArray local = QFile::encodeName(path);
    // A save replaces the file at the end of its links, through that file's folder.
    QByteArray end;
    if (!xmlstore::endOfLinks(local, &end))
        end = local;
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(end)).absolutePath());
    struct stat st;
    if (::stat(local.constData(), &st) != 0) {
        if (errno != ENOENT)
            reading.check = Check {Problem::Unreadable, errno, 0};
        else if (::access(folder.constData(), F_OK) == 0 && ::access(folder.constData(), W_OK) != 0)
            reading.check = Check {Problem::ReadOnly, errno, 0};  // no file, and none can be made
        return reading;
    }
    if (!S_ISREG(st.st_mode)) {
        reading.check = Check {Problem::NoFile, S_ISDIR(st.st_mode) ? EISDIR : EINVAL, 0};
        return reading;
    }
    if (st.st_size > SettingsFile::kMaxBytes) {
        reading.check = Check {Problem::TooLarge, 0, 0};
        return reading;
    }
    QFile file;
    const int openError = RegularFile::open(&file, path);
    if (openError != 0 || ::fstat(file.handle(), &reading.stamp) != 0) {
        const int error = openError != 0 ? openError : errno;
        reading.check = Check {error == EISDIR || error == EINVAL ? Problem::NoFile : Problem::Unreadable, error, 0};
        return reading;
    }
    reading.present = true;
    const QByteArray text = file.read(SettingsFile::kMaxBytes + 1);
    if (text.size() > SettingsFile::kMaxBytes) {
        reading.check = Check {Problem::TooLarge, 0, 0};
        return reading;
    }
    int damaged = firstDamagedLine(text);
    if (damaged == 0) {
        if (!readBack(text, &reading.keys)) {
            // No private copy can be made (the temporary folder is full): the file is
            // read by name, a regular file a moment ago.
            const QSettings onDisk(path, QSettings::IniFormat);
            for (const QString &key : onDisk.allKeys())
                reading.keys.insert(key, onDisk.value(key));
        }
        QSet<QString> read;
        for (auto it = reading.keys.cbegin(); it != reading.keys.cend(); ++it)
            read.insert(normalizedKey(it.key()));
        damaged = firstLineNotReadBack(text, read);
    }
    if (damaged > 0) {
        reading.keys.clear();
        reading.check = Check {Problem::Damaged, 0, damaged};
        return reading;
    }
    // The mode is what the user set; the system's answer alone always says yes to root.
    // A save replaces the file through its folder, which must take the new one.
    if ((reading.stamp.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        reading.check = Check {Problem::ReadOnly, 0, 0};
    else if (::access(local.constData(), W_OK) != 0 || ::access(folder.constData(), W_OK) != 0)
        reading.check = Check {Problem::ReadOnly, errno, 0};
    return reading;
}

bool askAbout(const QString &path, const SettingsFile::Check &found, bool running)
{
    const QString reason = SettingsFile::problemText(path, found);
    qCWarning(lcApp).noquote() << reason;
    // A file that changed while the program runs leaves it with the settings it holds.
    const QString consequence = running || found.problem == SettingsFile::Problem::ReadOnly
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
    if (!asker()) {
        qCWarning(lcApp) << "The settings file is not usable and no question can be asked:" << text;
        return false;
    }
    QString movedTo;
    if (!asker()(text) || !SettingsFile::moveAside(path, &movedTo))
        return false;
    qCDebug(lcApp).noquote() << "Settings file moved aside to" << movedTo;
    return true;
}

}  // namespace

SettingsFile::Check SettingsFile::check(const QString &path)
{
    return readChecked(path).check;
}

QString SettingsFile::problemText(const QString &path, const Check &check)
{
    const QString file = QDir::toNativeSeparators(path);
    const QString cause = check.error == EACCES || check.error == EPERM
        ? QCoreApplication::translate("CTavrixXML", "you have no permission for it or its folder")
        : check.error == ELOOP ? QCoreApplication::translate("CTavrixXML", "its symbolic links lead round in a loop")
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
    const Reading reading = readChecked(path);
    const Check &found = reading.check;
    if (found.problem == Problem::None) {
        if (copies().value(path).kept)
            makeCopy(path, false);
        copyOf(path);
        return found;
    }
    if (copies().value(path).kept)
        return found;
    if (askAbout(path, found, false)) {
        const Check now = check(path);
        makeCopy(path, now.problem != Problem::None);
        copyOf(path);
        return now;
    }

    Copy &copy = makeCopy(path, true);
    if (found.problem == Problem::ReadOnly)
        fill(copy, reading);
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

void SettingsFile::reset()
{
    for (const Copy &copy : qAsConst(copies()))
        delete copy.settings;
    copies().clear();
    asker() = nullptr;
}

#include "platform/xdgautostart.h"
#include "sdk/regularfile.h"
#include "sdk/xmlstore/storefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace XdgAutoStart {

namespace {

// An autostart entry is a few lines; more than this is not ours.
constexpr qint64 kMaxEntryBytes = 64 * 1024;

// Characters that force quoting of an Exec argument (desktop-entry format).
const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");

// Escapes for a value of type string in a desktop entry.
QString escapeStringValue(QString text)
{
    text.replace('\\', QLatin1String("\\\\"));
    text.replace('\n', QLatin1String("\\n"));
    text.replace('\t', QLatin1String("\\t"));
    text.replace('\r', QLatin1String("\\r"));
    return text;
}

QString quoteArgument(const QString &arg)
{
    bool needsQuotes = arg.isEmpty();
    for (const QChar c : arg)
        needsQuotes = needsQuotes || kReserved.contains(c);
    if (!needsQuotes)
        return arg;
    QString quoted;
    quoted.reserve(arg.size() + 8);
    quoted += '"';
    for (const QChar c : arg) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

bool failedWith(const QString &path, const xmlstore::SaveResult &saved, QString *failure)
{
    if (failure)
        *failure = CTavrixXML_FailureText(xmlstore::failureOfSave(QFile::encodeName(path), saved));
    return false;
}

}  // namespace

QString entryPath(const QString &appName)
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/autostart/") + appName
        + QStringLiteral(".desktop");
}

QString execLine(const QString &programPath)
{
    // A literal '%' would start a field code.
    QString arg = quoteArgument(programPath);
    arg.replace('%', QLatin1String("%%"));
    return arg + QStringLiteral(" --AutoUp");
}

bool write(const QString &appName, const QString &displayName, const QString &programPath, QString *failure)
{
    const QString path = entryPath(appName);
    const QString folder = QFileInfo(path).absolutePath();
    // The folders above belong to the desktop and get the umask; an autostart folder
    // that is there (other programs' entries in it) keeps its mode.
    if (!QFileInfo(folder).isDir()
        && (!QDir().mkpath(QFileInfo(folder).absolutePath())
            || (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)))
        return failedWith(path, xmlstore::SaveResult {false, errno, QStringLiteral("cannot make the folder")}, failure);
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=") + escapeStringValue(displayName) + '\n';
    text += QStringLiteral("Exec=") + escapeStringValue(execLine(programPath)) + '\n';
    // Once the program is removed the desktop skips the entry instead of failing
    // to start it at every log-in.
    text += QStringLiteral("TryExec=") + escapeStringValue(programPath) + '\n';
    // The installed icon carries the program's name.
    text += QStringLiteral("Icon=") + escapeStringValue(appName) + '\n';
    text += QStringLiteral("Terminal=false\n");
    text += QStringLiteral("X-GNOME-Autostart-enabled=true\n");
    const xmlstore::SaveResult saved = xmlstore::saveWhole(QFile::encodeName(path), text.toUtf8());
    return saved.ok || failedWith(path, saved, failure);
}

bool remove(const QString &appName, QString *failure)
{
    const QString path = entryPath(appName);
    if (::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT)
        return true;
    return failedWith(path, xmlstore::SaveResult {false, errno, QStringLiteral("cannot remove the file")}, failure);
}

bool exists(const QString &appName)
{
    return QFileInfo(entryPath(appName)).isFile();
}

bool startsProgram(const QString &appName, const QString &programPath)
{
    QFile file;
    if (RegularFile::open(&file, entryPath(appName)) != 0)
        return false;
    const QString exec = QStringLiteral("Exec=") + escapeStringValue(execLine(programPath));
    const QString tryExec = QStringLiteral("TryExec=") + escapeStringValue(programPath);
    bool execFound = false;
    bool tryExecFound = false;
    const QStringList lines = QString::fromUtf8(file.read(kMaxEntryBytes)).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        execFound = execFound || line == exec;
        tryExecFound = tryExecFound || line == tryExec;
    }
    return execFound && tryExecFound;
}

}  // namespace XdgAutoStart

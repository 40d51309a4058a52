/*
 * Starts the desktop's keyboard settings program. A fixed list of known settings programs, each
 * tagged with a desktop name, is reordered so that those matching XDG_CURRENT_DESKTOP come first.
 * The first one found on the search paths is then started detached.
 */
#include "platform/keyboardsettingslauncher.h"
#include "model/logcategories.h"

#include <QProcess>
#include <QStandardPaths>

const QVector<KeyboardSettingsLauncher::Candidate> &KeyboardSettingsLauncher::candidates()
{
    // Built once on first use. Within each group made by orderedCandidates(), the order here is
    // the order the programs are tried in.
    static const QVector<Candidate> list = {
        {"gnome-control-center", {QStringLiteral("keyboard")}, "GNOME"},
        {"systemsettings", {QStringLiteral("kcm_keyboard")}, "KDE"},
        {"systemsettings5", {QStringLiteral("kcm_keyboard")}, "KDE"},
        {"kcmshell5", {QStringLiteral("kcm_keyboard")}, "KDE"},
        {"xfce4-keyboard-settings", {}, "XFCE"},
        {"cinnamon-settings", {QStringLiteral("keyboard")}, "X-Cinnamon"},
        {"mate-keyboard-properties", {}, "MATE"},
        {"lxqt-config-input", {}, "LXQt"},
    };
    return list;
}

QVector<KeyboardSettingsLauncher::Candidate> KeyboardSettingsLauncher::orderedCandidates(const QString &currentDesktops)
{
    // The variable can name several desktops, e.g. "ubuntu:GNOME" gives ["ubuntu", "GNOME"] and
    // moves gnome-control-center to the front; matching ignores case, and the list order is kept
    // inside both groups.
    const QStringList desktops = currentDesktops.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QVector<Candidate> own;
    QVector<Candidate> others;
    for (const Candidate &c : candidates()) {
        if (desktops.contains(QLatin1String(c.desktop), Qt::CaseInsensitive))
            own.append(c);
        else
            others.append(c);
    }
    return own + others;
}

bool KeyboardSettingsLauncher::launch(QString *startedProgram, const QStringList &searchPaths)
{
    const QString desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    for (const Candidate &c : orderedCandidates(desktops)) {
        // With an empty searchPaths, QStandardPaths::findExecutable looks through the system PATH
        // instead.
        const QString path = QStandardPaths::findExecutable(QLatin1String(c.program), searchPaths);
        if (path.isEmpty())
            continue;
        // A program that is found but fails to start ends the search; later candidates are not
        // tried.
        if (!QProcess::startDetached(path, c.arguments)) {
            qCWarning(lcPlatform) << "Keyboard settings" << path << "could not be started";
            return false;
        }
        if (startedProgram)
            *startedProgram = path;
        return true;
    }
    return false;
}

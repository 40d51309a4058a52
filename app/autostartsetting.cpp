#include "app/autostartsetting.h"
#include "model/logcategories.h"

#include "appcore/settingsfile.h"
#include "platform/xdgautostart.h"

#include <QSettings>

namespace AutoStartSetting {

const QString kKey = QStringLiteral("AutoStart/isAutoStart");

QString reconcile(QSettings &settings, const QString &appName, const QString &displayName, const QString &program)
{
    QString failure;
    if (!settings.contains(kKey)) {
        const bool written = XdgAutoStart::write(appName, displayName, program, &failure);
        if (!written)
            qCWarning(lcApp).noquote() << "Auto-start entry could not be written:" << failure;
        settings.setValue(kKey, written);
        return written ? QString() : failure;
    }
    const bool entry = XdgAutoStart::exists(appName);
    if (settings.value(kKey).toBool() != entry)
        settings.setValue(kKey, entry);
    // While auto start is on, the log-in starts the program running now, not one
    // started earlier from elsewhere (a build folder since removed, say).
    if (entry && !XdgAutoStart::startsProgram(appName, program)
        && !XdgAutoStart::write(appName, displayName, program, &failure)) {
        qCWarning(lcApp).noquote() << "Auto-start entry could not be rewritten:" << failure;
        return failure;
    }
    return QString();
}

QString change(const QString &settingsPath, bool on, const QString &appName, const QString &displayName,
               const QString &program, bool *nowOn)
{
    QString failure;
    const bool changed
        = on ? XdgAutoStart::write(appName, displayName, program, &failure) : XdgAutoStart::remove(appName, &failure);
    if (changed) {
        failure = SettingsFile::setValues(settingsPath, {{kKey, on}});
        if (failure.isEmpty()) {
            *nowOn = on;
            return failure;
        }
        // The saved setting still says the old state: the entry goes back to it.
        if (on)
            XdgAutoStart::remove(appName);
        else
            XdgAutoStart::write(appName, displayName, program);
    }
    *nowOn = XdgAutoStart::exists(appName);
    qCWarning(lcApp).noquote() << "Auto-start entry could not be changed:" << failure;
    // The setting follows the entry as it is now, as the next start would make it.
    SettingsFile::setValues(settingsPath, {{kKey, *nowOn}});
    return failure;
}

}  // namespace AutoStartSetting

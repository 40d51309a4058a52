#pragma once

#include <QString>

class QSettings;

// The auto-start setting and the desktop's auto-start entry, kept in agreement. The
// entry is what the desktop starts at the next log-in, and a user may take it away
// through the desktop's own settings; so the setting follows the entry. A change
// writes the entry first and the setting after it, and each start takes the setting
// from the entry: a kill between the two is made good at the next start.
namespace AutoStartSetting {

extern const QString kKey;

// At start: on the first run (no setting yet) the entry is written and the setting
// says whether that worked; later the setting follows the entry, and an entry that
// starts another program is pointed at this one. Changes settings in memory only;
// the caller saves them. Returns empty, or a sentence naming the entry that could not
// be written and why, for the window to show with the other files a start could not save.
QString reconcile(QSettings &settings, const QString &appName, const QString &displayName, const QString &program);

// Turns auto start on or off: the entry, then the saved setting. Returns empty when
// both changed, else a sentence naming the file that could not be written and why;
// then the entry is put back as the saved setting says, where it can be. *nowOn
// receives what the desktop will do at the next log-in.
QString change(const QString &settingsPath, bool on, const QString &appName, const QString &displayName,
               const QString &program, bool *nowOn);

}  // namespace AutoStartSetting

#pragma once

#include <QString>

// What saves of earlier runs, cut short by a kill, left beside the small files the
// program writes: ".<name>.quorin-save-XXXXXX", a name only the program's own save
// makes. Every name a person could give a copy ("<name>.backup", "<name>.myCopy")
// stays. Only for the running instance that holds the single-instance lock.
namespace StartupCleanup {

// The leftovers beside the files of the user configuration folder and of each
// keyboard's folder in it (the settings file, the macro copies' mark, the record of
// an unfinished firmware update, the mark of a cut Download) and beside the
// desktop's auto-start entry. Returns how many were removed.
int removeLeftovers(const QString &userConfigDir, const QString &autoStartEntry);

// Qt's own settings file (its file dialogs' folders): a lock that an earlier run of
// this program (appName) left on this host. A lock of another program stays, and so
// does every other file beside it: the file is shared by every Qt program of the user,
// and its saves' temporaries bear no mark of this program. Returns how many were removed.
int removeQtSettingsLeftovers(const QString &qtSettingsFile, const QString &appName);

}  // namespace StartupCleanup

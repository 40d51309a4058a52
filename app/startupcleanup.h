#pragma once

#include <QString>

// What saves of earlier runs, cut short by a kill, left beside the small files the
// program writes: "<name>.XXXXXX" (six random letters) of the saves earlier versions
// made, and ".<name>.quorin-save-XXXXXX" of the store's saves. Only those names of
// the program's own files go; a name a person gives a copy ("<name>.backup") stays.
// Only for the running instance that holds the single-instance lock.
namespace StartupCleanup {

// The leftovers beside the files of the user configuration folder and of each
// keyboard's folder in it (the settings file, the macro copies' mark, the record of
// an unfinished firmware update, the mark of a cut Download) and beside the
// desktop's auto-start entry. Returns how many were removed.
int removeLeftovers(const QString &userConfigDir, const QString &autoStartEntry);

// Qt's own settings file (its file dialogs' folders): a lock that an earlier run of
// this program (appName) left on this host, and the temporary files made while it
// was held. A lock of another program, and temporaries without such a lock, stay:
// the file is shared by every Qt program of the user. Returns how many were removed.
int removeQtSettingsLeftovers(const QString &qtSettingsFile, const QString &appName);

}  // namespace StartupCleanup

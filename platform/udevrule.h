#pragma once

#include <QString>
#include <QStringList>

// The udev rule that lets the logged-in user open the keyboards. The package and
// `cmake --install <tree> --component udev` put it in udev's rules folder; a
// program run from a build folder may have none, and then no reload helps.
namespace UdevRule {

// The rule's file name, as the install rules give it.
QString fileName();

// Whether the rule is in one of the folders udev reads its rules from.
bool isInstalled();

// What to run from the source folder to put the rule where udev reads it: point
// the build folder at udev's folder, install the rule alone (which also reloads
// the rules), and set the build folder back, since while the setting stays every
// later `cmake --install` of that tree writes into the system. One command a line.
QString installCommands();

// What to run once the rule is in place: reload the rules and apply them to the
// hidraw nodes present (only those: the keyboards' nodes are all the rule names).
QString reloadCommand();

// Tests look in folders of their own; an empty list restores udev's folders.
void setFoldersForTesting(const QStringList &folders);

}  // namespace UdevRule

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

// Tests look in folders of their own; an empty list restores udev's folders.
void setFoldersForTesting(const QStringList &folders);

}  // namespace UdevRule

#pragma once

#include "model/macroeventitem.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

// A profile keeps its own copy of every macro its keys bind (a node named
// "Macro<index>"), because the download sends macros from the profile, not from
// the macro file. These helpers make and renew those copies.
namespace MacroCopies {

// "Macro" followed by the macro index.
QByteArray nodeName(const QByteArray &macroIndex);

// Replaces the profile's copy of the macro with the macro's events as the macro
// file holds them now (an empty copy when the macro has none or is gone), in one
// write. True when the profile holds the new copy.
bool copyIntoProfile(const QByteArray &layerFile, const QByteArray &profileIndex, const QByteArray &macroFile,
                     const QByteArray &macroIndex);

// After a macro has been edited: renews its copy in every profile of every given
// layer file where a key binds it, so that no profile downloads a stale macro.
// Profiles without such a key are left alone; each layer file is written once.
// Returns how many copies were renewed, or -1 when a layer file could not be read
// or written (the others are still renewed).
int renewEverywhere(const QList<QByteArray> &layerFiles, const QByteArray &macroFile, const QByteArray &macroIndex);

// renewEverywhere over every layer file of the user configuration folder, with
// the macro file the data manager names: what follows an edit in the macro editor.
// Clears the macro's pending mark when every copy was renewed.
int renewEditedMacro(const QByteArray &macroIndex);

// A macro edit writes the macro file first and the copies after it. The edit marks
// the macro as pending (a small file beside the macro file) before its first write,
// so that a kill before the last copy is written is finished at the next start.
bool markPending(const QByteArray &macroFile, const QByteArray &macroIndex);
QList<QByteArray> pendingMacros(const QByteArray &macroFile);
// At start: renews the copies of every pending macro from the macro file; the keys
// of a pending macro the file no longer holds get their default function back.
// Clears the marks it finished; none are touched when the macro file cannot be read.
void finishPending(const QList<QByteArray> &layerFiles, const QByteArray &macroFile);

// Macro indexes a key of any profile of the layer files plays: a new macro must
// never take one, or those keys would silently play it.
QSet<int> playedMacros(const QList<QByteArray> &layerFiles);
// How many keys of all profiles of the layer files play the macro.
int keysPlaying(const QList<QByteArray> &layerFiles, const QByteArray &macroIndex);
// Before a macro is deleted: every key that plays it gets its default function back
// and the profiles' copies of it go, each layer file written once. False when a
// file could not be read or written (the others are still done); the macro must
// then stay, so that no key is left pointing at nothing.
bool releaseMacro(const QList<QByteArray> &layerFiles, const QByteArray &macroIndex);

// Before the key's item is replaced by one of newType and newValue: when the key is the
// last of the profile that plays a macro and will play another or none, the profile's copy
// of that macro goes too (in the caller's batch). False when the copy could not be removed.
bool dropCopyLeftBy(const QByteArray &layerFile, const QByteArray &profileIndex, const QByteArray &keyCode, int newType,
                    const QByteArray &newValue);

// Whether a key can play the events whole: not too many, no delay past what the keyboard holds.
bool playable(const QList<MacroEventItem> &events);
// Whether a key can play the macro of the macro file as it is now.
bool playable(const QByteArray &macroFile, const QByteArray &macroIndex);
// The name lists show for a macro: marked when a key could not play it, so that it is
// seen before it is chosen.
QString listedName(const QString &name, bool playable);

// Every layer file of every device under the user configuration folder
// (<folder>/<model>/<serial>/appProfile_*.xml), in a stable order.
QList<QByteArray> layerFilesUnder(const QString &userConfigDir);

}  // namespace MacroCopies

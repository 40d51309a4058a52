#pragma once

#include <QString>

// Names that are stored or read in English (key captions of the layout files,
// key names of macro events, the default custom-light sets of a new profile) and
// shown in the interface's language. Only the shown text changes: what is stored
// and compared stays the English name, so a profile or macro reads the same in
// every language. A name without a translation (one the user gave) stays as it is.
namespace KeyNameText {

// A key's name ("Space", "Left Shift") in the interface's language.
QString key(const QString &name);

// A key's name for a person to hear (a screen reader, desktop automation): the key's
// name, except where the caption printed on it is a position number (K14 ...) or a
// layout's internal name (the knob's turns), which say nothing to a person.
QString spokenKey(int keyCode, const QString &name);

// A custom light set's name ("Alphabets", "Custom 3") in the interface's language.
QString customLight(const QString &name);

}  // namespace KeyNameText

#pragma once

#include <QMap>
#include <QString>

// Names that are stored or read in English (key captions of the layout files,
// key names of macro events, the default custom-light sets of a new profile) and
// shown in the interface's language. Only the shown text changes: what is stored
// and compared stays the English name, so a profile or macro reads the same in
// every language. A name without a translation (one the user gave) stays as it is.
namespace KeyNameText {

// A key's name ("Space", "Left Shift") in the interface's language.
QString key(const QString &name);

// A key's name for a person, in the interface's language: what a key field, the Key
// label, the key's tip, a key of the pop-up keyboard and a screen reader all call it.
// The key's full name where its caption is an abbreviation or a symbol ("Backspace",
// "Page Up", "Keypad *"), a position number (K14 ...), a layout's internal name (the
// knob's press and turns) or the same on both sides (the modifiers: "Left Shift",
// "Right Shift"); else the caption printed on the key. The caption itself stays what is
// stored and compared.
QString readableKey(int keyCode, const QString &caption);
// The same for a code whose caption a table holds, or that is named by its code alone
// (Mute, Right Win: keys a layout may show no cap for); empty for any other code.
QString readableKey(int keyCode, const QMap<int, QString> &captions);
// Whether a code is named whatever its caption (a modifier, a key of a position number,
// a key whose caption is an abbreviation).
bool isNamed(int keyCode);

// What a key's cap shows: its printed caption ("Bksp", "PgUp", "Num*"), except where
// that is a position number, a layout's internal name or the same on both sides (see
// readableKey), which show the readable name.
QString capCaption(int keyCode, const QString &caption);

// What a key named by its code bears printed on it (the yen sign, the kana of a
// Japanese key), for a cap too small for the key's name; empty for any other key.
QString keyLegend(int keyCode);

// The readable name of the modifier at a bit of a combination's mask (bit 0 left Ctrl,
// bit 7 right Win); empty for any other bit.
QString modifier(int bit);
// A key combination for a person: the modifiers of the mask's set bits, bit 0 first,
// then the main key's readable name where the table has its caption, joined by "+".
QString combination(int mask, int keyCode, const QMap<int, QString> &captions);

// What a key label or field says while no key is chosen.
QString noKey();

// A custom light set's name ("Alphabets", "Custom 3") in the interface's language.
QString customLight(const QString &name);

}  // namespace KeyNameText

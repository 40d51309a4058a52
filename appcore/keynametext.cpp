#include "appcore/keynametext.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The word captions of the layouts that have a translation (with the modifier names
// below, which macro events carry too). Abbreviations (Esc, PgUp, Ctrl) read the same
// in every language.
const char *const kKeyNames[] = {
    QT_TRANSLATE_NOOP("KeyName", "Space"), QT_TRANSLATE_NOOP("KeyName", "Up"),    QT_TRANSLATE_NOOP("KeyName", "Down"),
    QT_TRANSLATE_NOOP("KeyName", "Left"),  QT_TRANSLATE_NOOP("KeyName", "Right"), QT_TRANSLATE_NOOP("KeyName", "Menu"),
};

// The sets a new profile starts with; "Custom %1" takes the set's number.
const char *const kCustomLightNames[] = {
    QT_TRANSLATE_NOOP("CustomLightName", "Alphabets"),
    QT_TRANSLATE_NOOP("CustomLightName", "WASD+Arrows"),
    QT_TRANSLATE_NOOP("CustomLightName", "Custom %1"),
};

// Keys named by their code, whatever the layout prints on them: a position number
// (K14 ...) or a layout's internal name says nothing to a person, and the two sides'
// modifiers print alike ("Shift") though a person must tell them apart. The legend is
// what the key itself bears, the same in every language.
struct SpokenKey
{
    int code;
    const char *name;
    const char *legend;  // UTF-8; null where the key bears none worth showing
};
constexpr SpokenKey kSpokenKeys[] = {
    {137, QT_TRANSLATE_NOOP("KeyName", "Yen"), "\u00a5"},
    {100, QT_TRANSLATE_NOOP("KeyName", "Backslash (ISO)"), "\\"},
    {135, QT_TRANSLATE_NOOP("KeyName", "Ro"), "\u308d"},
    {139, QT_TRANSLATE_NOOP("KeyName", "No conversion"), "\u7121\u5909\u63db"},
    {138, QT_TRANSLATE_NOOP("KeyName", "Conversion"), "\u5909\u63db"},
    {136, QT_TRANSLATE_NOOP("KeyName", "Katakana/Hiragana"), "\u304b\u306a"},
    {144, QT_TRANSLATE_NOOP("KeyName", "Korean/English"), "\ud55c/\uc601"},
    {145, QT_TRANSLATE_NOOP("KeyName", "Chinese"), "\u6f22\u5b57"},
    {800, QT_TRANSLATE_NOOP("KeyName", "Knob press"), nullptr},
    {801, QT_TRANSLATE_NOOP("KeyName", "Knob turn anticlockwise"), nullptr},
    {802, QT_TRANSLATE_NOOP("KeyName", "Knob turn clockwise"), nullptr},
};

// Keys printed with an abbreviation or a symbol ("Bksp", "PgUp", "Num*"), or not shown on
// the pop-up keyboard at all (Mute), named in full by their code: what the key field, the
// tip and a screen reader say. The cap itself keeps the printed caption. "%1" of a keypad
// key is what it bears, the same in every language.
struct NamedKey
{
    int code;
    const char *name;
    const char *arg;  // null where the name takes none
};
constexpr NamedKey kNamedKeys[] = {
    {40, QT_TRANSLATE_NOOP("KeyName", "Enter"), nullptr},
    {41, QT_TRANSLATE_NOOP("KeyName", "Escape"), nullptr},
    {42, QT_TRANSLATE_NOOP("KeyName", "Backspace"), nullptr},
    {43, QT_TRANSLATE_NOOP("KeyName", "Tab"), nullptr},
    {44, "Space", nullptr},
    {57, QT_TRANSLATE_NOOP("KeyName", "Caps Lock"), nullptr},
    {70, QT_TRANSLATE_NOOP("KeyName", "Print Screen"), nullptr},
    {71, QT_TRANSLATE_NOOP("KeyName", "Scroll Lock"), nullptr},
    {72, QT_TRANSLATE_NOOP("KeyName", "Pause"), nullptr},
    {73, QT_TRANSLATE_NOOP("KeyName", "Insert"), nullptr},
    {74, QT_TRANSLATE_NOOP("KeyName", "Home"), nullptr},
    {75, QT_TRANSLATE_NOOP("KeyName", "Page Up"), nullptr},
    {76, QT_TRANSLATE_NOOP("KeyName", "Delete"), nullptr},
    {77, QT_TRANSLATE_NOOP("KeyName", "End"), nullptr},
    {78, QT_TRANSLATE_NOOP("KeyName", "Page Down"), nullptr},
    {79, "Right", nullptr},
    {80, "Left", nullptr},
    {81, "Down", nullptr},
    {82, "Up", nullptr},
    {83, QT_TRANSLATE_NOOP("KeyName", "Num Lock"), nullptr},
    {84, QT_TRANSLATE_NOOP("KeyName", "Keypad %1"), "/"},
    {85, "Keypad %1", "*"},
    {86, "Keypad %1", "-"},
    {87, "Keypad %1", "+"},
    {88, QT_TRANSLATE_NOOP("KeyName", "Keypad Enter"), nullptr},
    {89, "Keypad %1", "1"},
    {90, "Keypad %1", "2"},
    {91, "Keypad %1", "3"},
    {92, "Keypad %1", "4"},
    {93, "Keypad %1", "5"},
    {94, "Keypad %1", "6"},
    {95, "Keypad %1", "7"},
    {96, "Keypad %1", "8"},
    {97, "Keypad %1", "9"},
    {98, "Keypad %1", "0"},
    {99, "Keypad %1", "."},
    {101, "Menu", nullptr},
    {127, QT_TRANSLATE_NOOP("KeyName", "Mute"), nullptr},
    {128, QT_TRANSLATE_NOOP("KeyName", "Volume Up"), nullptr},
    {129, QT_TRANSLATE_NOOP("KeyName", "Volume Down"), nullptr},
};

// The modifiers by bit of a combination's mask: bit i is the key with code 224 + i.
constexpr int kFirstModifierCode = 224;
const char *const kModifierNames[] = {
    QT_TRANSLATE_NOOP("KeyName", "Left Ctrl"),  QT_TRANSLATE_NOOP("KeyName", "Left Shift"),
    QT_TRANSLATE_NOOP("KeyName", "Left Alt"),   QT_TRANSLATE_NOOP("KeyName", "Left Win"),
    QT_TRANSLATE_NOOP("KeyName", "Right Ctrl"), QT_TRANSLATE_NOOP("KeyName", "Right Shift"),
    QT_TRANSLATE_NOOP("KeyName", "Right Alt"),  QT_TRANSLATE_NOOP("KeyName", "Right Win"),
};
constexpr int kModifierCount = int(sizeof(kModifierNames) / sizeof(kModifierNames[0]));

}  // namespace

QString KeyNameText::readableKey(int keyCode, const QString &caption)
{
    for (const NamedKey &known : kNamedKeys) {
        if (known.code != keyCode)
            continue;
        const QString name = QCoreApplication::translate("KeyName", known.name);
        return known.arg ? name.arg(QLatin1String(known.arg)) : name;
    }
    return capCaption(keyCode, caption);
}

QString KeyNameText::capCaption(int keyCode, const QString &caption)
{
    for (const SpokenKey &known : kSpokenKeys) {
        if (known.code == keyCode)
            return QCoreApplication::translate("KeyName", known.name);
    }
    const QString modifierName = modifier(keyCode - kFirstModifierCode);
    return modifierName.isEmpty() ? key(caption) : modifierName;
}

bool KeyNameText::isNamed(int keyCode)
{
    for (const NamedKey &known : kNamedKeys) {
        if (known.code == keyCode)
            return true;
    }
    for (const SpokenKey &known : kSpokenKeys) {
        if (known.code == keyCode)
            return true;
    }
    return !modifier(keyCode - kFirstModifierCode).isEmpty();
}

QString KeyNameText::keyLegend(int keyCode)
{
    for (const SpokenKey &known : kSpokenKeys) {
        if (known.code == keyCode)
            return QString::fromUtf8(known.legend);
    }
    return QString();
}

QString KeyNameText::modifier(int bit)
{
    return bit >= 0 && bit < kModifierCount ? QCoreApplication::translate("KeyName", kModifierNames[bit]) : QString();
}

QString KeyNameText::combination(int mask, int keyCode, const QMap<int, QString> &captions)
{
    QStringList parts;
    // Only the eight named bits are read; a mask below 1 names no modifier.
    if (mask >= 1) {
        for (int bit = 0; bit < kModifierCount; ++bit) {
            if (mask & (1 << bit))
                parts << modifier(bit);
        }
    }
    const QString name = readableKey(keyCode, captions);
    if (!name.isEmpty())
        parts << name;
    return parts.join(QLatin1Char('+'));
}

QString KeyNameText::noKey()
{
    return QCoreApplication::translate("KeyName", "No key selected");
}

QString KeyNameText::readableKey(int keyCode, const QMap<int, QString> &captions)
{
    const auto caption = captions.constFind(keyCode);
    if (caption != captions.cend())
        return readableKey(keyCode, *caption);
    return isNamed(keyCode) ? readableKey(keyCode, QString()) : QString();
}

QString KeyNameText::key(const QString &name)
{
    for (const char *known : kKeyNames) {
        if (name == QLatin1String(known))
            return QCoreApplication::translate("KeyName", known);
    }
    for (const char *known : kModifierNames) {
        if (name == QLatin1String(known))
            return QCoreApplication::translate("KeyName", known);
    }
    return name;
}

QString KeyNameText::customLight(const QString &name)
{
    for (const char *known : kCustomLightNames) {
        if (name == QLatin1String(known))
            return QCoreApplication::translate("CustomLightName", known);
    }
    static const QRegularExpression numbered(QStringLiteral("^Custom (\\d{1,2})$"));
    const QRegularExpressionMatch match = numbered.match(name);
    if (match.hasMatch())
        return QCoreApplication::translate("CustomLightName", kCustomLightNames[2]).arg(match.captured(1));
    return name;
}

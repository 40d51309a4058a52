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
    for (const SpokenKey &known : kSpokenKeys) {
        if (known.code == keyCode)
            return QCoreApplication::translate("KeyName", known.name);
    }
    const QString modifierName = modifier(keyCode - kFirstModifierCode);
    return modifierName.isEmpty() ? key(caption) : modifierName;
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
    if (captions.contains(keyCode))
        parts << readableKey(keyCode, captions.value(keyCode));
    return parts.join(QLatin1Char('+'));
}

QString KeyNameText::noKey()
{
    return QCoreApplication::translate("KeyName", "No key selected");
}

QString KeyNameText::readableKey(int keyCode, const QMap<int, QString> &captions)
{
    const auto caption = captions.constFind(keyCode);
    return caption == captions.cend() ? QString() : readableKey(keyCode, *caption);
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

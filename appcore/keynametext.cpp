#include "appcore/keynametext.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The key names that have a translation: the word captions of the layouts and
// the modifier names macro events carry. Abbreviations (Esc, PgUp, Ctrl) read the
// same in every language.
const char *const kKeyNames[] = {
    QT_TRANSLATE_NOOP("KeyName", "Space"),      QT_TRANSLATE_NOOP("KeyName", "Up"),
    QT_TRANSLATE_NOOP("KeyName", "Down"),       QT_TRANSLATE_NOOP("KeyName", "Left"),
    QT_TRANSLATE_NOOP("KeyName", "Right"),      QT_TRANSLATE_NOOP("KeyName", "Menu"),
    QT_TRANSLATE_NOOP("KeyName", "Left Shift"), QT_TRANSLATE_NOOP("KeyName", "Right Shift"),
    QT_TRANSLATE_NOOP("KeyName", "Left Ctrl"),  QT_TRANSLATE_NOOP("KeyName", "Right Ctrl"),
    QT_TRANSLATE_NOOP("KeyName", "Left Alt"),   QT_TRANSLATE_NOOP("KeyName", "Right Alt"),
};

// The sets a new profile starts with; "Custom %1" takes the set's number.
const char *const kCustomLightNames[] = {
    QT_TRANSLATE_NOOP("CustomLightName", "Alphabets"),
    QT_TRANSLATE_NOOP("CustomLightName", "WASD+Arrows"),
    QT_TRANSLATE_NOOP("CustomLightName", "Custom %1"),
};

// Keys whose caption is no name: the code decides. The position numbers stay in the
// name, as they are what the key shows.
struct SpokenKey
{
    int code;
    const char *name;
};
constexpr SpokenKey kSpokenKeys[] = {
    {137, QT_TRANSLATE_NOOP("KeyName", "Yen (K14)")},
    {100, QT_TRANSLATE_NOOP("KeyName", "Backslash left of Z (K45)")},
    {135, QT_TRANSLATE_NOOP("KeyName", "Ro (K56)")},
    {139, QT_TRANSLATE_NOOP("KeyName", "No conversion (K131)")},
    {138, QT_TRANSLATE_NOOP("KeyName", "Conversion (K132)")},
    {136, QT_TRANSLATE_NOOP("KeyName", "Katakana/Hiragana (K133)")},
    {800, QT_TRANSLATE_NOOP("KeyName", "Knob press")},
    {801, QT_TRANSLATE_NOOP("KeyName", "Knob turn anticlockwise")},
    {802, QT_TRANSLATE_NOOP("KeyName", "Knob turn clockwise")},
};

}  // namespace

QString KeyNameText::readableKey(int keyCode, const QString &caption)
{
    for (const SpokenKey &known : kSpokenKeys) {
        if (known.code == keyCode)
            return QCoreApplication::translate("KeyName", known.name);
    }
    return key(caption);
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

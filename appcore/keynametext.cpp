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

}  // namespace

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

// Names and details of key functions, shown in the hover tip of a key.

#include "appcore/ddatamanager.h"
#include "appcore/keynametext.h"
#include "model/keynamestore.h"
#include "model/keyoperateinfo.h"
#include "model/keyoperatetype.h"

#include <QCoreApplication>

namespace {

constexpr int kAny = -1;  // a table column that matches every value

// Fixed names are translated in the shared QObject context, like other texts set from code.
QString translated(const char *text)
{
    // The context must be "QObject", the same one the QT_TRANSLATE_NOOP marks below use; otherwise
    // the lookup finds no translation and returns the English source text.
    return QCoreApplication::translate("QObject", text);
}

// This is the fallback detail for any code that no table names. It keeps the same source text and
// context as DDataManager's constructor's QObject::tr("Unknow"), so both share one translation.
const char *const kUnknown = QT_TRANSLATE_NOOP("QObject", "Unknow");

// Each row maps an inclusive range of operate types to one name. Single kinds use first equal to
// last, and the two light kinds span whole ranges.
struct KindName
{
    int first;
    int last;
    const char *name;
};

// kindName scans this table from the front, and the first range that holds the kind wins.
const KindName kKindNames[] = {
    {KeyOperateType_RemapKey, KeyOperateType_RemapKey, QT_TRANSLATE_NOOP("QObject", "Remap Key")},
    {KeyOperateType_Macro, KeyOperateType_Macro, QT_TRANSLATE_NOOP("QObject", "Macro")},
    {KeyOperateType_KeyCombination, KeyOperateType_KeyCombination, QT_TRANSLATE_NOOP("QObject", "Key Combination")},
    {KeyOperateType_Multimedia, KeyOperateType_Multimedia, QT_TRANSLATE_NOOP("QObject", "Multimedia")},
    {KeyOperateType_Mouse, KeyOperateType_Mouse, QT_TRANSLATE_NOOP("QObject", "Mouse")},
    {KeyOperateType_Disable, KeyOperateType_Disable, QT_TRANSLATE_NOOP("QObject", "Disable")},
    {KeyOperateType_Text, KeyOperateType_Text, QT_TRANSLATE_NOOP("QObject", "Text")},
    {KeyOperateType_SwitchProfile, KeyOperateType_SwitchProfile, QT_TRANSLATE_NOOP("QObject", "Switch Profile")},
    {KeyOperateType_LaunchApplication, KeyOperateType_LaunchApplication,
     QT_TRANSLATE_NOOP("QObject", "Launch Application")},
    {KeyOperateType_Shortcut, KeyOperateType_Shortcut, QT_TRANSLATE_NOOP("QObject", "Shortcuts")},
    {KeyOperateType_Unknown, KeyOperateType_Unknown, QT_TRANSLATE_NOOP("QObject", "Unknow")},
    {KeyOperateType_KeyConfig, KeyOperateType_KeyConfig, QT_TRANSLATE_NOOP("QObject", "Key Config")},
    {KeyOperateType_KeyboardLightFirst, KeyOperateType_KeyboardLightLast,
     QT_TRANSLATE_NOOP("QObject", "Keyboard Light")},
    {KeyOperateType_SideLightFirst, KeyOperateType_SideLightLast, QT_TRANSLATE_NOOP("QObject", "Atmosphere Light")},
    {KeyOperateType_SeniorKey, KeyOperateType_SeniorKey, QT_TRANSLATE_NOOP("QObject", "Senior Keys")},
};

// Indexed by the code stored in the item's value; null entries are codes not offered.
const char *const kMultimediaNames[] = {
    QT_TRANSLATE_NOOP("QObject", "Volume +"),
    QT_TRANSLATE_NOOP("QObject", "Volume -"),
    QT_TRANSLATE_NOOP("QObject", "Mute"),
    QT_TRANSLATE_NOOP("QObject", "Play/Pause"),
    QT_TRANSLATE_NOOP("QObject", "Next track"),
    QT_TRANSLATE_NOOP("QObject", "Prev track"),
    QT_TRANSLATE_NOOP("QObject", "Stop"),
    nullptr,
    QT_TRANSLATE_NOOP("QObject", "Player"),
    QT_TRANSLATE_NOOP("QObject", "Calculator"),
    QT_TRANSLATE_NOOP("QObject", "Computer"),
    QT_TRANSLATE_NOOP("QObject", "Browser"),
    QT_TRANSLATE_NOOP("QObject", "Email"),
    QT_TRANSLATE_NOOP("QObject", "Screen brightness+"),
    QT_TRANSLATE_NOOP("QObject", "Screen brightness-"),
    QT_TRANSLATE_NOOP("QObject", "Search"),
};

// This table is indexed by the item's value, like kMultimediaNames. It has eight rows, so value 7
// gives "Sniper Key", while value 8 or a negative value gives "Unknow".
const char *const kMouseNames[] = {
    QT_TRANSLATE_NOOP("QObject", "Mouse Left"),  QT_TRANSLATE_NOOP("QObject", "Mouse Center"),
    QT_TRANSLATE_NOOP("QObject", "Mouse Right"), QT_TRANSLATE_NOOP("QObject", "Scroll Up"),
    QT_TRANSLATE_NOOP("QObject", "Scroll Down"), QT_TRANSLATE_NOOP("QObject", "Forward"),
    QT_TRANSLATE_NOOP("QObject", "Backward"),    QT_TRANSLATE_NOOP("QObject", "Sniper Key"),
};

// The lookup works the same way here: value 5 gives "Copy", and any value from 12 up gives
// "Unknow".
const char *const kShortcutNames[] = {
    QT_TRANSLATE_NOOP("QObject", "Close window"),  QT_TRANSLATE_NOOP("QObject", "Switch windows"),
    QT_TRANSLATE_NOOP("QObject", "Show desktop"),  QT_TRANSLATE_NOOP("QObject", "My computer"),
    QT_TRANSLATE_NOOP("QObject", "Lock computer"), QT_TRANSLATE_NOOP("QObject", "Copy"),
    QT_TRANSLATE_NOOP("QObject", "Cut"),           QT_TRANSLATE_NOOP("QObject", "Paste"),
    QT_TRANSLATE_NOOP("QObject", "Find"),          QT_TRANSLATE_NOOP("QObject", "New"),
    QT_TRANSLATE_NOOP("QObject", "Print"),         QT_TRANSLATE_NOOP("QObject", "Save"),
};

// Keyboard functions: function (param2), sub-code and channel (both from value).
struct KeyConfigName
{
    int function;
    int sub;
    // keyConfigDetail fills the channel only for kConnectionFunction and leaves it 0 for every
    // other function. A row with a fixed channel can therefore only match the connection function.
    int channel;
    const char *name;
};

// The first row whose three columns all match wins. For example, param2 "11" with value "0,1"
// gives sub 0 and channel 1, hence "Bluetooth 2". Function 2 with sub 3 finds no row.
const KeyConfigName kKeyConfigNames[] = {
    {0, kAny, kAny, QT_TRANSLATE_NOOP("QObject", "Lock keyboard")},
    {2, 0, kAny, QT_TRANSLATE_NOOP("QObject", "Lock/Unlock Win")},
    {2, 1, kAny, QT_TRANSLATE_NOOP("QObject", "Lock win")},
    {2, 2, kAny, QT_TRANSLATE_NOOP("QObject", "Unlock win")},
    {8, 0, kAny, QT_TRANSLATE_NOOP("QObject", "Default layer")},
    {8, 1, kAny, QT_TRANSLATE_NOOP("QObject", "FN layer")},
    {8, 2, kAny, QT_TRANSLATE_NOOP("QObject", "FN1 layer")},
    {10, kAny, kAny, QT_TRANSLATE_NOOP("QObject", "Power query")},
    {11, 0, 0, QT_TRANSLATE_NOOP("QObject", "Bluetooth 1")},
    {11, 0, 1, QT_TRANSLATE_NOOP("QObject", "Bluetooth 2")},
    {11, 0, 2, QT_TRANSLATE_NOOP("QObject", "Bluetooth 3")},
    {11, 1, kAny, QT_TRANSLATE_NOOP("QObject", "2.4G switching")},
    {11, 2, kAny, QT_TRANSLATE_NOOP("QObject", "USB switching")},
};
constexpr int kConnectionFunction = 11;  // the one function whose value holds a channel too

// Light functions of the keyboard and the side lights: kind, param2, value.
struct LightName
{
    // This is compared exactly, not as a range. Only the codes 20 to 27 and 30 to 34 have rows.
    int kind;
    int param2;
    int value;
    const char *name;
};

// lightDetail scans these rows in order. For example, kind 26 with param2 0 and value 1 gives
// "Close back light", while kind 26 with param2 1 gives "Stop back light" for any value.
const LightName kLightNames[] = {
    {20, kAny, 0, QT_TRANSLATE_NOOP("QObject", "Overall light")},
    {20, kAny, 1, QT_TRANSLATE_NOOP("QObject", "Interaction light")},
    {20, kAny, 2, QT_TRANSLATE_NOOP("QObject", "All light")},
    {20, kAny, 3, QT_TRANSLATE_NOOP("QObject", "Static")},
    {21, kAny, 0, QT_TRANSLATE_NOOP("QObject", "Brightness +")},
    {21, kAny, 1, QT_TRANSLATE_NOOP("QObject", "Brightness -")},
    {22, kAny, 0, QT_TRANSLATE_NOOP("QObject", "Speed +")},
    {22, kAny, 1, QT_TRANSLATE_NOOP("QObject", "Speed -")},
    {23, kAny, 0, QT_TRANSLATE_NOOP("QObject", "Direction +1")},
    {23, kAny, 1, QT_TRANSLATE_NOOP("QObject", "Direction -1")},
    {23, kAny, 2, QT_TRANSLATE_NOOP("QObject", "Direction Loop")},
    {24, kAny, 0, QT_TRANSLATE_NOOP("QObject", "Into full color")},
    {24, kAny, 1, QT_TRANSLATE_NOOP("QObject", "Top color changed")},
    {24, kAny, 2, QT_TRANSLATE_NOOP("QObject", "Bottom color changed")},
    {25, kAny, 0, QT_TRANSLATE_NOOP("QObject", "Custom 1")},
    {25, kAny, 1, QT_TRANSLATE_NOOP("QObject", "Custom 2")},
    {26, 0, 0, QT_TRANSLATE_NOOP("QObject", "Close all")},
    {26, 0, 1, QT_TRANSLATE_NOOP("QObject", "Close back light")},
    {26, 1, kAny, QT_TRANSLATE_NOOP("QObject", "Stop back light")},
    {27, kAny, kAny, QT_TRANSLATE_NOOP("QObject", "Light recording")},
    {30, kAny, 0, QT_TRANSLATE_NOOP("QObject", "Overall light")},
    {30, kAny, 1, QT_TRANSLATE_NOOP("QObject", "Interaction light")},
    {30, kAny, 2, QT_TRANSLATE_NOOP("QObject", "All light")},
    {31, kAny, 0, QT_TRANSLATE_NOOP("QObject", "Brightness +")},
    {31, kAny, 1, QT_TRANSLATE_NOOP("QObject", "Brightness -")},
    {32, kAny, 0, QT_TRANSLATE_NOOP("QObject", "Speed +")},
    {32, kAny, 1, QT_TRANSLATE_NOOP("QObject", "Speed -")},
    {33, kAny, 0, QT_TRANSLATE_NOOP("QObject", "Into full color")},
    {33, kAny, 1, QT_TRANSLATE_NOOP("QObject", "Top color changed")},
    {33, kAny, 2, QT_TRANSLATE_NOOP("QObject", "Bottom color changed")},
    {34, 0, kAny, QT_TRANSLATE_NOOP("QObject", "Close side light")},
    {34, 1, kAny, QT_TRANSLATE_NOOP("QObject", "Stop side light")},
};

// A kAny column accepts every value. A specific column needs the exact number, so an item that
// holds -1 meets only the kAny columns.
bool matches(int wanted, int actual)
{
    return wanted == kAny || wanted == actual;
}

// N comes from the array's type, so a row added to a table is found with no count to update.
// Out-of-range codes and null rows give "Unknow"; multimedia value 7 is one of these.
template <std::size_t N> QString codeName(const char *const (&table)[N], int code)
{
    if (code < 0 || code >= static_cast<int>(N) || !table[code])
        return translated(kUnknown);
    return translated(table[code]);
}

// Returns the name of the first range that holds the kind, and "Default" for a kind that lies
// outside every range.
QString kindName(int kind)
{
    for (const KindName &entry : kKindNames) {
        if (kind >= entry.first && kind <= entry.last)
            return translated(entry.name);
    }
    // QT_TRANSLATE_NOOP passes the text through unchanged and only marks it for extraction, so the
    // translation happens in translated().
    return translated(QT_TRANSLATE_NOOP("QObject", "Default"));
}

// The item's value split at its first comma. A missing second part reads as
// absent, so nothing past the stored text is ever taken for a number.
struct ValuePair
{
    int first = 0;
    int second = 0;
    // This is set whenever the value holds a comma, even one with nothing after it: "4," has a
    // second part.
    bool hasSecond = false;
};

ValuePair splitValue(const KeyOperateInfo &item)
{
    // All comma pieces are produced, but only the first two are read, so "1,2,3" reads as 1 and 2.
    const QList<QByteArray> parts = keyOperateField(item.value).split(',');
    ValuePair pair;
    pair.first = keyOperateNumber(parts.value(0));
    pair.hasSecond = parts.size() > 1;
    // parts.value(1) yields an empty array when there is no comma, never a read past the list;
    // hasSecond records that case.
    pair.second = keyOperateNumber(parts.value(1));
    return pair;
}

// The captions are the key table of the keyboard picture now shown, so the key names follow its
// layout.
QString keyCombinationDetail(const KeyOperateInfo &item, const QMap<int, QString> &captions)
{
    const ValuePair pair = splitValue(item);
    // A value without a main key names the modifiers alone.
    return KeyNameText::combination(pair.first, pair.second, pair.hasSecond ? captions : QMap<int, QString>());
}

// param2 picks the function. The value is a plain sub-code except for kConnectionFunction, where
// it is split into sub and channel.
QString keyConfigDetail(const KeyOperateInfo &item)
{
    const int function = keyOperateNumber(item.param2);
    int sub = keyOperateNumber(item.value);
    int channel = 0;
    if (function == kConnectionFunction) {
        // The connection function stores "sub,channel"; a missing channel counts as 0.
        const ValuePair pair = splitValue(item);
        sub = pair.first;
        channel = pair.second;
    }
    // A function or sub-code with no row, such as function 5, ends in "Unknow".
    for (const KeyConfigName &entry : kKeyConfigNames) {
        if (entry.function == function && matches(entry.sub, sub) && matches(entry.channel, channel))
            return translated(entry.name);
    }
    return translated(kUnknown);
}

// The kind comes from the caller, which has already parsed it. Param2 and value are compared as
// whole numbers and are never split.
QString lightDetail(int kind, const KeyOperateInfo &item)
{
    const int param2 = keyOperateNumber(item.param2);
    const int value = keyOperateNumber(item.value);
    for (const LightName &entry : kLightNames) {
        if (entry.kind == kind && matches(entry.param2, param2) && matches(entry.value, value))
            return translated(entry.name);
    }
    return translated(kUnknown);
}

}  // namespace

// Returns the kind's name and, as a side effect, overwrites m_keyFunctionDetail.
// getKeyFunctionDetail therefore gives this item's detail after the call.
QString DDataManager::getKeyFunctionTypeName(const KeyOperateInfo &item)
{
    const int kind = keyOperateNumber(item.operateType);
    // Starting from "Unknow" means any case that finds nothing, and any kind with no case of its
    // own, leaves this detail.
    QString detail = translated(kUnknown);

    switch (kind) {
    // readableKey names the value's key code using the shown keyboard's key table.
    case KeyOperateType_RemapKey: detail = KeyNameText::readableKey(keyOperateNumber(item.value), m_keyCharMap); break;
    case KeyOperateType_Macro:
        // With no name store set through setKeyNameStore, a macro keeps "Unknow".
        if (m_keyNameStore) {
            // Exact text comparison: a macro stored as "01" is not macro 1.
            const QByteArray wanted = QByteArray::number(keyOperateNumber(item.value));
            // The list comes from the store for the path set by setMacroXmlPath. The first macro
            // whose index text matches wins.
            for (const KeyNameStore::Macro &macro : m_keyNameStore->macros(m_macroXmlPath)) {
                if (macro.index == wanted) {
                    detail = macro.name;
                    break;
                }
            }
        }
        break;
    case KeyOperateType_KeyCombination: detail = keyCombinationDetail(item, m_keyCharMap); break;
    case KeyOperateType_Multimedia: detail = codeName(kMultimediaNames, keyOperateNumber(item.value)); break;
    case KeyOperateType_Mouse: detail = codeName(kMouseNames, keyOperateNumber(item.value)); break;
    case KeyOperateType_Shortcut: detail = codeName(kShortcutNames, keyOperateNumber(item.value)); break;
    case KeyOperateType_Disable: detail = translated(QT_TRANSLATE_NOOP("QObject", "Disable")); break;
    case KeyOperateType_Text:
    // The stored bytes are decoded as UTF-8 and shown as they are.
    case KeyOperateType_LaunchApplication: detail = QString::fromUtf8(keyOperateField(item.value)); break;
    case KeyOperateType_SwitchProfile: {
        // A profile that is gone keeps the detail "Unknow".
        QString name;
        // The profile is looked up by the raw value bytes in the file at m_curProfilePath. Only a
        // true result replaces the detail.
        if (m_keyNameStore && m_keyNameStore->profileName(m_curProfilePath, keyOperateField(item.value), &name))
            detail = name;
        break;
    }
    case KeyOperateType_KeyConfig: detail = keyConfigDetail(item); break;
    case KeyOperateType_SeniorKey: {
        QList<KeyNameStore::SeniorKey> keys;
        const int wanted = keyOperateNumber(item.value);
        // A false return, or no store, leaves "Unknow". Unlike a macro's text index, a binding
        // index is compared as a number.
        if (m_keyNameStore && m_keyNameStore->seniorKeys(m_seniorKeyXmlPath, &keys)) {
            for (const KeyNameStore::SeniorKey &key : qAsConst(keys)) {
                if (key.bindingIndex == wanted) {
                    detail = key.name;
                    break;
                }
            }
        }
        break;
    }
    default:
        // Light kinds have no case of their own because they span ranges. lightDetail matches them
        // row by row against kLightNames.
        if (isKeyboardLightType(kind) || isSideLightType(kind))
            detail = lightDetail(kind, item);
        break;
    }

    // The detail is stored before the return, so callers read it through getKeyFunctionDetail.
    m_keyFunctionDetail = detail;
    // The name comes from kKindNames, independent of which case set the detail. A kind with no
    // case of its own, such as one in a light range, still gets the name of its range.
    return kindName(kind);
}

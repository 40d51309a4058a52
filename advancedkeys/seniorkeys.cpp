/*
 * Fills and reads the fixed-size fields of advanced-key records. A new record's name joins the
 * type prefix with its index, and the index is one past the highest in use. Key slots are bounded
 * to 0..3 and to their buffer size. A key string is a single code or "mask,usage" for a
 * combination, and keyCaption splits on the comma.
 */
#include "advancedkeys/seniorkeys.h"

#include "appcore/keynametext.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

namespace SeniorKeys {

QByteArray namePrefix(int keyType)
{
    switch (keyType) {
    case SeniorKeyType_DKS: return "DKS";
    case SeniorKeyType_MT: return "MT";
    case SeniorKeyType_TGL: return "TGL";
    default: return QByteArray();
    }
}

int nextBindingIndex(const QList<int> &ids)
{
    // Gaps are not reused: ids 1, 2 and 5 give 6.
    return ids.isEmpty() ? 1 : *std::max_element(ids.begin(), ids.end()) + 1;
}

SeniorKeyInfo newRecord(int bindingIndex, int keyType)
{
    SeniorKeyInfo info;
    info.bindingIndex = bindingIndex;
    info.keyType = keyType;
    // The name is cut to leave one byte for the terminator; DKS with index 12 gives "DKS12", an
    // unknown type just "12".
    const QByteArray name = (namePrefix(keyType) + QByteArray::number(bindingIndex)).left(sizeof(info.name) - 1);
    std::memcpy(info.name, name.constData(), size_t(name.size()));
    std::copy(std::begin(kDefaultStrokes), std::end(kDefaultStrokes), info.strokes);
    info.ValueTime = kDefaultHoldTimeMs;
    return info;
}

void setKeyString(SeniorKeyInfo &info, int slot, const QByteArray &keyString)
{
    // A slot outside 0..3 leaves the record unchanged.
    if (slot < 0 || slot > 3)
        return;
    char *target = info.keys[slot];
    // Clearing the whole slot first keeps no bytes of a longer earlier string.
    std::memset(target, 0, sizeof(info.keys[slot]));
    const QByteArray text = keyString.left(int(sizeof(info.keys[slot])) - 1);
    std::memcpy(target, text.constData(), size_t(text.size()));
}

QByteArray keyString(const SeniorKeyInfo &info, int slot)
{
    if (slot < 0 || slot > 3)
        return QByteArray();
    // The slot need not be terminated when it came from a damaged file.
    return QByteArray(info.keys[slot], int(strnlen(info.keys[slot], sizeof(info.keys[slot]))));
}

QByteArray comboKeyString(int modifierMask, int usage)
{
    // Only the low eight modifier bits are kept: mask 0x102 with usage 4 gives "2,4".
    return QByteArray::number(modifierMask & 0xFF) + ',' + QByteArray::number(usage);
}

QString modifierName(int bit)
{
    return KeyNameText::modifier(bit);
}

QString keyCaption(const QByteArray &keyString, const QMap<int, QString> &keyNames)
{
    const int comma = keyString.indexOf(',');
    if (comma < 0)
        return KeyNameText::readableKey(keyString.toInt(), keyNames);
    return KeyNameText::combination(keyString.left(comma).toInt(), keyString.mid(comma + 1).toInt(), keyNames);
}

}  // namespace SeniorKeys

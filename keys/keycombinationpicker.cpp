/*
 * Implements the modifier-then-main-key sequence. pick starts afresh whenever no sequence is
 * active, collects modifier bits into a mask, and ends on the first non-modifier that follows a
 * modifier. The static helpers convert between key usages, mask bits and the stored "mask,main
 * key" text.
 */
#include "keys/keycombinationpicker.h"

#include "appcore/keynametext.h"
#include "model/keyoperateinfo.h"

namespace {

constexpr int kModifierCount = 8;

}  // namespace

int KeyCombinationPicker::modifierBit(int keyDec)
{
    const int bit = keyDec - kFirstModifier;
    // Usages 224 to 231 give bits 0 to 7: for example, 226 gives 1 << 2 = 4. Usage 232, or any
    // ordinary key, gives 0.
    return bit >= 0 && bit < kModifierCount ? 1 << bit : 0;
}

QString KeyCombinationPicker::modifierName(int bit)
{
    return KeyNameText::modifier(bit);
}

QByteArray KeyCombinationPicker::value(int mask, int mainKey)
{
    // For example, value(5, 4) gives "5,4".
    return QByteArray::number(mask) + ',' + QByteArray::number(mainKey);
}

QString KeyCombinationPicker::describe(const QByteArray &value, const QMap<int, QString> &captions)
{
    const QList<QByteArray> parts = value.split(',');
    // A value without a comma leaves part 1 as an empty array instead of going out of range.
    const int mask = keyOperateNumber(parts.value(0));
    const int mainKey = keyOperateNumber(parts.value(1));
    return KeyNameText::combination(mask, mainKey, captions);
}

void KeyCombinationPicker::reset()
{
    m_active = false;
    m_names.clear();
    m_shown.clear();
    m_mask = 0;
    m_mainKey = 0;
}

void KeyCombinationPicker::clearStored()
{
    m_mask = 0;
    m_mainKey = 0;
}

KeyCombinationPicker::Outcome KeyCombinationPicker::pick(int keyDec, const QMap<int, QString> &captions)
{
    // After a sequence has ended, m_active is false, so this pick first clears the names, mask and
    // main key.
    if (!m_active) {
        reset();
        m_active = true;
    }
    const int bit = modifierBit(keyDec);
    if (bit == 0) {
        // A main key with no modifier before it leaves the sequence active and stores nothing.
        if (m_names.isEmpty())
            return Outcome_ClearHighlights;
        // Any non-modifier after a modifier ends the sequence, taken or not.
        m_active = false;
        if (!captions.contains(keyDec))
            return Outcome_NotTaken;
        m_mainKey = keyDec;
        m_shown = m_names;
        m_shown << KeyNameText::readableKey(keyDec, captions.value(keyDec));
        m_names.clear();
        return Outcome_Complete;
    }
    // A third distinct modifier changes neither the mask nor the names. With two names already
    // picked, even a repeated one is only highlighted.
    if (m_names.size() >= kMaxModifiers)
        return Outcome_Highlight;
    m_mask |= bit;
    const QString name = modifierName(keyDec - kFirstModifier);
    // Repeating a modifier sets no new bit and adds no second name.
    if (!m_names.contains(name))
        m_names << name;
    m_shown = m_names;
    return Outcome_Listed;
}

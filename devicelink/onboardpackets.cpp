/*
 * Builds the HID reports that write keys, macros and advanced keys into the keyboard's memory. Key
 * codes are cut to whole packets. A macro's events become four-byte entries through macroEvent,
 * macroRecord packs them behind an 8-byte header into a 256-byte record, and macroPackets splits
 * that record over five reports. macroRecord drops events past 62 and macroEvent clamps delays, so
 * macroFit tells beforehand whether either would change the macro. An advanced key goes into one
 * report whose bytes after byte 6 depend on its type.
 */
#include "devicelink/onboardpackets.h"

#include "devicelink/onboardkeycode.h"

#include <QtGlobal>

#include <cstring>

namespace {

// Windows mouse messages of a recorded button to the keyboard's button code.
struct MouseMessageRow
{
    int down;
    int up;
    uint8_t button;
};
// Either message of a row matches, so a recorded press and its release give the same button: 516
// or 517 both give 0x02.
const MouseMessageRow kMouseMessages[] = {
    {513, 514, 0x01},  // left
    {516, 517, 0x02},  // right
    {519, 520, 0x04},  // middle
};

constexpr uint8_t kDownFlag = 0x10;
constexpr uint8_t kMouseFlag = 0x01;
// The mod-tap hold time travels in units of 10 ms, in one byte.
constexpr int kHoldTimeUnitMs = 10;
constexpr int kHoldTimeMaxUnits = 0xFF;

// Stops at the first NUL or after size bytes, so a field filled to its end without a terminator is
// still read within bounds.
QByteArray field(const char *text, int size)
{
    return QByteArray(text, static_cast<int>(qstrnlen(text, static_cast<size_t>(size))));
}

uint8_t mouseButton(int message)
{
    for (const MouseMessageRow &row : kMouseMessages) {
        if (message == row.down || message == row.up)
            return row.button;
    }
    // Any other message gives code 0.
    return 0;
}

void put(HidReport &report, int pos, const std::array<uint8_t, 4> &bytes)
{
    report.setBytes(pos, bytes.data(), 4);
}

}  // namespace

HidReport OnboardPackets::keyPacket(int layerCode, int packetNumber, const QByteArray &keyCodes)
{
    // Codes past 14 × 4 = 56 bytes are cut; the length byte is the payload's real size, so a last
    // packet of 3 keys says 12.
    const QByteArray payload = keyCodes.left(KeysPerPacket * KeyCodeSize);
    HidReport r = HidReport::command(HidCmd::OnboardKeys, static_cast<uint8_t>(layerCode),
                                     static_cast<uint8_t>(payload.size()));
    r[4] = static_cast<uint8_t>(packetNumber);
    r.setBytes(HidReport::PayloadOffset, payload);
    return r;
}

std::array<uint8_t, OnboardPackets::MacroEventSize> OnboardPackets::macroEvent(const MacroEventItem &event)
{
    const QByteArray type = field(event.type, sizeof event.type);
    // A type containing "key" wins over "mouse"; a type with neither gives code 0 and no mouse
    // flag.
    const bool isKey = type.contains("key");
    const bool isMouse = !isKey && type.contains("mouse");
    const int keyCode = keyOperateNumber(field(event.keyCode, sizeof event.keyCode));
    // Clamped so the two delay bytes below hold the whole value: 300 gives 01 2C, 70000 gives FF
    // FF.
    const int delay = qBound(0, keyOperateNumber(field(event.delay, sizeof event.delay)), MaxEventDelayMs);

    uint8_t code = 0;
    if (isKey)
        code = static_cast<uint8_t>(keyCode);
    else if (isMouse)
        code = mouseButton(keyCode);
    // Any explanation other than exactly "down" counts as a release, with bit 0x10 clear.
    uint8_t flags = field(event.operateExplain, sizeof event.operateExplain) == "down" ? kDownFlag : 0;
    if (isMouse)
        flags |= kMouseFlag;
    return {code, flags, static_cast<uint8_t>(delay >> 8), static_cast<uint8_t>(delay & 0xFF)};
}

QByteArray OnboardPackets::macroRecord(int playMode, int repeatCount, const QList<MacroEventItem> &events)
{
    // Zero-filled, so unused event slots and the header bytes not set below stay 0.
    QByteArray record(MacroRecordSize, '\0');
    const int count = qMin(events.size(), MacroEventSlots);
    // Play mode 1 is stored as 0.
    record[1] = static_cast<char>(playMode - 1);
    // A byte count, not an event count: 62 events give 248, and 8 header bytes plus 248 make
    // exactly 256.
    record[3] = static_cast<char>(MacroEventSize * count);
    record[5] = static_cast<char>(repeatCount);
    for (int i = 0; i < count; ++i) {
        const auto bytes = macroEvent(events.at(i));
        // Event i lands at offset 8 + 4 × i.
        memcpy(record.data() + MacroHeaderSize + MacroEventSize * i, bytes.data(), MacroEventSize);
    }
    return record;
}

QVector<HidReport> OnboardPackets::macroPackets(int slot, const QByteArray &record)
{
    // Cut or padded to exactly 256 bytes, so every step's mid() below reads its full length.
    QByteArray full = record.left(MacroRecordSize);
    full.append(QByteArray(MacroRecordSize - full.size(), '\0'));
    QVector<HidReport> packets;
    for (int step = 0; step < MacroSteps; ++step) {
        // Steps 0..3 carry 58 bytes each, 232 in all, and step 4 the last 24; step s starts at 58
        // × s, so step 4 starts at 232.
        const int bytes = step < MacroSteps - 1 ? MacroStepBytes : MacroLastStepBytes;
        HidReport r = HidReport::command(HidCmd::OnboardMacro, static_cast<uint8_t>(slot), static_cast<uint8_t>(bytes));
        r[4] = static_cast<uint8_t>(step);
        r.setBytes(HidReport::PayloadOffset, full.mid(step * MacroStepBytes, bytes));
        packets.append(r);
    }
    return packets;
}

QVector<HidReport> OnboardPackets::emptyMacroPackets(int slot)
{
    return macroPackets(slot, QByteArray(MacroRecordSize, '\0'));
}

int OnboardPackets::longestDelayMs(const QList<MacroEventItem> &events)
{
    int longest = 0;
    for (const MacroEventItem &event : events)
        longest = qMax(longest, keyOperateNumber(field(event.delay, sizeof event.delay)));
    return longest;
}

OnboardPackets::MacroFit OnboardPackets::macroFit(const QList<MacroEventItem> &events)
{
    // An event count over 62 is reported before a long delay when both hold.
    if (events.size() > MacroEventSlots)
        return MacroFit::TooManyEvents;
    if (longestDelayMs(events) > MaxEventDelayMs)
        return MacroFit::DelayTooLong;
    return MacroFit::Fits;
}

std::array<uint8_t, 4> OnboardPackets::seniorKeyTextBytes(const QString &text)
{
    // A comma selects the modifier form; other text goes as its number in byte 1 behind a zero
    // group byte.
    if (text.contains(QLatin1Char(',')))
        return OnboardEncoder::modifierForm(OnboardEncoder::keyTextToUsages(text)).bytes;
    return OnboardKeyCode::of(0, keyOperateNumber(text.toUtf8())).bytes;
}

HidReport OnboardPackets::emptySeniorKeyPacket(int slot)
{
    return HidReport::command(HidCmd::OnboardSeniorKey, static_cast<uint8_t>(slot), SeniorKeyLength);
}

HidReport OnboardPackets::seniorKeyPacket(int slot, const SeniorKeyInfo &info)
{
    // Starts from the empty packet, so an unknown type carries only its type byte in byte 6.
    HidReport r = emptySeniorKeyPacket(slot);
    r[6] = static_cast<uint8_t>(info.keyType);
    const auto keyText = [&info](int k) { return QString::fromUtf8(field(info.keys[k], sizeof info.keys[k])); };
    switch (info.keyType) {
    case SeniorKeyType_DKS:
        // Bytes 7..10 hold the four stroke values, then four 8-byte blocks from byte 11, each a
        // key's four code bytes followed by its four actions.
        for (int p = 0; p < 4; ++p)
            r[7 + p] = static_cast<uint8_t>(info.strokes[p]);
        for (int k = 0; k < 4; ++k) {
            put(r, 11 + 8 * k, seniorKeyTextBytes(keyText(k)));
            for (int p = 0; p < 4; ++p)
                r[15 + 8 * k + p] = static_cast<uint8_t>(info.dksActions[4 * k + p]);
        }
        break;
    case SeniorKeyType_MT:
        put(r, 7, seniorKeyTextBytes(keyText(0)));
        put(r, 11, seniorKeyTextBytes(keyText(1)));
        // Clamped rather than wrapped: a long hold time must not turn into a short one.
        r[15] = static_cast<uint8_t>(qBound(0, info.ValueTime / kHoldTimeUnitMs, kHoldTimeMaxUnits));
        break;
    case SeniorKeyType_TGL: put(r, 7, seniorKeyTextBytes(keyText(0))); break;
    default: break;
    }
    return r;
}

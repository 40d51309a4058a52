#pragma once

#include "devicelink/hidreport.h"
#include "devicelink/keyboardabilities.h"
#include "devicelink/onboardpackets.h"
#include "model/keyoperateinfo.h"
#include "model/seniorkeyinfo.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

// One step of a download attempt, in the order the keyboard meets them.
struct OnboardStep
{
    enum Kind
    {
        KeyPacket,        // queued at once while the attempt still runs
        AckedPacket,      // stop-and-wait: the previous one must be acknowledged first
        SeniorKeyPacket,  // queued at once, unacknowledged, even after the attempt stopped
        Pause,            // the keyboard stores what it got
        StatusWait,       // the keyboard reports how the download went
        LayerUnreadable,  // a layer file without a profile index ends the attempt here
    };

    Kind kind = KeyPacket;
    HidReport report;
};

// What one download attempt sends: the profile's key layers read from the store and
// encoded, the macros and advanced keys the keys use, the clearing of the slots left
// over, the pauses and the status wait.
class OnboardDownloadPlan
{
public:
    static constexpr int MacroSlots = 10;
    static constexpr int SeniorKeySlots = 40;

    struct Layer
    {
        int code;  // byte 2 of the key packets
        const char *fileName;
    };
    // Default first, then FN; the FN layer's code is 2.
    static const Layer Layers[2];

    struct Input
    {
        QString profileFolder;                // the device's profile folder, without a trailing "/"
        bool magnetic = false;                // the keyboard has advanced-key slots to clear
        QList<int> keyCodes;                  // the keyboard picture's keys in layout order; 0 = placeholder
        QMap<int, SeniorKeyInfo> seniorKeys;  // by bindingIndex
        QByteArray macroFile;                 // the macro store: names for a refusal (may be empty)
        KeyboardAbilities abilities;          // what the keyboard can perform; a key given more is refused
    };

    // A macro a key plays that a slot cannot hold whole, that the profile holds no
    // copy of (an old or hand-edited profile) or whose copy has no events: nothing
    // to send for it.
    struct UnplayableMacro
    {
        int macroIndex = 0;
        QString name;  // from the macro store, else "Macro<index>"
        OnboardPackets::MacroFit fit = OnboardPackets::MacroFit::Fits;
        int events = 0;
        int longestDelayMs = 0;
        bool missingCopy = false;
    };

    // A key whose function the keyboard cannot perform: sent, it would do nothing.
    struct UnperformableKey
    {
        int layerCode = 0;  // Layer::code
        int keyCode = 0;
        KeyboardAbilities::Lack lack = KeyboardAbilities::Lack::None;
    };

    static OnboardDownloadPlan build(const Input &input);

    QVector<OnboardStep> steps;
    int macroKeys = 0;                          // keys that play a macro: each takes a macro slot
    int seniorKeys = 0;                         // keys bound to an advanced key: each takes an advanced-key slot
    QList<UnplayableMacro> unplayableMacros;    // each macro once, in the order keys meet them
    int missingSeniorKeys = 0;                  // keys bound to an advanced key the keyboard cannot be sent
    QList<UnperformableKey> unperformableKeys;  // in layer and layout order, advanced-key bindings too

    bool fitsKeyboard() const
    {
        return macroKeys <= MacroSlots && seniorKeys <= SeniorKeySlots && unplayableMacros.isEmpty()
            && missingSeniorKeys == 0 && unperformableKeys.isEmpty();
    }
    // Reports the attempt writes when nothing goes wrong.
    int reportCount() const;
    int pauseCount() const;

private:
    bool addLayer(const Input &input, const Layer &layer);
    void addMacro(const Input &input, const QByteArray &layerPath, const QByteArray &indexText,
                  const KeyOperateInfo &item, int slot);
    void add(OnboardStep::Kind kind, const HidReport &report = HidReport()) { steps.append({kind, report}); }
};

#pragma once

#include "model/keyoperateinfo.h"

#include <QSet>

struct CatalogueModel;

// What one keyboard can perform with a key: the test a profile made for another model
// meets before its functions are taken in (an import) or written into the keyboard's
// memory (a Download). A function the keyboard lacks would sit in its memory doing
// nothing while the window says it is there.
struct KeyboardAbilities
{
    // Why a key's function cannot be performed.
    enum class Lack
    {
        None,
        Key,              // the keyboard has no such key (another model's knob, keypad ...)
        SideLights,       // a side-light function on a keyboard without side lights
        Connections,      // connection switching or the power query on a cable-only keyboard
        AdvancedKeys,     // bound to an advanced key on a keyboard without advanced keys
        AdvancedKeyGone,  // bound to an advanced key the advanced-key file does not hold
        Reserved,         // on the FN layer, a key the keyboard keeps to itself
    };

    bool sideLights = true;
    bool connections = true;
    bool advancedKeys = true;
    QSet<int> keyCodes;            // the keyboard's keys; empty: not known, any key counts
    QSet<int> fnReservedKeyCodes;  // keys the keyboard keeps to itself on the FN layer
    QSet<int> advancedKeyIds;      // the advanced keys there are to bind

    // What the model's catalogue entry says; a null model (not in the catalogue) lacks nothing.
    static KeyboardAbilities ofModel(const CatalogueModel *model);
    // Keyboards of these layout types have a cable only: no wireless connections to
    // switch and no battery to ask about.
    static bool cableOnlyType(int hidDeviceType) { return hidDeviceType == 4 || hidDeviceType == 5; }

    // Why the keyboard cannot perform the function `item` gives the key `keyCode` in the
    // Default layer or the FN layer; Lack::None when it can (a key without a function too).
    Lack lack(const KeyOperateInfo &item, int keyCode, bool fnLayer) const;
    bool canPerform(const KeyOperateInfo &item, int keyCode, bool fnLayer) const
    {
        return lack(item, keyCode, fnLayer) == Lack::None;
    }
};

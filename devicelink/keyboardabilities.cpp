/*
 * Decides whether one keyboard can carry out a profile's binding for a key, from abilities partly
 * filled from the catalogue entry. `ofModel` sets only the three flags. The caller fills the key
 * sets. `lack` runs its checks in a fixed order, and the first one that fails names the reason.
 */
#include "devicelink/keyboardabilities.h"

#include "model/keyoperatetype.h"
#include "sdk/devicecatalogue.h"

namespace {

// The key-config functions that act on a wireless connection: 10 asks for the battery
// level, 11 switches the connection.
constexpr int kPowerQuery = 10;
constexpr int kConnectionSwitch = 11;

}  // namespace

KeyboardAbilities KeyboardAbilities::ofModel(const CatalogueModel *model)
{
    // The key sets stay empty here; an empty keyCodes lets every key through.
    KeyboardAbilities abilities;
    if (!model)
        return abilities;
    abilities.sideLights = model->sideLights;
    abilities.advancedKeys = model->magnetic;
    abilities.connections = !cableOnlyType(model->hidDeviceType);
    return abilities;
}

KeyboardAbilities::Lack KeyboardAbilities::lack(const KeyOperateInfo &item, int keyCode, bool fnLayer) const
{
    const int type = keyOperateNumber(item.operateType);
    if (type == -1)
        return Lack::None;  // the key's own function
    // Order matters: a side-light function on a key the keyboard lacks reports Key, not
    // SideLights.
    if (!keyCodes.isEmpty() && !keyCodes.contains(keyCode))
        return Lack::Key;
    if (fnLayer && fnReservedKeyCodes.contains(keyCode))
        return Lack::Reserved;
    if (isSideLightType(type) && !sideLights)
        return Lack::SideLights;
    // Only the power query and connection switch are refused on cable-only keyboards; other
    // key-config functions pass.
    if (type == KeyOperateType_KeyConfig && !connections) {
        const int function = keyOperateNumber(item.param2);
        if (function == kPowerQuery || function == kConnectionSwitch)
            return Lack::Connections;
    }
    if (type == KeyOperateType_SeniorKey) {
        if (!advancedKeys)
            return Lack::AdvancedKeys;
        // With advancedKeyIds left empty, every advanced-key binding reports AdvancedKeyGone.
        if (!advancedKeyIds.contains(keyOperateNumber(item.value)))
            return Lack::AdvancedKeyGone;
    }
    return Lack::None;
}

/*
 * Writes and reads a tank's card under two shared keys; the reader fills `TankWeapon` by position,
 * so member order matters.
 */
#include "protocol/TankWeapon.h"

#include "platform/core/Value.h"
#include "protocol/PlayerCards.h"

namespace brannoc {

TypedObject tankWeaponDocument(const TankWeapon& weapon) {
    return {{KEY_CARTRIDGE_ID, weapon.cartridgeID}, {KEY_LEVEL, weapon.level}};
}

TankWeapon readTankWeapon(const Value& record) {
    return {record[KEY_CARTRIDGE_ID].asText(), record[KEY_LEVEL].asInt()};
}

}  // namespace brannoc

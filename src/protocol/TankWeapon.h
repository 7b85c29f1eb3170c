#pragma once

// The card that a tank holds, as the room's world names it and a recorded battle's frames keep it, through the pair
// below.

#include "platform/net/TypedObject.h"

#include <string>

namespace brannoc {

struct TankWeapon {
    bool operator==(const TankWeapon&) const = default;

    std::string cartridgeID;
    int level = 0;
};

TypedObject tankWeaponDocument(const TankWeapon& weapon);
TankWeapon readTankWeapon(const Value& record);

}  // namespace brannoc

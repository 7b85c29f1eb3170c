#include "client/server/model/BattleAccess.h"

#include "platform/core/Numbers.h"
#include "platform/net/TypedObject.h"
#include "protocol/Keys.h"

#include <algorithm>

namespace brannoc {

BattleAccess BattleAccess::read(const TypedObject& params) {
    const BattleAccess defaults;
    return {params.getInt(KEY_CONSECUTIVE_SURRENDERS), params.getInt(KEY_SURRENDER_LIMIT, defaults.surrenderLimit),
            params.getInt(KEY_SURRENDER_BLOCK_MINUTES, defaults.surrenderBlockMinutes),
            params.getLong(KEY_BATTLE_BLOCKED_UNTIL), params.getInt(KEY_COOLDOWN_REMAINING)};
}

int battleBlockMinutes(double seconds) {
    return std::max(1, ceilToInt(seconds / 60.0));
}

}  // namespace brannoc

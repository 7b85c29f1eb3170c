#include "client/server/model/BattleAccess.h"

#include "platform/core/Numbers.h"
#include "platform/net/TypedObject.h"
#include "protocol/Common.h"
#include "protocol/Player.h"

#include <algorithm>

namespace brannoc {

namespace {

BattleAccess readWith(const TypedObject& params, const BattleAccess& absent) {
    return {params.getInt(KEY_CONSECUTIVE_SURRENDERS), params.getInt(KEY_SURRENDER_LIMIT, absent.surrenderLimit),
            params.getInt(KEY_SURRENDER_BLOCK_MINUTES, absent.surrenderBlockMinutes),
            params.getLong(KEY_BATTLE_BLOCKED_UNTIL), params.getInt(KEY_COOLDOWN_REMAINING)};
}

}  // namespace

BattleAccess BattleAccess::read(const TypedObject& params) {
    return readWith(params, {.surrenderLimit = 0, .surrenderBlockMinutes = 0});
}

BattleAccess BattleAccess::readRejection(const TypedObject& params) {
    return readWith(params, BattleAccess());
}

int battleBlockMinutes(double seconds) {
    return std::max(1, ceilToInt(seconds / 60.0));
}

}  // namespace brannoc

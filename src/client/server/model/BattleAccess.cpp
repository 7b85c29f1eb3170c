/*
 * Rounds up after dividing by 60: 61 seconds give 2, zero or less gives 1.
 */
#include "client/server/model/BattleAccess.h"

#include "platform/core/Numbers.h"
#include "platform/net/TypedObject.h"
#include "protocol/PlayerStats.h"

#include <algorithm>

namespace brannoc {

int battleBlockMinutes(double seconds) {
    return std::max(1, ceilToInt(seconds / 60.0));
}

}  // namespace brannoc

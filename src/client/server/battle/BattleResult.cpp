#include "client/server/battle/BattleResult.h"

#include "client/server/model/LadderPayload.h"
#include "protocol/Account.h"
#include "protocol/Battle.h"
#include "protocol/Chests.h"
#include "protocol/Player.h"

namespace brannoc {

std::optional<BattleResult> BattleResult::read(const Value& actions) {
    if (!actions.has(KEY_BATTLE_WINNER))
        return std::nullopt;

    BattleResult result;
    result.winnerTeamIndex = actions[KEY_BATTLE_WINNER].asInt();
    for (const Value& stats : actions[KEY_ADDED_STATS].items()) {
        const int playerID = stats[KEY_PLAYER_ID].asInt();
        result.scores[playerID] = stats[KEY_SCORE].asInt();
        result.hps[playerID] = stats[KEY_HP].asInt();
        result.addedCoins[playerID] = stats[KEY_COIN].asInt();
        result.addedMedals[playerID] = stats[KEY_MEDAL].asInt();
    }
    for (const Value& chest : actions[KEY_BATTLE_CHEST_RESULT].items()) {
        result.userChestArray.push_back(
            {chest[KEY_DB_USER_ID].asInt(), chest[KEY_CHEST_ID].asInt(), chest[KEY_CHEST_SLOT].asInt()});
    }
    result.keshMapBattleResults = parseKeshMapBattleResults(actions[KEY_KESH_MAP_BATTLE_RESULTS]);
    return result;
}

}  // namespace brannoc

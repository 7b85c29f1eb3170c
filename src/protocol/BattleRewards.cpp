/*
 * Turns a battle's result into the two lists that the actions carry, one of players' gains and one
 * of won chests, and rebuilds the records from them. Writers and readers meet only in the shared
 * keys, so a key changed on one side has to change on the other. The winner has a pair of
 * functions of its own and is no part of the rewards record.
 */
#include "protocol/BattleRewards.h"

#include "protocol/Account.h"
#include "protocol/Battle.h"
#include "protocol/Chests.h"
#include "protocol/Player.h"
#include "protocol/PlayerStats.h"
#include "protocol/Reading.h"

namespace brannoc {

TypedObject battleRewardsDocument(const BattleRewards& rewards) {
    TypedArray gains;
    for (const BattleGain& gain : rewards.gains) {
        gains.emplace_back(TypedObject{{KEY_PLAYER_ID, gain.playerID},
                                       {KEY_SCORE, gain.score},
                                       {KEY_HP, gain.hp},
                                       {KEY_COIN, gain.coins},
                                       {KEY_MEDAL, gain.medals}});
    }
    TypedArray chests;
    for (const WonChest& chest : rewards.chests) {
        chests.emplace_back(TypedObject{
            {KEY_DB_USER_ID, chest.userID}, {KEY_CHEST_ID, chest.chestID}, {KEY_CHEST_SLOT, chest.slotIndex}});
    }
    return {{KEY_ADDED_STATS, gains}, {KEY_BATTLE_CHEST_RESULT, chests}};
}

TypedObject winnerDocument(int team) {
    return {{KEY_BATTLE_WINNER, team}};
}

std::optional<int> readWinner(const Value& actions) {
    // The key is tested first because a missing number reads as 0, which would name a team as the
    // winner. A draw is present as -1 and comes back as -1, not as none.
    return actions.has(KEY_BATTLE_WINNER) ? std::optional(actions[KEY_BATTLE_WINNER].asInt()) : std::nullopt;
}

BattleRewards readBattleRewards(const Value& actions) {
    return {
        .gains = readAll(actions[KEY_ADDED_STATS],
                         [](const Value& line) {
                             // Filled by position with five integers, so the order must follow the
                             // struct's declaration; two swapped fields would still compile.
                             return BattleGain{line[KEY_PLAYER_ID].asInt(), line[KEY_SCORE].asInt(),
                                               line[KEY_HP].asInt(), line[KEY_COIN].asInt(), line[KEY_MEDAL].asInt()};
                         }),
        .chests = readAll(actions[KEY_BATTLE_CHEST_RESULT], [](const Value& chest) {
            return WonChest{chest[KEY_DB_USER_ID].asInt(), chest[KEY_CHEST_ID].asInt(), chest[KEY_CHEST_SLOT].asInt()};
        })};
}

}  // namespace brannoc

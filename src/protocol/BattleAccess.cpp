/*
 * Writes a player's standing and a surrender as message fields and reads them back. Both readers
 * of a standing go through `readWith` and differ in what they put for a missing limit and block
 * length.
 */
#include "protocol/BattleAccess.h"

#include "platform/net/TypedObject.h"
#include "protocol/Account.h"
#include "protocol/Common.h"
#include "protocol/Player.h"
#include "protocol/PlayerStats.h"

namespace brannoc {
namespace {

// Of `absent`, just the limit and the block length are used.
BattleAccess readWith(const TypedObject& params, const BattleAccess& absent) {
    return {params.getInt(KEY_CONSECUTIVE_SURRENDERS), params.getInt(KEY_SURRENDER_LIMIT, absent.surrenderLimit),
            params.getInt(KEY_SURRENDER_BLOCK_MINUTES, absent.surrenderBlockMinutes),
            params.getLong(KEY_BATTLE_BLOCKED_UNTIL), params.getInt(KEY_COOLDOWN_REMAINING)};
}

}  // namespace

TypedObject battleAccessDocument(const BattleAccess& access) {
    return {{KEY_CONSECUTIVE_SURRENDERS, access.consecutiveSurrenders},
            {KEY_SURRENDER_LIMIT, access.surrenderLimit},
            {KEY_SURRENDER_BLOCK_MINUTES, access.surrenderBlockMinutes},
            {KEY_BATTLE_BLOCKED_UNTIL, access.blockedUntil},
            {KEY_COOLDOWN_REMAINING, access.cooldownRemaining}};
}

BattleAccess readBattleAccess(const TypedObject& params) {
    // Overrides the struct's own defaults: without the two fields, a message reads as 0 and 0 here
    // but as 3 and 30 in `readBattleAccessRefusal`.
    return readWith(params, {.surrenderLimit = 0, .surrenderBlockMinutes = 0});
}

bool carriesBattleAccess(const TypedObject& params) {
    // `battleAccessDocument` writes this key even for a time of 0, so finding it means that a
    // standing is told, not that a bar is in force.
    return params.has(KEY_BATTLE_BLOCKED_UNTIL);
}

BattleAccess readBattleAccessRefusal(const TypedObject& params) {
    return readWith(params, BattleAccess());
}

TypedObject battleSurrenderDocument(const BattleSurrender& surrender) {
    // The standing lies flat beside the surrender's own fields, which lets `readBattleSurrender`
    // pass the whole message to `readBattleAccess`.
    return battleAccessDocument(surrender.battleAccess)
        .put(KEY_DB_USER_ID, surrender.userID)
        .put(KEY_SURRENDER_PENALTY_APPLIED, surrender.penaltyApplied);
}

BattleSurrender readBattleSurrender(const TypedObject& params) {
    return {params.getInt(KEY_DB_USER_ID), readBattleAccess(params), params.getBool(KEY_SURRENDER_PENALTY_APPLIED)};
}

}  // namespace brannoc

/*
 * Pairs each writer of room and user variables, and of the lobby's count, with a reader that uses
 * the same keys, so that both ends agree on them.
 */
#include "protocol/Rooms.h"

#include "platform/net/TypedObject.h"

namespace brannoc {

TypedObject lobbyUserCountFields(int count) {
    return {{KEY_USER_COUNT, count}};
}

int readLobbyUserCount(const TypedObject& update) {
    return update.getInt(KEY_USER_COUNT);
}

TypedObject matchmakingReadinessVariables(bool ready) {
    return {{USER_VAR_READY_FOR_MATCH_MAKING, ready}};
}

std::optional<bool> readMatchmakingReadiness(const TypedObject& variables) {
    // Tested first, because getBool alone could not tell a missing flag from a false one.
    if (!variables.has(USER_VAR_READY_FOR_MATCH_MAKING))
        return std::nullopt;
    return variables.getBool(USER_VAR_READY_FOR_MATCH_MAKING);
}

TypedObject battleRoomVariables(int arena) {
    return {{ROOM_VAR_ARENA, arena}};
}

int readBattleRoomArena(const TypedObject& variables) {
    // The fallback of -1 keeps a missing arena distinct from arena 0.
    return variables.getInt(ROOM_VAR_ARENA, -1);
}

TypedObject tankVariables(const TankVariables& tank) {
    return {{USER_VAR_TANK_BASE, tank.base}, {USER_VAR_TANK_CANNON, tank.cannon}, {USER_VAR_TANK_HERO, tank.hero}};
}

std::optional<TankVariables> readTankVariables(const TypedObject& variables) {
    TankVariables tank{variables.getString(USER_VAR_TANK_BASE), variables.getString(USER_VAR_TANK_CANNON),
                       variables.getString(USER_VAR_TANK_HERO)};
    // One missing part discards the whole tank: a base and a cannon without a hero give nothing.
    if (tank.base.empty() || tank.cannon.empty() || tank.hero.empty())
        return std::nullopt;
    return tank;
}

}  // namespace brannoc

#include "client/server/battle/BattleData.h"

#include "battle/util/BattleReaders.h"
#include "battle/util/ReadByID.h"
#include "protocol/Battle.h"
#include "protocol/GameModes.h"
#include "protocol/Matchmaking.h"
#include "protocol/Rooms.h"
#include "protocol/Tutorial.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr std::size_t PARTS_OF_A_TANK = 3;

BattleTeams readBattleTeams(const Value& list) {
    BattleTeams teams;
    for (const Value& players : list.items()) {
        auto& team = teams.emplace_back();
        for (const Value& player : players.items()) {
            team.push_back({player[TEAM_PLAYER_ID].asInt(), player[TEAM_PLAYER_NAME].asText(),
                            player[TEAM_PLAYER_TAG].asText(), player[TEAM_PLAYER_MEDAL].asInt(),
                            player[TEAM_PLAYER_CLAN_NAME].asText(), player[TEAM_PLAYER_CLAN_TAG].asText()});
        }
    }
    return teams;
}

battle::ByID<battle::TankParts> readCompleteTanks(const Value& map) {
    battle::ByID<battle::TankParts> tanks;
    for (const auto& [id, parts] : battle::readByID(map, [](const Value& list) { return &list; })) {
        if (parts->size() >= PARTS_OF_A_TANK)
            tanks[id] = battle::readTankParts(*parts);
    }
    return tanks;
}

}  // namespace

BattleData BattleData::read(Value message) {
    BattleData data;
    data.battleId = message[KEY_BATTLE_ID].asInt();
    data.gameMode = message[KEY_BATTLE_GAME_MODE].textOr(VAL_GAME_MODE_1V1);
    data.telemetryBattleKind = message[KEY_BATTLE_TELEMETRY_KIND].textOr("unknown");
    data.teamsData = readBattleTeams(message[KEY_BATTLE_TEAMS_DATA]);
    data.tankParts = readCompleteTanks(message[KEY_PLAYER_TANK_PARTS]);
    data.handSize = message[KEY_HAND_SIZE].asInt();

    BattleActions effects = BattleActions::read(message);
    data.frozenTankIds = std::move(effects.frozenTankIds);
    data.aimScrambledTankIds = std::move(effects.aimScrambledTankIds);
    data.countdown = readStartCountdown(message);

    data.state = battle::parseBattleState(message[KEY_BATTLE_STATE_NAME].asText());
    data.duration = message[KEY_BATTLE_STATE_TIME].asInt();
    data.turn = message[KEY_TURN_NO].optionalInt();
    data.hasFired = message[KEY_CONTROL_FIRE].asBool();

    data.tutorialBattleName = message[KEY_TUTORIAL_BATTLE_NAME].asText();
    data.tutorialConfigVersion = message[KEY_TUTORIAL_CONFIG_VERSION].optionalInt();
    if (message.has(KEY_TUTORIAL_STEP_ID))
        data.tutorialStep = readTutorialStepState(message);

    data.entryAttemptId = message[KEY_MATCHMAKING_ATTEMPT_ID].asText();
    if (!data.entryAttemptId.empty())
        data.entryRoomName = message[KEY_ROOM_NAME].asText();

    FuelUpdate fuel = FuelUpdate::read(message);
    fuel.maxFuel = fuel.maxFuel.value_or(0);
    data.world = BattleSnapshot::read(std::move(message));
    data.world.fuel = std::move(fuel);
    return data;
}

battle::BattleSetup BattleData::buildSetup() const {
    const Value& message = source();
    return battle::readBattleSetup(
        Value::object({{"teamsData", message[KEY_BATTLE_TEAMS_DATA]},
                       {"terrainData", message[KEY_BATTLE_TERRAIN_DATA]},
                       {"tanksData", Value::object({{"angles", message[KEY_PLAYER_AIM_ANGLES]},
                                                    {"powers", message[KEY_PLAYER_AIM_POWERS]},
                                                    {"locations", message[KEY_PLAYER_LOCATIONS]}})},
                       {"tankParts", message[KEY_PLAYER_TANK_PARTS]},
                       {"turrets", message[KEY_TURRET_DATA]},
                       {"mines", message[KEY_MINE_DATA]},
                       {"botBehaviors", message[KEY_BOT_BEHAVIORS]},
                       {"shieldCollisionVersion", message[KEY_SHIELD_COLLISION_VERSION]},
                       {"hasFriendlyFire", message[KEY_BATTLE_FRIENDLY_FIRE]},
                       {"isReplay", isReplay}}));
}

int BattleData::teamIndexOf(int playerID) const {
    for (std::size_t index = 0; index < teamsData.size(); ++index) {
        if (std::ranges::count(teamsData[index], playerID, &BattlePlayer::playerID) > 0)
            return static_cast<int>(index);
    }
    return -1;
}

}  // namespace brannoc

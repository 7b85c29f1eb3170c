/*
 * Turns a battle's message into the data that the screens show and the simulation starts from.
 * `read` takes the opening, the effects, the resumption and the entry out of the message, then
 * hands the message itself to a snapshot that copies of the data share. `buildSetup` goes back to
 * that stored message, so a later change to a field such as `handSize` does not reach the setup;
 * only `isReplay` is passed on.
 */
#include "client/server/battle/BattleData.h"

#include "battle/util/BattleReaders.h"
#include "client/server/battle/BattleSnapshot.h"
#include "protocol/Battle.h"
#include "protocol/BattleOpening.h"
#include "protocol/Matchmaking.h"
#include "protocol/Rooms.h"
#include "protocol/Tutorial.h"
#include "protocol/WorldState.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr std::size_t PARTS_OF_A_TANK = 3;

BattleTeams battleTeamsOf(const TeamPlayers& teams) {
    BattleTeams players;
    for (const std::vector<TeamPlayer>& team : teams) {
        auto& members = players.emplace_back();
        for (const TeamPlayer& player : team) {
            // Filled by position, so the order here has to follow the fields of BattlePlayer.
            // Several neighbours are strings, and the compiler would not notice a swap.
            members.push_back({player.playerID, player.name, player.tag.value_or(""), player.medals,
                               player.clanName.value_or(""), player.clanTag.value_or("")});
        }
    }
    return players;
}

battle::ByID<battle::TankParts> completeTanksOf(const RecordsById<std::vector<TankPart>>& tanks) {
    battle::ByID<battle::TankParts> complete;
    for (const auto& [id, parts] : tanks) {
        // A player with two parts is left out of the map, so a lookup by id has to allow for a
        // missing entry.
        if (parts.size() >= PARTS_OF_A_TANK)
            complete[id] = battle::tankPartsOf(parts);
    }
    return complete;
}

}  // namespace

BattleData BattleData::read(Value message) {
    BattleData data;
    BattleOpening opening = readBattleOpening(message);
    data.battleId = opening.battleID;
    data.gameMode = WireWord<GameMode>::read(opening.gameMode);
    data.telemetryBattleKind = std::move(opening.telemetryKind);
    data.teamsData = battleTeamsOf(opening.teams);
    data.tankParts = completeTanksOf(opening.tankParts);
    data.handSize = opening.handSize;

    HeroEffects effects = readHeroEffects(message);
    data.frozenTankIds = std::move(effects.frozenTankIDs);
    if (effects.aimScrambles)
        data.aimScrambledTankIds = battle::aimScrambledTankIds(*effects.aimScrambles);
    data.countdown = readStartCountdown(message);

    // Without a resumption these fields keep their defaults: state None, duration 0, no turn and
    // not fired.
    if (const std::optional<BattleResumption> resumption = readBattleResumption(message)) {
        data.state = resumption->heading.state;
        data.duration = resumption->heading.duration;
        data.turn = resumption->heading.turn;
        data.hasFired = resumption->hasFired;
    }

    data.tutorialBattleName = std::move(opening.tutorialName);
    TutorialOpening lesson = readTutorialOpening(message);
    data.tutorialConfigVersion = lesson.configVersion;
    data.tutorialStep = std::move(lesson.step);

    if (std::optional<SearchedEntry> entry = readSearchedEntry(message)) {
        data.entryAttemptId = std::move(entry->attemptId);
        data.entryRoomName = std::move(entry->roomName);
    }

    // The data's fuels count even where it holds no map of them.
    FuelState fuel = readFuelState(message);
    // The message is moved away here, so whatever else is read from it, the fuel included, has to
    // be read before this line.
    BattleSnapshot world = BattleSnapshot::read(std::move(message));
    world.fuel = FuelUpdate::of(std::move(fuel), world.locations.value_or(battle::ByID<double>{}));
    world.fuel->maxFuel = world.fuel->maxFuel.value_or(0);
    data._world = std::make_shared<const BattleSnapshot>(std::move(world));
    return data;
}

const BattleSnapshot& BattleData::world() const {
    static const BattleSnapshot none;
    // Data that was never read shares one static empty snapshot, so the reference is valid in that
    // case too and `source` needs no check of its own.
    return _world ? *_world : none;
}

const Value& BattleData::source() const {
    return world().source;
}

battle::BattleSetup BattleData::buildSetup() const {
    const Value& message = source();
    return battle::readBattleSetup(readWorldState(message), readBattleOpening(message),
                                   sentShieldCollisionVersion(message), isReplay);
}

int BattleData::teamIndexOf(int playerID) const {
    for (std::size_t index = 0; index < teamsData.size(); ++index) {
        if (std::ranges::count(teamsData[index], playerID, &BattlePlayer::playerID) > 0)
            return static_cast<int>(index);
    }
    return -1;
}

}  // namespace brannoc

#pragma once

// All that is needed to show a battle: its opening data, or the full state of one that is resumed. The versus screen
// presents it, and the battle scene is opened with it.

#include "battle/model/BattleSetup.h"
#include "client/stage/SceneEvent.h"
#include "protocol/BattleStart.h"
#include "protocol/GameMode.h"

namespace brannoc {

struct BattleSnapshot;
class Value;

/// Bots have negative ids. Texts that were not sent are empty.
struct BattlePlayer {
    int playerID = 0;
    std::string playerName;
    std::string playerTag;
    int playerMedal = 0;
    std::string playerClanName;
    std::string playerClanTag;
};
/// A team's index is its number everywhere in the battle.
using BattleTeams = std::vector<std::vector<BattlePlayer>>;

struct BattleData : SceneData {
    /// From "cmd_start_battle", "cmd_reset_battle" or a replay's "init" frame. It checks nothing.
    static BattleData read(Value message);

    /// What the simulation is built from. Throws a BattleError for an unusable shield collision version.
    battle::BattleSetup buildSetup() const;
    /// -1 for somebody who does not take part.
    int teamIndexOf(int playerID) const;
    /// Terrain, aims, locations, energies, decks, level range, control revisions and the like. Healths, turrets and
    /// weapons come only with a resumed battle. `fuel` and its `maxFuel` are always set. Empty for data that was not
    /// read. It is held apart, so that what only passes the data on is built without the world's records.
    const BattleSnapshot& world() const;
    /// The message as it came: a recording stores it as the battle's first frame, and the setup is read from it.
    const Value& source() const;

    int battleId = 0;
    WireWord<GameMode> gameMode;
    std::string telemetryBattleKind;
    BattleTeams teamsData;
    /// A player whose list is incomplete has no entry.
    battle::ByID<battle::TankParts> tankParts;
    int handSize = 0;

    std::optional<std::vector<int>> frozenTankIds;
    std::optional<std::vector<int>> aimScrambledTankIds;
    std::optional<StartCountdown> countdown;

    bool isReplay = false;

    // A resumed battle
    bool isReconnectData = false;
    battle::BattleState state = battle::BattleState::None;
    /// The state's time in seconds.
    int duration = 0;
    std::optional<int> turn;
    bool hasFired = false;

    // A tutorial battle
    std::string tutorialBattleName;
    std::optional<int> tutorialConfigVersion;
    std::optional<TutorialStepState> tutorialStep;

    // A coordinated entry
    std::string entryAttemptId;
    std::string entryRoomName;
    /// It came through a reconnection or a recovery, so there is no time for the versus screen.
    bool entryRecovery = false;

private:
    /// Shared by copies, since nothing changes it once it is read.
    std::shared_ptr<const BattleSnapshot> _world;
};

/// Battle data is shared, and known by its address.
using BattleDataPtr = std::shared_ptr<BattleData>;

}  // namespace brannoc

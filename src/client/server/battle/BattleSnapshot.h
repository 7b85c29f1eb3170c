#pragma once

// A change of turn state, as the server announces it and as replays store it. Each record keeps the `source` that it
// was read from, for the recorder and the logs.

#include "battle/model/Loadout.h"
#include "battle/model/MineModel.h"
#include "client/server/battle/BattleResult.h"
#include "client/server/battle/BotAim.h"
#include "client/server/battle/FuelUpdate.h"
#include "platform/core/Value.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace brannoc {

/// Each player's cards, in the order of the hand.
using UserDecks = battle::ByID<std::vector<std::string>>;

/// The card levels that a battle is fought within.
struct BattleLevelRange {
    int min = 0;
    int max = 0;
};

/// The server's word on the world. What it does not mention is absent, and stays as it was.
struct BattleSnapshot {
    static BattleSnapshot read(Value source);

    std::optional<BattleLevelRange> levelRange;
    /// Absent too when it is no ground that the terrain can take.
    std::optional<std::string> terrainData;
    std::optional<battle::ByID<double>> angles;
    std::optional<battle::ByID<double>> powers;
    std::optional<battle::ByID<double>> locations;
    std::optional<battle::ByID<double>> healths;
    std::optional<battle::ByID<battle::TurretRecord>> turrets;
    std::optional<battle::ByID<battle::MineModel>> mines;
    std::optional<battle::ByID<double>> turretHealths;
    std::optional<battle::ByID<battle::WeaponChoice>> weapons;
    std::optional<battle::ByID<int>> energies;
    std::optional<FuelUpdate> fuel;
    std::optional<UserDecks> userDecks;
    std::optional<std::vector<int>> vanishedTankIds;
    std::optional<int> movementEpoch;
    /// The last revision that the server took from each player.
    std::optional<battle::ByID<int>> controlRevisions;
    std::optional<BotAimTiming> botAimTiming;
    battle::ByID<BotAimRotation> botAimRotations;
    /// Counts only when the actions have none.
    std::optional<std::vector<double>> randoms;

    /// The snapshot as it came: a stored battle keeps it verbatim, to be read again by this reader on playback.
    Value source;
};

/// What happens in the new state.
struct BattleActions {
    static BattleActions read(Value source);

    /// As sent: not yet rounded.
    std::optional<std::vector<double>> randoms;
    std::optional<battle::ShotPlan> shotPlan;
    std::optional<std::vector<battle::HeroScoreAction>> heroScoreActions;
    std::optional<std::vector<int>> frozenTankIds;
    std::optional<std::vector<int>> aimScrambledTankIds;
    std::optional<std::vector<battle::IceDamageAction>> iceDamageActions;
    std::optional<BattleResult> result;

    /// The actions as they came: a stored battle keeps them verbatim, to be read again by this reader on playback.
    Value source;
};

/// A part of a whole state's message, as the logs name it: "turn", "state", "duration", "snapshot", "actions".
enum class StatePart : std::uint8_t { Turn, State, Duration, Snapshot, Actions };

/// The parts that a message had.
class StateParts {
public:
    StateParts() = default;
    StateParts(std::initializer_list<StatePart> parts);
    static StateParts all();
    /// Those that a message holds.
    static StateParts of(const Value& message);

    void add(StatePart part) { _bits |= bit(part); }
    bool has(StatePart part) const { return (_bits & bit(part)) != 0; }
    /// The parts that this set lacks of `wanted`.
    StateParts missingOf(StateParts wanted) const { return fromBits(wanted._bits & ~_bits); }
    bool empty() const { return _bits == 0; }
    /// As the logs name them, in the order of the parts.
    std::vector<std::string> names() const;

private:
    static std::uint8_t bit(StatePart part) { return static_cast<std::uint8_t>(1U << static_cast<unsigned>(part)); }
    static StateParts fromBits(std::uint8_t bits);

    std::uint8_t _bits = 0;
};

struct BattleStatePayload {
    /// A message without a snapshot or actions of its own, such as a stored frame, stands for them itself.
    static BattleStatePayload read(const Value& message);

    int turn = 0;
    battle::BattleState state = battle::BattleState::None;
    /// Seconds.
    int duration = 0;
    BattleSnapshot snapshot;
    BattleActions actions;
    /// Seconds until the match's time limit; -1 when not sent.
    int matchRemaining = -1;
    StateParts parts;
};

}  // namespace brannoc

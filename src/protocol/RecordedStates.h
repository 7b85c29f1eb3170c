#pragma once

// A state of a battle as the client's recorder keeps it in a frame of its file: what the client worked out of the
// world as the state began, with what it heard of the state, under the room's keys, so that a replay plays each frame
// through the room's own readers, which are all the reading that the record needs. It has a writer of its own, because
// the room writes the same members in another order, with the fuels' epoch and revision, and the file's bytes have
// always been these. Older recordings hold a map battle's results as loose keys, which the reader below the record
// takes.

#include "platform/core/Value.h"
#include "protocol/BattleOpening.h"
#include "protocol/LadderBattle.h"
#include "protocol/Reading.h"
#include "protocol/StateSources.h"
#include "protocol/TankWeapon.h"
#include "protocol/TurnActions.h"

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

/// Each member is absent where the state's frame holds none. A moving state keeps what the room said of it and the
/// supplies; an aiming state where the tanks stand; a shooting state where they stand and how they aim, the cards that
/// they fire, the numbers that the shots draw from and the supplies; a scoring state what the shots left: the fuels,
/// the ground, the healths, what the heroes did and who is frozen. Every state but the first keeps the aims that are
/// scrambled as it ends.
struct RecordedState {
    bool operator==(const RecordedState&) const = default;

    /// How long the state lasted, never below 0.
    std::optional<int> seconds;
    /// The world and the actions as the room told them.
    std::optional<StateSources> heard;
    std::optional<RecordsById<double>> locations;
    std::optional<RecordsById<double>> angles;
    std::optional<RecordsById<double>> powers;
    std::optional<RecordsById<TankWeapon>> weapons;
    /// As the session drew them.
    std::optional<std::vector<double>> randoms;
    std::optional<RecordsById<int>> energies;
    std::optional<RecordsById<int>> fuels;
    /// The most fuel that a tank holds; written beside the fuels alone.
    std::optional<int> maxFuel;
    /// The ground as the battle's terrain writes it.
    std::optional<std::string> terrain;
    std::optional<RecordsById<double>> healths;
    std::optional<RecordsById<double>> turretHealths;
    std::optional<std::vector<HeroScore>> heroScores;
    HeroEffects effects;
};

/// Every member that is set, in this order, which is the file's: the seconds, what was heard, the places, the aims'
/// angles and powers, the cards, the numbers, the energies, the fuels and their most, the ground, the healths of tanks
/// and turrets, what the heroes did, who is frozen and whose aim is scrambled.
Value recordedStateDocument(const RecordedState& state);

/// The results under `KEY_KESH_MAP_BATTLE_RESULTS` that an older recording holds as loose keys rather than as one
/// answer of the map each; those of the answers' form are left to `readKeshMapImpacts`.
std::vector<KeshMapImpact> readLooseKeshMapImpacts(const Value& actions);

}  // namespace brannoc

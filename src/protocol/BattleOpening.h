#pragma once

// What a battle's start data holds beside its world: who fights in which team, with which tank, the bots among them,
// the levels of all that they bring, the heroes' lasting effects, and, for a player who resumes the battle, where it
// stands. The server writes each part and the client reads it, from the room or from a stored battle's first frame,
// through the pair below it; the readers take the message as a document for the latter, and what is absent or of
// another type reads as its fallback.

#include "platform/net/TypedObject.h"
#include "protocol/Reading.h"
#include "protocol/StateHeading.h"
#include "protocol/WireNames.h"

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

/// How a bot plays, as the client is told it. The client plays every bot alike.
enum class BotBehavior { Steady };
template <>
struct WireNames<BotBehavior> {
    static constexpr auto NAMES = wireTable<BotBehavior::Steady>("steady");
};

/// One player of a team. Bots have negative ids.
struct TeamPlayer {
    bool operator==(const TeamPlayer&) const = default;

    int playerID = 0;
    std::string name;
    int medals = 0;
    /// How many times its own health the player's tank has.
    int healthMultiplier = 1;
    /// For the versus screen, where the server knows them.
    std::optional<std::string> tag;
    std::optional<std::string> clanName;
    std::optional<std::string> clanTag;
};
/// A team's index is its number everywhere in the battle.
using TeamPlayers = std::vector<std::vector<TeamPlayer>>;

/// A part of a tank: its base, its cannon or its hero.
struct TankPart {
    bool operator==(const TankPart&) const = default;

    std::string id;
    int level = 0;
    /// Absent where the part names none.
    std::optional<std::string> skin;
};

/// What never changes in a battle.
struct BattleOpening {
    bool operator==(const BattleOpening&) const = default;

    int battleID = 0;
    /// 1v1 where the data names none.
    std::string gameMode;
    /// For telemetry; "unknown" where the data names none.
    std::string telemetryKind;
    int shieldCollisionVersion = 0;
    /// On unless the data says otherwise.
    bool friendlyFire = true;
    TeamPlayers teams;
    /// Each player's base, cannon and hero, in that order.
    RecordsById<std::vector<TankPart>> tankParts;
    std::vector<int> playerIDs;
    RecordsById<BotBehavior> bots;
    int handSize = 0;
    /// Empty unless the battle is a lesson.
    std::string tutorialName;
};

/// The lowest and highest level of all the parts and cards that the players bring.
struct BattleLevels {
    bool operator==(const BattleLevels&) const = default;

    int lowest = 0;
    int highest = 0;
};

/// A hero that has scrambled an enemy's aim.
struct AimScramble {
    bool operator==(const AimScramble&) const = default;

    int userID = 0;
    int targetID = 0;
};

/// The heroes' effects that last from one state into the next, which the start data and each state's actions carry.
struct HeroEffects {
    bool operator==(const HeroEffects&) const = default;

    /// Nothing where the message holds no list. A scramble that names no target is left out.
    std::optional<std::vector<int>> frozenTankIDs;
    std::optional<std::vector<AimScramble>> aimScrambles;
};

/// The search that a player entered a battle of a team mode from, which the start data names to that player alone.
struct SearchedEntry {
    bool operator==(const SearchedEntry&) const = default;

    std::string attemptId;
    std::string roomName;
};

/// What a player who resumes a battle needs besides its start data: where the turn stands, and the player's own part
/// in it. The cards that the players hold go beside it with the world's.
struct BattleResumption {
    bool operator==(const BattleResumption&) const = default;

    StateHeading heading;
    bool hasFired = false;
    /// Of the player's own driving.
    int acceptedSequence = 0;
};

/// The data that opens a battle, or that a player who resumes one is sent.
enum class OpeningKind { Start, Resumption };

/// The levels follow what never changes; the world and the heroes' effects go after them.
TypedObject battleOpeningDocument(const BattleOpening& opening, const BattleLevels& levels);
BattleOpening readBattleOpening(const Value& message);
/// The shield collision version as the data holds it, for the battle to check, which refuses a version that it cannot
/// play: absent where the data names none.
const Value& sentShieldCollisionVersion(const Value& message);
/// Why the data cannot open the battle, as the diagnostics tell it: the first of the parts that it lacks, or holds in
/// another shape, in the order that they are checked; nothing where it can. The data that resumes a battle need not
/// carry the aims, the locations, the energies, the players' ids, the bots or the decks.
std::optional<std::string> openingFault(const TypedObject& message, OpeningKind kind);

/// Nothing unless the message holds both.
std::optional<BattleLevels> readBattleLevels(const Value& message);

/// Both lists are always written.
TypedObject heroEffectsDocument(const HeroEffects& effects);
HeroEffects readHeroEffects(const Value& message);
/// The keys of the effects that the message holds, but not as lists.
StringArray misshapenHeroEffects(const TypedObject& message);

TypedObject searchedEntryFields(const SearchedEntry& entry);
/// Nothing where the message names no search.
std::optional<SearchedEntry> readSearchedEntry(const Value& message);

/// The cards that the players hold go between the heading and the rest.
TypedObject battleResumptionDocument(const BattleResumption& resumption, TypedObject weapons);
/// Nothing unless the message names a turn, as the start of a battle does not.
std::optional<BattleResumption> readBattleResumption(const Value& message);

}  // namespace brannoc

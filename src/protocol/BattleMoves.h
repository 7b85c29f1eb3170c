#pragma once

// What a player does within a battle's state, and what the room answers or tells the others of it, as records: each
// written by one end and read by the other through the same pair below. Every field keeps the wire type that it is
// written with, and each reads loosely, as a request's fields read: what is absent or of another type reads as its
// fallback.

#include "platform/net/TypedObject.h"
#include "protocol/WireNames.h"

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

/// A player's aim, or shot, within a state. Only what is set is sent: an aim carries what changed and a revision, a
/// shot everything.
struct BattleControl {
    bool operator==(const BattleControl&) const = default;

    std::optional<double> angle;
    std::optional<double> power;
    std::optional<bool> fire;
    std::optional<std::string> weapon;
    std::optional<int> turn;
    std::optional<int> movementEpoch;
    std::optional<int> movementSequence;
    std::optional<int> movementGeneration;
    std::optional<int> revision;
};

/// Where the player's tank has driven to.
struct MovementSample {
    bool operator==(const MovementSample&) const = default;

    int epoch = 0;
    int sequence = 0;
    /// Not a number where the sample holds none.
    double positionX = 0;
    /// -1, 0 or 1.
    int nextDirection = 0;
    bool finalSample = false;
    int generation = 0;
    double drivingMs = 0;
};

/// Where the others have driven. The lists are parallel, but their lengths are not checked.
struct PositionsDelta {
    bool operator==(const PositionsDelta&) const = default;

    int epoch = 0;
    std::vector<int> playerIDs;
    std::vector<int> sequences;
    std::vector<double> positions;
};

/// The answer to a player's pick of a card: the card taken, or why none was.
struct WeaponSelection {
    bool operator==(const WeaponSelection&) const = default;

    bool success = false;
    std::optional<int> userID;
    std::optional<std::string> cartridgeID;
    std::optional<int> level;
    /// A locale key: one of `PickRefusal`.
    std::optional<std::string> reason;
};

/// Why the room refuses a pick: the turn is not the player's, the card is not in the hand or is not allowed now, or
/// it costs more energy than the player has. Each name is also the key of its text.
enum class PickRefusal { TooLate, Unavailable, TooCostly };
template <>
struct WireNames<PickRefusal> {
    static constexpr auto NAMES =
        wireTable<PickRefusal::TooCostly>("battle_pick_too_late", "battle_pick_unavailable", "battle_pick_too_costly");
};

/// An emote that a player shows the others.
struct BattleEmote {
    bool operator==(const BattleEmote&) const = default;

    int userID = 0;
    std::string emoteID;
};

/// The player has done what a lesson's step asked: read it, or aimed as it said.
struct TutorialStepCompletion {
    bool operator==(const TutorialStepCompletion&) const = default;

    std::string stepId;
    std::string activationId;
    std::string requestId;
    std::optional<double> angle;
    std::optional<double> power;
};

/// The lesson's answer to a completion, or the end of a step that it tells everyone.
struct TutorialStepResult {
    bool operator==(const TutorialStepResult&) const = default;

    /// Absent from the end of a step that no completion asked for.
    std::optional<std::string> requestID;
    bool success = false;
    /// Empty where the step was taken, else one of `TutorialStepRefusal`.
    std::string reason;
    /// Of the step that ended.
    std::optional<std::string> stepId;
    std::optional<std::string> activationId;
};

/// Aims and positions travel with single precision.
std::optional<float> singlePrecision(std::optional<double> value);

TypedObject battleControlRequest(const BattleControl& control);
/// An angle or power that is no number reads as absent.
BattleControl readBattleControl(const TypedObject& params);

TypedObject movementSampleRequest(const MovementSample& sample);
MovementSample readMovementSample(const TypedObject& params);

/// The card that the player picks; the empty id for none.
TypedObject weaponPickRequest(const std::string& weaponID);
std::string readWeaponPick(const TypedObject& params);

TypedObject positionsDeltaDocument(const PositionsDelta& delta);
PositionsDelta readPositionsDelta(const TypedObject& params);

/// The card taken, or the refusal with its reason; only what is set is written.
TypedObject weaponSelectionDocument(const WeaponSelection& selection);
WeaponSelection readWeaponSelection(const TypedObject& params);

/// Why a lesson refuses the completion of a step: it is not the step that is open, its aim is none, or the step waits
/// for something else.
enum class TutorialStepRefusal { StaleStep, InvalidAim, WrongInteraction };
template <>
struct WireNames<TutorialStepRefusal> {
    static constexpr auto NAMES =
        wireTable<TutorialStepRefusal::WrongInteraction>("stale_step", "invalid_aim", "wrong_interaction");
};

/// The emote that the player shows; the room tells it the others with the player's id, as a `BattleEmote`.
TypedObject battleEmoteRequest(const std::string& emoteID);
std::string readBattleEmoteRequest(const TypedObject& params);

TypedObject battleEmoteDocument(const BattleEmote& emote);
BattleEmote readBattleEmote(const TypedObject& params);

TypedObject tutorialStepCompletionRequest(const TutorialStepCompletion& completion);
/// An aim that is no number reads as absent.
TutorialStepCompletion readTutorialStepCompletion(const TypedObject& params);

TypedObject tutorialStepResultDocument(const TutorialStepResult& result);
TutorialStepResult readTutorialStepResult(const TypedObject& params);

}  // namespace brannoc

#pragma once

// A battle that the client recorded itself, as its file holds it through the pair below: the frames of a stored
// battle, what went wrong in taking them, and what the recorder noticed beside them for whoever reads the file. Older
// files name the frames, the errors and the battle under the room's keys.

#include "platform/core/Value.h"
#include "protocol/Reading.h"
#include "protocol/StoredFrame.h"
#include "protocol/WireNames.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoc {

/// The build that recorded a battle, and where it ran.
struct RecordingClient {
    bool operator==(const RecordingClient&) const = default;

    int userId = 0;
    std::string appVersion;
    std::string platform;
    std::string os;
};

/// What the recorder noticed at a moment of the battle, as the file lists it among its events.
struct RecordingEvent {
    bool operator==(const RecordingEvent&) const = default;

    /// The battle's own word for what happened.
    std::string type;
    int turn = 0;
    /// Of the last frame taken.
    std::string stateName;
    std::int64_t atMs = 0;
    Value data = Value::object();
};

/// What kind of unit's health the client compares with the server's.
enum class UnitKind { Tank, Turret };

/// Where the battle heard the server's healths: a refresh of the state, or a snapshot that the battle holds itself to.
enum class HealthSource { StateRefresh, StrictSnapshot };

template <>
struct WireNames<UnitKind> {
    static constexpr auto NAMES = wireTable<UnitKind::Turret>("tank", "turret");
};

template <>
struct WireNames<HealthSource> {
    static constexpr auto NAMES = wireTable<HealthSource::StrictSnapshot>("state_refresh", "strict_snapshot");
};

/// The health of one tank or turret that the client worked out apart from the server's, each rounded.
struct HealthDifference {
    bool operator==(const HealthDifference&) const = default;

    int id = 0;
    double predicted = 0;
    double authoritative = 0;
    double delta = 0;
};

/// The data of an event of `HEALTH_DIVERGENCE`.
struct HealthDivergence {
    bool operator==(const HealthDivergence&) const = default;

    /// A state's wire name, or "unknown".
    std::string comparedState;
    UnitKind unitKind = UnitKind::Tank;
    std::vector<HealthDifference> differences;
};

/// The data of an event of `HEALTH_UPDATE`: the healths that the server told, and where it told them.
struct HealthUpdate {
    bool operator==(const HealthUpdate&) const = default;

    HealthSource source = HealthSource::StateRefresh;
    std::string battleState;
    RecordsById<double> healths;
};

/// A frame that the recorder could not keep, said among the file's errors.
struct RecordingError {
    bool operator==(const RecordingError&) const = default;

    std::string type;
    std::string state;
    std::string message;
};

struct RecordedBattle {
    bool operator==(const RecordedBattle&) const = default;

    /// What is no frame is left out.
    std::vector<StoredFrame> frames;
    /// Each as the recorder described it.
    Value errors = Value::array();
    Value diagnosticEvents = Value::array();
    bool isFinished = false;
    std::int64_t divergenceCount = 0;
    /// Some frames or events did not fit.
    bool truncated = false;
    /// `replay::UNKNOWN_ROOM` where a file names none.
    std::string roomName;
    std::int64_t generatedAtMs = 0;
    RecordingClient client;
    int battleId = 0;
    /// Only files of older builds name the server that the battle was fought on.
    std::string serverTarget;
};

Value recordingEventDocument(RecordingEvent event);
Value healthDivergenceDocument(const HealthDivergence& divergence);
Value healthUpdateDocument(const HealthUpdate& update);
Value recordingErrorDocument(const RecordingError& error);

Value recordedBattleDocument(RecordedBattle battle);
RecordedBattle readRecordedBattle(Value document);

}  // namespace brannoc

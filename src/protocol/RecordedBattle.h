#pragma once

// A battle that the client recorded itself, as its file holds it through the pair below: the frames of a stored
// battle, what went wrong in taking them, and what the recorder noticed beside them for whoever reads the file. Older
// files name the frames, the errors and the battle under the room's keys.

#include "platform/core/Value.h"
#include "protocol/StoredFrame.h"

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

Value recordedBattleDocument(RecordedBattle battle);
RecordedBattle readRecordedBattle(Value document);

}  // namespace brannoc

#pragma once

// A stored battle as the battle scene is opened with it: its start data, and the states that followed.

#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleSnapshot.h"
#include "protocol/StoredFrame.h"

namespace brannoc {

struct ReplayFrame {
    /// Without one, each moving state counts a turn on.
    std::optional<int> turn;
    /// How long the state lasts. For shooting, it is the longest wait for the shots to land.
    double seconds = 0;
    BattleStatePayload payload;
};

struct ReplayData : BattleData {
    /// From a download, or from a document of the client's own recorder. A stored battle is the JSON document that it
    /// was recorded as, and is read as it is, its frames as the server's messages are.
    static std::shared_ptr<ReplayData> read(Value document);
    /// Its frames in the order of their places, beginning with the start data's; the room is an unknown one.
    static std::shared_ptr<ReplayData> play(std::vector<StoredFrame> frames);

    /// In order, and up to the battle's end. Frames of no known state are left out.
    std::vector<ReplayFrame> frames;
    int replayBattleId = 0;
    std::string replayServerTarget;
    /// The battle room's, as the recording names it.
    std::string roomName;
    bool capturedWithErrors = false;
};

}  // namespace brannoc

#pragma once

// The list of recorded battles, and the download of one.

#include "client/server/hub/Traffic.h"

namespace brannoc {

class ReplayTraffic final : public Traffic {
public:
    /// The newest battles, or those before the given one.
    void requestBattleReplayList(int limit = 20, int beforeBattleId = 0);
    void requestBattleReplay(int battleId);
    /// Whether it was sent.
    bool requestBattleReplayChunk(std::string_view downloadId, int chunkIndex);
};

}  // namespace brannoc

#pragma once

// The list of recorded battles, and the download of one.

#include "client/server/hub/Traffic.h"
#include "client/server/replay/ReplayDownload.h"
#include "client/server/replay/ReplayRecord.h"

namespace brannoc {

struct ReplayList {
    bool success = false;
    std::vector<ReplayRecord> battles;
};
inline constexpr EventType<ReplayList> RECEIVE_BATTLE_REPLAY_LIST{"RECEIVE_BATTLE_REPLAY_LIST"};
/// Null when the download has failed. One that the server rejects raises REQUEST_REJECTED instead.
inline constexpr EventType<std::shared_ptr<ReplayData>> RECEIVE_BATTLE_REPLAY{"RECEIVE_BATTLE_REPLAY"};

class ReplayTraffic final : public Traffic {
public:
    static ReplayTraffic& instance();
    ReplayTraffic();

    // Both say whether the request left.
    /// The newest battles, or those before the given one.
    bool requestBattleReplayList(int limit = 20, int beforeBattleId = 0);
    /// Gives up any other download.
    bool requestBattleReplay(int battleId);

private:
    /// Takes an answer with `take`, and then asks for the next chunk or hands the replay over.
    void proceed(const std::function<void()>& take);
    void requestBattleReplayChunk() const;

    std::optional<ReplayDownload> _download;
};

}  // namespace brannoc

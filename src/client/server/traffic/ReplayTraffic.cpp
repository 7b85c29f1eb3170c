#include "client/server/traffic/ReplayTraffic.h"

#include "platform/core/Runtime.h"
#include "protocol/Literature.h"

namespace brannoc {

ReplayTraffic& ServerManager::replays() {
    return service<ReplayTraffic>();
}

void ReplayTraffic::requestBattleReplayList(int limit, int beforeBattleId) {
    TypedObject params;
    if (limit > 0)
        params.put(KEY_LIMIT, limit);
    if (beforeBattleId > 0)
        params.put(KEY_BEFORE_BATTLE_ID, beforeBattleId);
    sendToZone(REQ_BATTLE_REPLAY_LIST, params);
}

void ReplayTraffic::requestBattleReplay(int battleId) {
    sendToZone(REQ_BATTLE_REPLAY_OPEN, TypedObject{{KEY_BATTLE_ID, battleId}});
}

bool ReplayTraffic::requestBattleReplayChunk(std::string_view downloadId, int chunkIndex) {
    if (downloadId.empty() || chunkIndex < 0)
        return false;
    return sendToZone(REQ_BATTLE_REPLAY_CHUNK,
                      TypedObject{{KEY_REPLAY_DOWNLOAD_ID, downloadId}, {KEY_REPLAY_CHUNK_INDEX, chunkIndex}});
}

}  // namespace brannoc

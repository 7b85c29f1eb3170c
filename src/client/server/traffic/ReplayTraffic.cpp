#include "client/server/traffic/ReplayTraffic.h"

#include "client/log/GameLog.h"
#include "client/server/hub/ResponseRouter.h"
#include "platform/core/Runtime.h"
#include "protocol/Battle.h"
#include "protocol/Common.h"
#include "protocol/ReplayFormat.h"

namespace brannoc {
namespace {

ReplayList readReplayList(const TypedObject& params) {
    return {params.getBool(KEY_SUCCESS), readObjectsOnly(params, KEY_BATTLES, [](const TypedObject& each) {
                return ReplayRecord::read(each.toValue());
            })};
}

}  // namespace

ReplayTraffic& ReplayTraffic::instance() {
    return service<ReplayTraffic>();
}

ReplayTraffic::ReplayTraffic() {
    relay(CMD_BATTLE_REPLAY_LIST, RECEIVE_BATTLE_REPLAY_LIST, readReplayList);
    route(CMD_BATTLE_REPLAY_OPEN, [this](const TypedObject& params) {
        proceed([&] { _download.emplace(params, std::string(Hub::serverTargetName())); });
    });
    route(CMD_BATTLE_REPLAY_CHUNK, [this](const TypedObject& params) {
        proceed([&] {
            if (!_download)
                throw ReplayDownloadError("replay_chunk_response_invalid");
            _download->addChunk(params);
        });
    });
    listen(hub(), hook::REQUEST_REFUSED, [this](const hook::Rejection& rejection) {
        if (rejection.request == REQ_BATTLE_REPLAY_OPEN || rejection.request == REQ_BATTLE_REPLAY_CHUNK)
            _download.reset();
    });
}

bool ReplayTraffic::requestBattleReplayList(int limit, int beforeBattleId) {
    TypedObject params;
    if (limit > 0)
        params.put(KEY_LIMIT, limit);
    if (beforeBattleId > 0)
        params.put(KEY_BEFORE_BATTLE_ID, beforeBattleId);
    return sendToZone(REQ_BATTLE_REPLAY_LIST, params);
}

bool ReplayTraffic::requestBattleReplay(int battleId) {
    const bool sent = sendToZone(REQ_BATTLE_REPLAY_OPEN, TypedObject{{KEY_BATTLE_ID, battleId}});
    if (sent)
        _download.reset();
    return sent;
}

void ReplayTraffic::proceed(const std::function<void()>& take) {
    std::shared_ptr<ReplayData> replay;
    try {
        take();
        if (!_download->isComplete())
            return requestBattleReplayChunk();
        replay = _download->unpack();
    } catch (const ReplayDownloadError& error) {
        GameLog::print("SERVER MAN ::: battle replay download failed:", error.what());
    }
    _download.reset();
    publish(RECEIVE_BATTLE_REPLAY, replay);
}

void ReplayTraffic::requestBattleReplayChunk() const {
    const TypedObject params{{KEY_REPLAY_DOWNLOAD_ID, _download->id()},
                             {KEY_REPLAY_CHUNK_INDEX, _download->nextChunkIndex()}};
    if (!sendToZone(REQ_BATTLE_REPLAY_CHUNK, params))
        throw ReplayDownloadError("replay_chunk_request_invalid");
}

}  // namespace brannoc

/*
 * Fetches recorded battles: the list in one answer, a single replay chunk by chunk. The answer to
 * an open request starts `_download`; chunk answers are added to it, and `proceed` asks for the
 * next one until the download is complete, then unpacks and publishes it. One download at most is
 * held at a time, and a `ReplayDownloadError` on the way ends it with a null replay.
 */
#include "client/server/traffic/ReplayTraffic.h"

#include "client/log/GameLog.h"
#include "client/server/hub/ResponseRouter.h"
#include "platform/core/Runtime.h"
#include "protocol/Outcome.h"
#include "protocol/ReplayFormat.h"
#include "protocol/Replays.h"

namespace brannoc {
namespace {

ReplayList readList(const TypedObject& params) {
    ReplayList list{Outcome::read(params).success};
    for (const ReplaySummary& battle : readReplayList(params))
        list.battles.push_back(ReplayRecord::of(battle));
    return list;
}

}  // namespace

ReplayTraffic& ReplayTraffic::instance() {
    return service<ReplayTraffic>();
}

ReplayTraffic::ReplayTraffic() {
    relay(CMD_BATTLE_REPLAY_LIST, RECEIVE_BATTLE_REPLAY_LIST, readList);
    route(CMD_BATTLE_REPLAY_OPEN, [this](const TypedObject& params) {
        proceed([&] { _download.emplace(params, std::string(Hub::serverTargetName())); });
    });
    route(CMD_BATTLE_REPLAY_CHUNK, [this](const TypedObject& params) {
        proceed([&] {
            // A chunk may come after the download was dropped. The throw is caught in `proceed`,
            // which would otherwise go on to dereference an empty optional.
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
    // A limit of 0 or less is left out of the request.
    return sendToZone(REQ_BATTLE_REPLAY_LIST,
                      replayListRequest({limit > 0 ? std::optional(limit) : std::nullopt, beforeBattleId}));
}

bool ReplayTraffic::requestBattleReplay(int battleId) {
    const bool sent = sendToZone(REQ_BATTLE_REPLAY_OPEN, replayOpenRequest(battleId));
    // A request that did not leave keeps the running download.
    if (sent)
        _download.reset();
    return sent;
}

void ReplayTraffic::proceed(const std::function<void()>& take) {
    std::shared_ptr<ReplayData> replay;
    try {
        take();
        // By now `take` has left `_download` set, or has thrown. A chunk request that cannot be
        // sent throws into the same catch.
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
    if (!sendToZone(REQ_BATTLE_REPLAY_CHUNK, replayChunkRequest({_download->id(), _download->nextChunkIndex()})))
        throw ReplayDownloadError("replay_chunk_request_invalid");
}

}  // namespace brannoc

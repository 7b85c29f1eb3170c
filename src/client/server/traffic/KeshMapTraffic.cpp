/*
 * Turns the map's server messages into changes of `KeshMapData` and events on the hub, and sends
 * the player's wishes the other way. The constructor ties each response to a handler, and the
 * handlers that feed the model do so before they publish. Requests go through `sendLadderRequest`,
 * which numbers them and adds the season and group from the model. State requests are also held
 * back while one is pending, through `_stateRequestedAt` and `_refreshAgain`, which `onState`
 * clears.
 */
#include "client/server/traffic/KeshMapTraffic.h"

#include <algorithm>

#include "client/server/model/KeshMapData.h"
#include "platform/core/Runtime.h"
#include "platform/core/Value.h"
#include "protocol/Ladder.h"
#include "protocol/MapContributions.h"
#include "protocol/MapSnapshot.h"

namespace brannoc {
namespace {

// How long an unanswered state request holds back the next. After a request at 1,000 ms, a wish at
// 5,000 only sets `_refreshAgain`, while one at 11,000 is sent, as 10,000 is no longer below the
// limit.
constexpr double STATE_PATIENCE_MS = 10'000;
constexpr std::size_t REMEMBERED_IMPACTS = 32;

}  // namespace

KeshMapTraffic& KeshMapTraffic::instance() {
    return service<KeshMapTraffic>();
}

KeshMapTraffic::KeshMapTraffic() {
    route(CMD_KESH_MAP_STATE, &KeshMapTraffic::onState);
    route(CMD_KESH_MAP_BATTLE_RESULT, &KeshMapTraffic::onBattleResult);
    routeSnapshot(CMD_KESH_MAP_SECTOR_DETAIL, KESH_MAP_SECTOR_DETAIL);
    routeSnapshot(CMD_KESH_MAP_SET_TARGET_MODE, KESH_MAP_SET_TARGET_MODE);
    routeSnapshot(CMD_KESH_MAP_SET_MANUAL_TARGET, KESH_MAP_SET_MANUAL_TARGET);
    routeSnapshot(CMD_KESH_MAP_SET_PRIORITY_TARGET, KESH_MAP_SET_PRIORITY_TARGET);
    relay(CMD_KESH_MAP_BATTALION_CONTRIBUTIONS, KESH_MAP_BATTALION_CONTRIBUTIONS, readMapContributionsAnswer);
    relay(CMD_KESH_MAP_LEADERBOARDS, KESH_MAP_LEADERBOARDS, readLadderStandingsAnswer);
    route(CMD_KESH_MAP_GET_DECKS, [this](const TypedObject& params) {
        const WarDeckAnswer answer = readWarDeckAnswer(params);
        KeshMapData::instance().applyDeckResponse(answer);
        publish(KESH_MAP_GET_DECKS, answer);
    });
    // Unlike the answer to a deck request, a refused save does not reach the model, though its
    // event is still raised.
    route(CMD_KESH_MAP_SAVE_DECK, [this](const TypedObject& params) {
        const WarDeckAnswer answer = readWarDeckAnswer(params);
        if (answer.success)
            KeshMapData::instance().applyDeckResponse(answer);
        publish(KESH_MAP_SAVE_DECK, answer);
    });
    // The push itself is not merged: it only decides whether a full state is requested. Listeners
    // get just its `LadderAnswer` part, refresh or not.
    route(CMD_KESH_MAP_UPDATE, [this](const TypedObject& params) {
        const LadderUpdate push = readLadderUpdateAnswer(params);
        if (KeshMapData::instance().needsRefresh(push))
            requestKeshMapState();
        publish(KESH_MAP_UPDATE, LadderAnswer(push));
    });
    route(CMD_KESH_MAP_CLAIM_REWARD, [this](const TypedObject& params) {
        publish(KESH_MAP_CLAIM_REWARD, readMapRewardClaimAnswer(params));
        // Asked for whether or not the claim succeeded.
        requestKeshMapState();
    });
    listen(hub(), hook::AWAITED_STATE_LOST, [this] {
        // Without this, a request whose answer will not come would hold back the next one for the
        // rest of its ten seconds. The serial and the remembered impacts are kept.
        _stateRequestedAt.reset();
        _refreshAgain = false;
        KeshMapData::instance().reset();
    });
}

void KeshMapTraffic::routeSnapshot(std::string_view response, const EventType<LadderAnswer>& event) {
    // The handler keeps a reference to `event`, so callers must pass an event that outlives this
    // object, such as the header's constants, not a temporary.
    route(response, [this, &event](const TypedObject& params) {
        LadderSnapshot snapshot = readLadderSnapshotAnswer(params);
        // Copied before the snapshot is moved into the model, since the event still needs it.
        const LadderAnswer answer = snapshot;
        KeshMapData::instance().mergeResponse(std::move(snapshot));
        publish(event, answer);
    });
}

void KeshMapTraffic::onState(const TypedObject& params) {
    // Must come before the repeat below, which would otherwise find a request pending and only set
    // the flag again.
    _stateRequestedAt.reset();
    LadderSnapshot snapshot = readLadderSnapshotAnswer(params);
    const LadderAnswer answer = snapshot;
    KeshMapData::instance().setState(std::move(snapshot));
    publish(KESH_MAP_STATE, answer);
    // The flag is cleared as it is read, so that five wishes during one request lead to one
    // repeat, not to an endless chain.
    if (std::exchange(_refreshAgain, false))
        requestKeshMapState();
}

void KeshMapTraffic::onBattleResult(const TypedObject& params) {
    const std::vector<KeshMapImpact> impacts = readKeshMapImpacts(params.toValue());
    for (const KeshMapImpact& impact : impacts) {
        // The token is the key for looking impacts up, so those without one are not remembered.
        // They are still part of the published list, as failures are.
        if (!impact.success || impact.reservationToken.empty())
            continue;
        // A repeated token overwrites its entry in place, so that entry keeps its age in the
        // queue; a new token goes to the back.
        const auto known = std::ranges::find(_impacts, impact.reservationToken, &KeshMapImpact::reservationToken);
        (known != _impacts.end() ? *known : _impacts.emplace_back()) = impact;
    }
    // Drops the oldest first. A message with 40 new tokens leaves its last 32.
    while (_impacts.size() > REMEMBERED_IMPACTS)
        _impacts.pop_front();
    publish(KESH_MAP_BATTLE_IMPACT_UPDATED, impacts);
}

void KeshMapTraffic::selectSector(std::string code) {
    KeshMapData::instance().selectSector(std::move(code));
}

std::optional<KeshMapImpact> KeshMapTraffic::recoveredKeshMapImpact(std::string_view token) const {
    // The result is a copy, so it stays valid after the entry is dropped from the queue.
    const auto known = std::ranges::find(_impacts, token, &KeshMapImpact::reservationToken);
    return known != _impacts.end() ? std::optional(*known) : std::nullopt;
}

int KeshMapTraffic::sendLadderRequest(std::string_view request, LadderRequest asked) {
    const KeshMapData& map = KeshMapData::instance();
    asked.requestId = ++_serial;
    // Both ids are empty while the model holds no season or group.
    asked.seasonId = map.season() ? map.season()->id : "";
    asked.groupId = map.group() ? map.group()->id : "";
    sendRequest(request, ladderRequestFields(request, asked));
    return _serial;
}

void KeshMapTraffic::requestKeshMapState() {
    const auto now = static_cast<double>(uptimeMs());
    if (_stateRequestedAt && now - *_stateRequestedAt < STATE_PATIENCE_MS) {
        _refreshAgain = true;
        return;
    }
    _stateRequestedAt = now;
    sendLadderRequest(REQ_KESH_MAP_STATE);
}

void KeshMapTraffic::requestKeshMapSetTargetMode(TargetMode targetMode) {
    sendLadderRequest(REQ_KESH_MAP_SET_TARGET_MODE, {.targetMode = targetMode});
}

void KeshMapTraffic::requestKeshMapSetManualTarget(std::string_view sectorCode) {
    sendLadderRequest(REQ_KESH_MAP_SET_MANUAL_TARGET, {.sectorCode = std::string(sectorCode)});
}

void KeshMapTraffic::requestKeshMapSetPriorityTarget(std::string_view sectorCode) {
    sendLadderRequest(REQ_KESH_MAP_SET_PRIORITY_TARGET, {.sectorCode = std::string(sectorCode)});
}

void KeshMapTraffic::requestKeshMapGetDecks() {
    sendLadderRequest(REQ_KESH_MAP_GET_DECKS);
}

void KeshMapTraffic::requestKeshMapSaveDeck(int deckIndex, const std::vector<std::string>& deck,
                                            std::string_view deckName) {
    sendLadderRequest(REQ_KESH_MAP_SAVE_DECK,
                      {.deckIndex = deckIndex, .deckName = std::string(deckName), .slots = deck});
}

void KeshMapTraffic::requestKeshMapClaimReward(std::string_view rewardId) {
    sendLadderRequest(REQ_KESH_MAP_CLAIM_REWARD, {.rewardId = std::string(rewardId)});
}

void KeshMapTraffic::requestKeshMapBattalionContributions() {
    sendLadderRequest(REQ_KESH_MAP_BATTALION_CONTRIBUTIONS);
}

int KeshMapTraffic::requestKeshMapLeaderboards(LadderScope scope) {
    return sendLadderRequest(REQ_KESH_MAP_LEADERBOARDS, {.scope = scope});
}

}  // namespace brannoc

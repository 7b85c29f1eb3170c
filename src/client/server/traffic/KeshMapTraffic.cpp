#include "client/server/traffic/KeshMapTraffic.h"

#include <algorithm>

#include "client/server/model/KeshMapData.h"
#include "client/server/model/LadderPayload.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "protocol/Chests.h"
#include "protocol/Common.h"
#include "protocol/Ladder.h"

namespace brannoc {
namespace {

constexpr double STATE_PATIENCE_MS = 10'000;
constexpr std::size_t REMEMBERED_IMPACTS = 32;

Value recordOf(const TypedObject& params) {
    return parseKeshMapResponse(params.toValue());
}

MapContributions readContributions(const TypedObject& params) {
    const Value record = recordOf(params);
    MapContributions answer{readLadderAnswer(record)};
    for (const Value& entry : record[CONTRIBUTION_MEMBERS].items()) {
        const Value& score = entry[CONTRIBUTION_SCORE];
        answer.members.push_back({.rank = entry[CONTRIBUTION_RANK].asInt(),
                                  .member = {.userId = entry[CONTRIBUTION_USER_ID].asInt(),
                                             .username = entry[CONTRIBUTION_USERNAME].asText(),
                                             .playerTag = entry[CONTRIBUTION_PLAYER_TAG].asText(),
                                             .role = entry[CONTRIBUTION_ROLE].asText()},
                                  .score = score.isNumber() ? score.asNumber() : 0,
                                  .battleCount = entry[CONTRIBUTION_BATTLES].asInt()});
    }
    return answer;
}

LadderStandings readStandings(const TypedObject& params) {
    return readLadderStandings(recordOf(params));
}

WarDeckAnswer readDecks(const TypedObject& params) {
    const Value answer = params.toValue();
    const Value record = parseKeshMapResponse(answer);
    if (!record.has(KEY_LADDER_FORMAT))
        return {readLadderAnswer(record)};

    const auto flag = [](const Value& value) {
        return value.hasValue() ? std::optional(value.asBool()) : std::nullopt;
    };
    std::vector<WarDeck> decks;
    for (const Value& deck : answer[KEY_KESH_MAP_DECKS].items()) {
        decks.push_back({deck[KEY_KESH_MAP_DECK_INDEX].asInt(), deck[KEY_KESH_MAP_DECK_NAME].asText(),
                         deck[KEY_KESH_MAP_DECK].asTexts(), flag(deck[KEY_KESH_MAP_DECK_READY]),
                         flag(deck[KEY_KESH_MAP_DECK_USED_TODAY]), deck[KEY_KESH_MAP_DECK_IN_USE].asBool()});
    }
    return {{answer[KEY_SUCCESS].asBool(), answer[KEY_REASON_CODE].asText(), record[KEY_LADDER_REQUEST_ID].asInt()},
            decks,
            answer[KEY_KESH_MAP_MAX_DECKS].asInt()};
}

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
    relay(CMD_KESH_MAP_BATTALION_CONTRIBUTIONS, KESH_MAP_BATTALION_CONTRIBUTIONS, readContributions);
    relay(CMD_KESH_MAP_LEADERBOARDS, KESH_MAP_LEADERBOARDS, readStandings);
    route(CMD_KESH_MAP_GET_DECKS, [this](const TypedObject& params) {
        const WarDeckAnswer answer = readDecks(params);
        KeshMapData::instance().applyDeckResponse(answer);
        publish(KESH_MAP_GET_DECKS, answer);
    });
    route(CMD_KESH_MAP_SAVE_DECK, [this](const TypedObject& params) {
        const WarDeckAnswer answer = readDecks(params);
        if (answer.success)
            KeshMapData::instance().applyDeckResponse(answer);
        publish(KESH_MAP_SAVE_DECK, answer);
    });
    route(CMD_KESH_MAP_UPDATE, [this](const TypedObject& params) {
        const LadderUpdate push = readLadderUpdate(recordOf(params));
        if (KeshMapData::instance().needsRefresh(push))
            requestKeshMapState();
        publish(KESH_MAP_UPDATE, LadderAnswer(push));
    });
    route(CMD_KESH_MAP_CLAIM_REWARD, [this](const TypedObject& params) {
        const Value record = recordOf(params);
        publish(KESH_MAP_CLAIM_REWARD,
                {readLadderAnswer(record), params.getInt(KEY_CHEST_ID, record[CLAIM_CHEST_ID].asInt())});
        requestKeshMapState();
    });
    listen(hub(), hook::MAP_LOST, [this] {
        _stateRequestedAt.reset();
        _refreshAgain = false;
        KeshMapData::instance().reset();
    });
}

void KeshMapTraffic::routeSnapshot(std::string_view response, const EventType<LadderAnswer>& event) {
    route(response, [this, &event](const TypedObject& params) {
        const Value record = recordOf(params);
        KeshMapData::instance().mergeResponse(readLadderSnapshot(record));
        publish(event, readLadderAnswer(record));
    });
}

void KeshMapTraffic::onState(const TypedObject& params) {
    _stateRequestedAt.reset();
    const Value record = recordOf(params);
    KeshMapData::instance().setState(readLadderSnapshot(record));
    publish(KESH_MAP_STATE, readLadderAnswer(record));
    if (std::exchange(_refreshAgain, false))
        requestKeshMapState();
}

void KeshMapTraffic::onBattleResult(const TypedObject& params) {
    const std::vector<KeshMapImpact> impacts = parseKeshMapBattleResults(params.toValue()[KEY_KESH_MAP_BATTLE_RESULTS]);
    for (const KeshMapImpact& impact : impacts) {
        if (!impact.success || impact.reservationToken.empty())
            continue;
        const auto known = std::ranges::find(_impacts, impact.reservationToken, &KeshMapImpact::reservationToken);
        (known != _impacts.end() ? *known : _impacts.emplace_back()) = impact;
    }
    while (_impacts.size() > REMEMBERED_IMPACTS)
        _impacts.pop_front();
    publish(KESH_MAP_BATTLE_IMPACT_UPDATED, impacts);
}

void KeshMapTraffic::selectSector(std::string code) {
    KeshMapData::instance().selectSector(std::move(code));
}

std::optional<KeshMapImpact> KeshMapTraffic::recoveredKeshMapImpact(std::string_view token) const {
    const auto known = std::ranges::find(_impacts, token, &KeshMapImpact::reservationToken);
    return known != _impacts.end() ? std::optional(*known) : std::nullopt;
}

int KeshMapTraffic::sendLadderRequest(std::string_view request, const Value& members) {
    const KeshMapData& map = KeshMapData::instance();
    Value document = newLadderPayload();
    document.merge(members).set(KEY_LADDER_REQUEST_ID, ++_serial);
    document.set(KEY_LADDER_SEASON_ID, map.season() ? map.season()->id : "")
        .set(KEY_LADDER_GROUP_ID, map.group() ? map.group()->id : "");
    sendRequest(request, TypedObject{{KEY_KESH_MAP_LADDER_PAYLOAD, toJson(document)}});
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
    sendLadderRequest(REQ_KESH_MAP_SET_TARGET_MODE, Value::object({{KEY_LADDER_TARGET_MODE, wireName(targetMode)}}));
}

void KeshMapTraffic::requestKeshMapSetManualTarget(std::string_view sectorCode) {
    sendLadderRequest(REQ_KESH_MAP_SET_MANUAL_TARGET, Value::object({{KEY_LADDER_SECTOR_CODE, sectorCode}}));
}

void KeshMapTraffic::requestKeshMapSetPriorityTarget(std::string_view sectorCode) {
    sendLadderRequest(REQ_KESH_MAP_SET_PRIORITY_TARGET, Value::object({{KEY_LADDER_SECTOR_CODE, sectorCode}}));
}

void KeshMapTraffic::requestKeshMapGetDecks() {
    sendLadderRequest(REQ_KESH_MAP_GET_DECKS);
}

void KeshMapTraffic::requestKeshMapSaveDeck(int deckIndex, const std::vector<std::string>& deck,
                                            std::string_view deckName) {
    sendLadderRequest(REQ_KESH_MAP_SAVE_DECK, Value::object({{KEY_LADDER_DECK_INDEX, deckIndex},
                                                             {KEY_LADDER_DECK_NAME, deckName},
                                                             {KEY_LADDER_DECK_SLOTS, deck}}));
}

void KeshMapTraffic::requestKeshMapClaimReward(std::string_view rewardId) {
    sendLadderRequest(REQ_KESH_MAP_CLAIM_REWARD, Value::object({{KEY_LADDER_REWARD_ID, rewardId}}));
}

void KeshMapTraffic::requestKeshMapBattalionContributions() {
    sendLadderRequest(REQ_KESH_MAP_BATTALION_CONTRIBUTIONS);
}

int KeshMapTraffic::requestKeshMapLeaderboards(LadderScope scope) {
    return sendLadderRequest(REQ_KESH_MAP_LEADERBOARDS, Value::object({{KEY_LADDER_SCOPE, wireName(scope)}}));
}

}  // namespace brannoc

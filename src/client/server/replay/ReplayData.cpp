#include "client/server/replay/ReplayData.h"

#include <algorithm>
#include <cmath>

#include "battle/model/BattleState.h"
#include "protocol/Battle.h"
#include "protocol/LadderBattle.h"
#include "protocol/ReplayFormat.h"
#include "protocol/StoredFrame.h"

namespace brannoc {
namespace {

using battle::BattleState;

const Value& either(const Value& document, std::string_view key, std::string_view fallbackKey) {
    return document[key].hasValue() ? document[key] : document[fallbackKey];
}

double usualSeconds(BattleState state) {
    switch (state) {
        case BattleState::Moving: return 6;
        case BattleState::Aiming: return 2;
        case BattleState::Shooting: return 12;
        case BattleState::Scoring: return 3;
        default: return 1;
    }
}

double secondsOf(BattleState state, const Value& payload) {
    const double given = payload[KEY_BATTLE_STATE_TIME].asNumber();
    if (!std::isfinite(given) || given <= 0)
        return usualSeconds(state);
    return state == BattleState::Shooting ? std::max(given, usualSeconds(state)) : given;
}

/// Old recordings hold a map battle's results as loose keys, which no live battle sends any more.
void addLooseMapResults(BattleResult& result, const Value& actions) {
    for (const Value& entry : actions[KEY_KESH_MAP_BATTLE_RESULTS].items()) {
        if (!entry.isObject() || entry.has(KEY_KESH_MAP_LADDER_PAYLOAD))
            continue;
        KeshMapImpact& impact = result.keshMapBattleResults.emplace_back();
        impact.playerId = entry[KEY_KESH_MAP_BATTLE_PLAYER_ID].asInt();
        impact.scoreAdded = entry[KEY_KESH_MAP_BATTLE_SCORE_ADDED].asInt();
        impact.resolvedTargetCode = entry[KEY_KESH_MAP_BATTLE_SECTOR_CODE].asText();
        impact.reservationToken = entry[KEY_KESH_MAP_BATTLE_RESERVATION].asText();
        impact.reasonCode = entry[KEY_KESH_MAP_BATTLE_REASON_CODE].asText();
        impact.success = entry[KEY_KESH_MAP_BATTLE_SUCCESS].asBool();
        impact.pending = entry[KEY_KESH_MAP_BATTLE_PENDING].asBool();
        impact.duplicate = entry[KEY_KESH_MAP_BATTLE_DUPLICATE].asBool();
        impact.captured = entry[KEY_KESH_MAP_BATTLE_CAPTURED].asBool();
    }
}

ReplayFrame readFrame(const StoredFrame& stored, BattleState state) {
    ReplayFrame frame{stored.turn, secondsOf(state, stored.payload), BattleStatePayload::read(stored.payload)};
    frame.payload.state = state;
    if (BattleActions& actions = frame.payload.actions; actions.result)
        addLooseMapResults(*actions.result, actions.source);
    return frame;
}

}  // namespace

std::shared_ptr<ReplayData> ReplayData::read(Value document) {
    std::vector<StoredFrame> sorted;
    const char* const framesKey = document[replay::FILE_FRAMES].hasValue() ? replay::FILE_FRAMES : KEY_REPLAY_FRAMES;
    for (Value& frame : document.edit(framesKey).editItems()) {
        if (frame.isObject())
            sorted.push_back(readStoredFrame(std::move(frame)));
    }
    std::ranges::stable_sort(sorted, {}, &StoredFrame::seq);

    const auto data = std::make_shared<ReplayData>();
    if (!sorted.empty()) {
        const auto init = std::ranges::find(sorted, std::string_view(replay::INIT_FRAME), &StoredFrame::stateName);
        static_cast<BattleData&>(*data) = BattleData::read((init != sorted.end() ? *init : sorted.front()).payload);
    }
    data->isReplay = true;
    data->replayBattleId =
        document[replay::FILE_BATTLE_ID].intOr(either(document, KEY_BATTLE_ID, replay::FILE_OLD_BATTLE_ID).asInt());
    data->replayServerTarget = document[replay::FILE_SERVER_TARGET].asText();
    data->roomName = document[replay::ROOM_NAME].textOr(replay::UNKNOWN_ROOM);
    data->capturedWithErrors = !either(document, replay::FILE_ERRORS, KEY_REPLAY_ERRORS).items().empty();

    for (const StoredFrame& frame : sorted) {
        const BattleState state = battle::parseBattleState(frame.stateName);
        if (state != BattleState::None)
            data->frames.push_back(readFrame(frame, state));
        if (state == BattleState::Finished)
            break;
    }
    return data;
}

}  // namespace brannoc

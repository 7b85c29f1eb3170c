#include "client/server/replay/ReplayData.h"

#include <algorithm>
#include <cmath>

#include "protocol/Battle.h"
#include "protocol/LadderBattle.h"
#include "protocol/ReplayFormat.h"

namespace brannoc {
namespace {

using battle::BattleState;

const Value& either(const Value& document, std::string_view key, std::string_view fallbackKey) {
    return document[key].hasValue() ? document[key] : document[fallbackKey];
}

std::string stateNameOf(const Value& frame) {
    return either(frame, replay::STATE_NAME, KEY_BATTLE_STATE_NAME).asText();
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
        impact.sectorCode = entry[KEY_KESH_MAP_BATTLE_SECTOR_CODE].asText();
        impact.reservationToken = entry[KEY_KESH_MAP_BATTLE_RESERVATION].asText();
        impact.reasonCode = entry[KEY_KESH_MAP_BATTLE_REASON_CODE].asText();
        impact.success = entry[KEY_KESH_MAP_BATTLE_SUCCESS].asBool();
        impact.pending = entry[KEY_KESH_MAP_BATTLE_PENDING].asBool();
        impact.duplicate = entry[KEY_KESH_MAP_BATTLE_DUPLICATE].asBool();
        impact.captured = entry[KEY_KESH_MAP_BATTLE_CAPTURED].asBool();
    }
}

ReplayFrame readFrame(const Value& source, BattleState state) {
    const Value& payload = source[replay::PAYLOAD];
    ReplayFrame frame{(source[replay::TURN].hasValue() ? source : payload)[replay::TURN].optionalInt(),
                      secondsOf(state, payload), BattleStatePayload::read(payload)};
    frame.payload.state = state;
    if (BattleActions& actions = frame.payload.actions; actions.result)
        addLooseMapResults(*actions.result, actions.source);
    return frame;
}

}  // namespace

std::shared_ptr<ReplayData> ReplayData::read(const Value& document) {
    std::vector<const Value*> sorted;
    for (const Value& frame : either(document, "replayFrames", KEY_REPLAY_FRAMES).items()) {
        if (frame.isObject())
            sorted.push_back(&frame);
    }
    std::ranges::stable_sort(sorted, {}, [](const Value* frame) { return (*frame)[replay::SEQ].asInt64(); });

    const auto data = std::make_shared<ReplayData>();
    if (!sorted.empty()) {
        const auto init =
            std::ranges::find_if(sorted, [](const Value* frame) { return stateNameOf(*frame) == replay::INIT_FRAME; });
        const Value& start = *(init != sorted.end() ? *init : sorted.front());
        static_cast<BattleData&>(*data) = BattleData::read(start[replay::PAYLOAD]);
    }
    data->isReplay = true;
    data->replayBattleId = document["replayBattleId"].intOr(either(document, KEY_BATTLE_ID, "battleID").asInt());
    data->replayServerTarget = document["replayServerTarget"].asText();
    data->roomName = document[replay::ROOM_NAME].textOr(replay::UNKNOWN_ROOM);
    data->capturedWithErrors = !either(document, "replayErrors", KEY_REPLAY_ERRORS).items().empty();

    for (const Value* const frame : sorted) {
        const BattleState state = battle::parseBattleState(stateNameOf(*frame));
        if (state != BattleState::None)
            data->frames.push_back(readFrame(*frame, state));
        if (state == BattleState::Finished)
            break;
    }
    return data;
}

}  // namespace brannoc

/*
 * Turns stored frames into the data that a battle scene is opened with. A recorder's document
 * enters through read, which hands its frames to play and then adds what the document says about
 * the battle. Bare frames enter at play, which orders them, takes the start data from one and
 * converts the others of known state up to the finish.
 */
#include "client/server/replay/ReplayData.h"

#include <algorithm>
#include <iterator>

#include "battle/model/BattleState.h"
#include "protocol/RecordedBattle.h"
#include "protocol/RecordedStates.h"
#include "protocol/ReplayFormat.h"

namespace brannoc {
namespace {

using battle::BattleState;

double usualSeconds(BattleState state) {
    switch (state) {
        case BattleState::Moving: return 6;
        case BattleState::Aiming: return 2;
        case BattleState::Shooting: return 12;
        case BattleState::Scoring: return 3;
        default: return 1;
    }
}

double secondsOf(BattleState state, int given) {
    if (given <= 0)
        return usualSeconds(state);
    // For shooting, the usual time is a floor: a given 5 becomes 12, and a given 20 stays 20.
    // Other states keep a positive time as given, so aiming with 5 lasts 5.
    return state == BattleState::Shooting ? std::max<double>(given, usualSeconds(state)) : given;
}

ReplayFrame readFrame(const StoredFrame& stored, BattleState state) {
    ReplayFrame frame{stored.turn, 0, BattleStatePayload::read(stored.payload)};
    frame.seconds = secondsOf(state, frame.payload.duration);
    // The state parsed from the frame's name wins over the one in the payload, so the payload
    // agrees with the state that its seconds were chosen for.
    frame.payload.state = state;
    // Old recordings hold a map battle's results as loose keys, which no live battle sends any more.
    if (BattleActions& actions = frame.payload.actions; actions.result)
        std::ranges::move(readLooseKeshMapImpacts(actions.source),
                          std::back_inserter(actions.result->keshMapBattleResults));
    return frame;
}

}  // namespace

std::shared_ptr<ReplayData> ReplayData::read(Value document) {
    RecordedBattle file = readRecordedBattle(std::move(document));
    const std::shared_ptr<ReplayData> data = play(std::move(file.frames));
    data->replayBattleId = file.battleId;
    data->replayServerTarget = std::move(file.serverTarget);
    // This has to follow play, which sets the room to the unknown one.
    data->roomName = std::move(file.roomName);
    data->capturedWithErrors = !file.errors.items().empty();
    return data;
}

std::shared_ptr<ReplayData> ReplayData::play(std::vector<StoredFrame> frames) {
    // The sort is stable, so frames with equal places keep the order they were given in.
    std::ranges::stable_sort(frames, {}, &StoredFrame::seq);
    const auto data = std::make_shared<ReplayData>();
    if (!frames.empty()) {
        // The init frame may stand anywhere. Without one, the frame with the lowest place supplies
        // the start data; with no frames at all, the start data stays at its defaults.
        const auto init = std::ranges::find(frames, std::string_view(replay::INIT_FRAME), &StoredFrame::stateName);
        static_cast<BattleData&>(*data) = BattleData::read((init != frames.end() ? *init : frames.front()).payload);
    }
    // The flag belongs to the base part, which the assignment above replaces whole, so it is set
    // afterwards.
    data->isReplay = true;
    data->roomName = replay::UNKNOWN_ROOM;
    for (const StoredFrame& frame : frames) {
        const BattleState state = battle::parseBattleState(frame.stateName);
        if (state != BattleState::None)
            data->frames.push_back(readFrame(frame, state));
        // The finishing frame itself is kept; the ones after it are dropped.
        if (state == BattleState::Finished)
            break;
    }
    return data;
}

}  // namespace brannoc

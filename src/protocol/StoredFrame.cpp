#include "protocol/StoredFrame.h"

#include "protocol/Battle.h"
#include "protocol/ReplayFormat.h"

namespace brannoc {

Value storedFrameDocument(StoredFrame frame) {
    return Value::object({{replay::SEQ, frame.seq}, {replay::TURN, frame.turn}, {replay::STATE_NAME, frame.stateName}})
        .set(replay::PAYLOAD, std::move(frame.payload));
}

StoredFrame readStoredFrame(Value frame) {
    const Value& name = frame[replay::STATE_NAME].hasValue() ? frame[replay::STATE_NAME] : frame[KEY_BATTLE_STATE_NAME];
    StoredFrame stored{.seq = frame[replay::SEQ].asInt64(), .stateName = name.asText()};
    Value payload;
    if (frame.has(replay::PAYLOAD))
        payload = std::move(frame.edit(replay::PAYLOAD));
    stored.turn = (frame[replay::TURN].hasValue() ? frame : payload)[replay::TURN].optionalInt();
    stored.payload = std::move(payload);
    return stored;
}

}  // namespace brannoc

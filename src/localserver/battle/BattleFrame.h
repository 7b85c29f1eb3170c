#pragma once

// One step of a battle's recording.

#include "localserver/frame/Types.h"
#include "platform/net/TypedObject.h"
#include "protocol/ReplayFormat.h"

namespace brannoc::localserver {

using replay::INIT_FRAME;

struct BattleFrame {
    int turn = 0;
    std::string state;    // INIT_FRAME, or a state's name on the wire
    TypedObject payload;  // the start data, or the state's announcement, as the clients got it
    Millis began = 0;
};

}  // namespace brannoc::localserver

#pragma once

// One step of a battle's recording.

#include "platform/net/TypedObject.h"

namespace brannoc::localserver {

inline constexpr char INIT_FRAME[] = "init";

struct BattleFrame {
    int turn = 0;
    std::string state;    // INIT_FRAME, or a state's name on the wire
    TypedObject payload;  // the start data, or the state's announcement, as the clients got it
};

}  // namespace brannoc::localserver

/*
 * Builds a fresh object on each call, holding the ladder's format and protocol version.
 */
#include "client/server/model/LadderPayload.h"

#include "protocol/Ladder.h"

namespace brannoc {

Value newLadderPayload() {
    return Value::object({{KEY_LADDER_FORMAT, LADDER_FORMAT}, {KEY_LADDER_PROTOCOL_VERSION, LADDER_PROTOCOL_VERSION}});
}

}  // namespace brannoc

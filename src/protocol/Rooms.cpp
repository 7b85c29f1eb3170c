#include "protocol/Rooms.h"

#include "platform/net/TypedObject.h"

namespace brannoc {

TypedObject lobbyUserCountFields(int count) {
    return {{KEY_USER_COUNT, count}};
}

int readLobbyUserCount(const TypedObject& update) {
    return update.getInt(KEY_USER_COUNT);
}

}  // namespace brannoc

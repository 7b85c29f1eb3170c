#include "client/server/model/ChestData.h"

#include "platform/core/Runtime.h"

namespace brannoc {

ChestData& ChestData::instance() {
    return service<ChestData>();
}

void ChestData::setState(int slot, ChestState state, int userChestId) {
    if (!_chests)
        return;
    for (ChestRecord& chest : *_chests) {
        if (chest.slot == slot && chest.state != ChestState::Opened &&
            (userChestId == 0 || chest.userChestId == userChestId))
            chest.state = state;
    }
}

}  // namespace brannoc

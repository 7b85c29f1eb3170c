/*
 * Changes chest states in place, in the same list that PlayerChests::chests() hands out by
 * reference.
 */
#include "client/server/model/ChestData.h"
#include "client/server/model/PlayerChests.h"

#include "platform/core/Runtime.h"

namespace brannoc {

ChestData& ChestData::instance() {
    return service<ChestData>();
}

void ChestData::setState(int slot, ChestState state, int userChestId) {
    if (!_chests)
        return;
    for (ChestRecord& chest : *_chests) {
        // A chest without a user chest id equals no number, so only a call with 0 reaches it.
        if (chest.slot == slot && chest.state != ChestState::Opened &&
            (userChestId == 0 || chest.userChestId == userChestId))
            chest.state = state;
    }
}

const std::optional<std::vector<ChestRecord>>& PlayerChests::chests() {
    return ChestData::instance().chests();
}

}  // namespace brannoc

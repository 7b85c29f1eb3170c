#pragma once

// The player's chests, as the server last listed them. `ChestTraffic` is its one writer: the server's lists, the
// inventory's snapshots, an unlock's answer, a reward, and the end of a countdown that a server without an inventory
// leaves to the client. It stores nothing and raises no events.

#include "protocol/ChestSlots.h"

namespace brannoc {

class ChestData {
public:
    static ChestData& instance();

    /// Nothing until the first list has arrived.
    const std::optional<std::vector<ChestRecord>>& chests() const { return _chests; }
    void setChests(std::vector<ChestRecord> chests) { _chests = std::move(chests); }
    /// Gives the slot's chests this state: all of them, or only the one with this user chest id. An opened chest stays
    /// opened.
    void setState(int slot, ChestState state, int userChestId = 0);
    void setOpen(int slot, int userChestId = 0) { setState(slot, ChestState::Opened, userChestId); }

private:
    std::optional<std::vector<ChestRecord>> _chests;
};

}  // namespace brannoc

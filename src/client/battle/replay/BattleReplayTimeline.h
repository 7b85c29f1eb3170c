#pragma once

/// The battle as it was before each frame of a replay that has been played, within a budget of memory.

#include <map>

#include "battle/controller/BattleCheckpoint.h"
#include "client/battle/view/console/BattleMemoryOverlay.h"

namespace brannoc {

struct ReplayCheckpoint {
    std::size_t byteSize() const;

    battle::BattleCheckpoint world;
    battle::BattleState state = battle::BattleState::None;
    int turn = 0;
    /// Those for the next shooting phase. Nothing when they are the very ones that the world draws from.
    std::optional<battle::SyncedRandoms> randoms = {};
    std::optional<double> hardLimitMs = {};
    std::optional<BattleMemoryOverlay::ReplayState> handMemory = {};
};

class BattleReplayTimeline {
public:
    static constexpr std::size_t MAX_CACHE_BYTES = 12 << 20;

    explicit BattleReplayTimeline(std::size_t budget = MAX_CACHE_BYTES) : _budget(budget) {}

    /// Beyond the budget, those that were used longest ago go. The first frame's always stays.
    void put(int index, ReplayCheckpoint checkpoint);
    /// Null when there is none. Valid until the next `put`.
    const ReplayCheckpoint* getCheckpoint(int index);
    /// The last index up to this one that has a checkpoint, or -1.
    int nearest(int index) const;

private:
    struct Entry {
        ReplayCheckpoint checkpoint;
        std::size_t bytes;
    };

    void touch(int index);
    void erase(int index);

    std::size_t _budget;
    std::size_t _bytes = 0;
    std::map<int, Entry> _checkpoints;
    /// The least recently used comes first.
    std::vector<int> _recent;
};

}  // namespace brannoc

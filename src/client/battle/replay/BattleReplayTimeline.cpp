/*
 * Keeps checkpoints by frame index, with a running total of their bytes and a list ordered by use
 * that decides which to drop.
 */
#include "client/battle/replay/BattleReplayTimeline.h"

namespace brannoc {

std::size_t ReplayCheckpoint::byteSize() const {
    return world.byteSize() + (randoms ? randoms->numbers().size() * sizeof(double) : 0) +
           (handMemory ? handMemory->memories.size() * sizeof(BattleHandMemory) : 0);
}

void BattleReplayTimeline::put(int index, ReplayCheckpoint checkpoint) {
    // Removing an old entry first takes its bytes off the total, so a replaced index is not
    // counted twice.
    erase(index);
    const std::size_t bytes = checkpoint.byteSize();
    _checkpoints.emplace(index, Entry{std::move(checkpoint), bytes});
    _bytes += bytes;
    touch(index);

    // Frame 0 is passed over when it is the oldest. If only 0 and the new checkpoint are left and
    // still exceed the budget, the new one goes.
    while (_bytes > _budget && _recent.size() > 1)
        erase(_recent[_recent.front() == 0 ? 1 : 0]);
}

const ReplayCheckpoint* BattleReplayTimeline::getCheckpoint(int index) {
    const auto found = _checkpoints.find(index);
    if (found == _checkpoints.end())
        return nullptr;
    touch(index);
    return &found->second.checkpoint;
}

int BattleReplayTimeline::nearest(int index) const {
    // With checkpoints at 0, 3 and 7, index 5 finds 7 as the first later one and steps back to 3.
    const auto later = _checkpoints.upper_bound(index);
    return later == _checkpoints.begin() ? -1 : std::prev(later)->first;
}

void BattleReplayTimeline::touch(int index) {
    std::erase(_recent, index);
    _recent.push_back(index);
}

void BattleReplayTimeline::erase(int index) {
    if (const auto removed = _checkpoints.extract(index))
        _bytes -= removed.mapped().bytes;
    std::erase(_recent, index);
}

}  // namespace brannoc

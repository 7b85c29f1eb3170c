#pragma once

/// The battle tab's four chest slots, and the flow from a locked chest to its opening.

#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class ChestCatalog;
class ChestSlot;
struct ChestRecord;
struct ChestReward;
struct ChestSkipResult;
struct ChestUnlockResult;

class ChestSlots final : public LayoutGroup {
public:
    static constexpr double WIDTH = 500;

    /// Hands a claimed chest to the lobby's opening.
    void presentReward(const ChestReward& reward);

private:
    void initialize() override;
    void onDispose() override;

    void onChests(const std::vector<ChestRecord>& chests);
    bool isUnlocking() const;

    void openCatalog(ChestSlot& slot, std::optional<int> secondsLeft);
    void startUnlock(ChestSlot& slot);
    void onUnlockStarted(const ChestUnlockResult& result);
    void onUnlockSkipped(const ChestSkipResult& result);

    std::vector<Ref<ChestSlot>> _slots;
    Weak<ChestCatalog> _catalog;
};

}  // namespace brannoc

#pragma once
/// Opens, one after the other, the chests that were bought and still wait in the shop's slot.

#include "platform/core/Owner.h"

#include <vector>

namespace brannoc {

struct ChestRecord;

class ShopChestRecovery final : private Owner {
public:
    ShopChestRecovery();

    void start();
    void stop();
    void onOpeningComplete();

private:
    enum class Stage { Stopped, Listing, Claiming, Opening };

    void list();
    void onChests(const std::vector<ChestRecord>& chests);

    Stage _stage = Stage::Stopped;
    Timer _timeout;
};

}  // namespace brannoc

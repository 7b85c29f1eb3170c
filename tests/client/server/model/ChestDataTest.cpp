/*
 * Checks how setOpen picks its chest: a slot with a user chest id must match on both, and a slot
 * alone must still reach the chest that carries no id.
 */
#include "client/server/model/ChestData.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc {

struct ChestDataTest : testing::Test, TestRuntime {
    ChestData& chests = ChestData::instance();
};

TEST_F(ChestDataTest, OpeningAChestByItsUserChestIdSparesTheOtherChestsOfItsSlot) {
    const auto chest = [](int slot, std::optional<int> userChestId) {
        ChestRecord record{.slot = slot, .chestId = 4, .state = ChestState::Ready};
        record.userChestId = userChestId;
        return record;
    };
    chests.setChests({chest(5, 31), chest(5, 32), chest(5, std::nullopt), chest(6, 31)});
    chests.setOpen(5, 31);
    std::string states;
    for (const ChestRecord& record : *chests.chests())
        states += record.state == ChestState::Opened ? "O" : "-";
    // One letter per record, in list order: {5, 31} opens, while {6, 31} shares the id but not the
    // slot and stays Ready.
    EXPECT_EQ(states, "O---");
    chests.setOpen(5);
    EXPECT_EQ(chests.chests()->at(2).state, ChestState::Opened);
}

}  // namespace brannoc

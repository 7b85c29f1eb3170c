#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "protocol/InventorySnapshot.h"

#include <gtest/gtest.h>

namespace brannoc {

// An operation's answer is pinned as the server writes it, key by key: it reads back into the same records, which
// write it again unchanged.
TEST(InventorySnapshotTest, AnAnswerIsWrittenAsTheWireHoldsItAndReadsBackWhole) {
    const std::string answer =
        R"({"inventory":{"version":1,"revision":12,"items":[)"
        R"({"id":"master_key","quantity":3,"reserved":1,"available":2},)"
        R"({"id":"wild_rare","quantity":5,"reserved":0,"available":5,"usable":true}],)"
        R"("unlocked":false,"wildUnlockLevel":4,"wildRevision":7},)"
        R"("chests":[{"userChestId":9,"slot":2,"chestId":3,"state":"Unlocking","lane":"crew","queued":true,)"
        R"("finishAtMs":1801000000000,"remainingSeconds":0,"gemCost":14}],)"
        R"("nightShift":{"active":true,"pending":[9,11]},"boostsEnabled":true,"serverTimeMs":1800000000000,)"
        R"("operation":{"action":"master_key","userChestId":9,"reason":"chest_already_ready"},)"
        R"("balances":{"gem":40,"coin":900}})";
    const InventorySnapshot read = readInventorySnapshot(parseJson(answer));
    EXPECT_EQ(toJson(inventorySnapshotDocument(read)), answer);

    ASSERT_TRUE(read.inventory.items && read.chests && read.nightShift && read.operation && read.balances);
    EXPECT_EQ(read.inventory.revision, 12);
    EXPECT_FALSE(read.inventory.unlocked);
    EXPECT_TRUE(read.inventory.items->at(1).usable);
    EXPECT_EQ(read.chests->at(0).state, ChestState::Unlocking);
    EXPECT_TRUE(read.chests->at(0).isCrewChest());
    EXPECT_EQ(read.nightShift->pending, (std::vector<int>{9, 11}));
    EXPECT_EQ(read.operation->itemSpent, "");
    EXPECT_EQ(read.balances->coin, 900);
}

// What a snapshot lacks stays absent, and a count or a revision that is no whole number in range reads as none, for
// the client to refuse.
TEST(InventorySnapshotTest, MissingPartsAndDamagedNumbersReadAsAbsent) {
    const InventorySnapshot bare = readInventorySnapshot(parseJson(R"({"inventory":{"revision":2.5,"items":{}}})"));
    EXPECT_FALSE(bare.inventory.revision || bare.inventory.items || bare.chests || bare.nightShift ||
                 bare.boostsEnabled || bare.serverTimeMs || bare.operation || bare.balances);
    EXPECT_TRUE(bare.inventory.unlocked);

    for (const char* count : {"3.5", "-1", "3000000000", "\"3\""}) {
        const InventorySnapshot read = readInventorySnapshot(
            parseJson(concat(R"({"inventory":{"items":[{"id":"night_shift","quantity":)", count, "}]}}")));
        EXPECT_FALSE(read.inventory.items->at(0).quantity) << count;
    }
}

}  // namespace brannoc

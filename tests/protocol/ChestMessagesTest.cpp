#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"
#include "protocol/ChestCatalog.h"
#include "protocol/ChestSlots.h"
#include "protocol/Chests.h"
#include "protocol/Common.h"
#include "protocol/Inventory.h"
#include "protocol/InventorySnapshot.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerStats.h"
#include "protocol/WildCards.h"

#include <gtest/gtest.h>

namespace brannoc {

// Each request is pinned as the wire holds it, key by key and type by type, since the other end reads those types;
// and it reads back into the same record.
TEST(ChestMessagesTest, EachRequestIsWrittenAsTheWireHoldsItAndReadsBackWhole) {
    const ChestSlotRequest unlock{.slot = 2};
    const ChestSlotRequest claim{.slot = 5, .userChestId = 31};
    const ChestSlotRequest inventoryClaim{.slot = 1, .userChestId = 9, .inventoryVersion = INVENTORY_VERSION};
    EXPECT_EQ(chestSlotRequest(unlock), (TypedObject{{KEY_CHEST_SLOT, 2}}));
    EXPECT_EQ(chestSlotRequest(claim), (TypedObject{{KEY_CHEST_SLOT, 5}, {KEY_USER_CHEST_ID, 31}}));
    EXPECT_EQ(chestSlotRequest(inventoryClaim),
              (TypedObject{{KEY_CHEST_SLOT, 1}, {KEY_INVENTORY_VERSION, 1}, {KEY_USER_CHEST_ID, 9}}));
    for (const ChestSlotRequest& request : {unlock, claim, inventoryClaim})
        EXPECT_EQ(readChestSlotRequest(chestSlotRequest(request)), request);
    EXPECT_EQ(readChestSlotRequest({}).slot, -1) << "a request without a slot names none";

    const InventoryRequest skip{
        .action = InventoryAction::GemSkip, .clientRequestId = "chest_4", .userChestId = 9, .slot = 1, .maxGems = 30};
    EXPECT_EQ(inventoryRequest(skip), (TypedObject{{KEY_INVENTORY_ACTION, std::string("gem_skip")},
                                                   {KEY_INVENTORY_VERSION, 1},
                                                   {KEY_OPERATION_REQUEST_ID, std::string("chest_4")},
                                                   {KEY_USER_CHEST_ID, 9},
                                                   {KEY_CHEST_SLOT, 1},
                                                   {KEY_MAX_GEMS, 30}}));
    EXPECT_EQ(readInventoryRequest(inventoryRequest(skip)), skip);
    const InventoryRequest state{.action = InventoryAction::State};
    EXPECT_EQ(inventoryRequest(state), (TypedObject{{KEY_INVENTORY_ACTION, std::string("state")}}))
        << "a snapshot alone carries its action only";
    EXPECT_EQ(readInventoryRequest(inventoryRequest(state)), state);

    const WildConversionRequest conversion{.clientRequestId = "wild_2", .cartridgeId = "dart", .quantity = 3};
    EXPECT_EQ(wildConversionRequest(conversion), (TypedObject{{KEY_OPERATION_REQUEST_ID, std::string("wild_2")},
                                                              {KEY_CARTRIDGE_ID, std::string("dart")},
                                                              {KEY_WILD_QUANTITY, 3}}));
    EXPECT_EQ(readWildConversionRequest(wildConversionRequest(conversion)), conversion);
}

// A journal's file keeps what it kept before, byte for byte, and what was kept reads back as the request it was, with
// the id that the journal added.
TEST(ChestMessagesTest, AJournalKeepsItsOperationsAsItsFileAlwaysHeldThem) {
    const InventoryRequest skip{.action = InventoryAction::GemSkip, .userChestId = 9, .slot = 1, .maxGems = 30};
    Value stored = storedInventoryOperation(skip);
    EXPECT_EQ(toJson(stored), R"({"action":"gem_skip","inventoryVersion":1,"userChestId":9,"slot":1,"maxGems":30})");
    stored.set(KEY_OPERATION_REQUEST_ID, "chest_4");
    InventoryRequest read = readStoredInventoryOperation(stored);
    EXPECT_EQ(read.clientRequestId, "chest_4");
    read.clientRequestId.clear();
    EXPECT_EQ(read, skip);
    EXPECT_EQ(readStoredInventoryOperation(parseJson(R"({"action":"polish"})")).action, std::nullopt)
        << "an action that this build does not know stays none";

    Value conversion = storedWildConversion({.cartridgeId = "dart", .quantity = 3}, "rare");
    EXPECT_EQ(toJson(conversion), R"({"cartridgeId":"dart","rarity":"rare","quantity":3})");
    conversion.set(KEY_OPERATION_REQUEST_ID, "wild_2");
    EXPECT_EQ(readStoredWildConversion(conversion),
              (WildConversionRequest{.clientRequestId = "wild_2", .cartridgeId = "dart", .quantity = 3}));
}

// The list is pinned the same way, with its times 64-bit and its catalogue as the object of texts that a chest carries;
// what the server's router adds to an answer (its success, and the slot that the request named) is added here by hand.
TEST(ChestMessagesTest, EachAnswerIsWrittenAsTheWireHoldsItAndReadsBackWhole) {
    const ChestCatalogTables coins{.chestType = "chest", .entries = {{.key = "coin", .chance = 1, .amount = 40}}};
    const ChestRecord unlocking{.slot = 0,
                                .arena = 2,
                                .chestId = 3,
                                .state = ChestState::Unlocking,
                                .remainingSeconds = 120,
                                .catalog = std::make_shared<const ChestCatalogTables>(coins),
                                .userChestId = 7,
                                .unlockLane = UnlockLane::Crew,
                                .finishAtMs = 1'800'000'120'000,
                                .queued = false};
    const TypedObject list = chestListDocument({unlocking});
    const TypedObject catalog = TypedObject::fromValue(carriedChestCatalogDocument(coins));
    EXPECT_EQ(list, (TypedObject{{KEY_USER_CHESTS, TypedArray{TypedObject{{KEY_CHEST_SLOT, 0},
                                                                          {KEY_ARENA, 2},
                                                                          {KEY_CHEST_ID, 3},
                                                                          {KEY_CHEST_STATE, "Unlocking"},
                                                                          {KEY_REM_TIME, std::int64_t{120}},
                                                                          {KEY_USER_CHEST_ID, 7},
                                                                          {CHEST_UNLOCK_LANE, "crew"},
                                                                          {CHEST_FINISH_AT_MS, 1'800'000'120'000},
                                                                          {CHEST_QUEUED, false},
                                                                          {KEY_CHEST_CATALOG, catalog}}}}}));
    const std::vector<ChestRecord> read = readChestList(list);
    ASSERT_EQ(read.size(), 1U);
    ASSERT_TRUE(read[0].catalog);
    EXPECT_EQ(*read[0].catalog, coins);
    EXPECT_EQ(chestListDocument(read), list);

    // Another server's chest may come without a catalogue that can be read, or be no object at all: it keeps its place.
    const std::vector<ChestRecord> loose = readChestList(
        {{KEY_USER_CHESTS, TypedArray{TypedObject{{KEY_CHEST_SLOT, 4}, {KEY_CHEST_STATE, "Ready"}}, 12}}});
    ASSERT_EQ(loose.size(), 2U);
    EXPECT_EQ(loose[0].state, ChestState::Ready);
    EXPECT_FALSE(loose[0].catalog || loose[0].userChestId || loose[1].catalog);
    // Each is told as lacking its catalogue, with the keys that its record has.
    const TypedObject looseList{
        {KEY_USER_CHESTS, TypedArray{TypedObject{{KEY_CHEST_SLOT, 4}}, 12, list.getArray(KEY_USER_CHESTS)[0]}}};
    const std::vector<ChestListGap> gaps = chestListGaps(looseList, readChestList(looseList));
    ASSERT_EQ(gaps.size(), 2U);
    EXPECT_EQ(gaps[0].missing, StringArray{KEY_CHEST_CATALOG});
    ASSERT_TRUE(gaps[0].record);
    EXPECT_EQ(gaps[0].record->keys(), StringArray{KEY_CHEST_SLOT});
    EXPECT_EQ(gaps[1].record, nullptr);
    EXPECT_TRUE(chestListGaps(list, read).empty());

    TypedObject skip = chestSkipDocument({.gem = 25});
    EXPECT_EQ(skip, (TypedObject{{KEY_GEM, 25}}));
    skip.put(KEY_SUCCESS, true).put(KEY_CHEST_SLOT, 2);
    EXPECT_EQ(readChestSkip(skip), (ChestSkipResult{{.success = true, .slot = 2}, "", 25}));
    EXPECT_EQ(readChestUnlock(skip), (ChestUnlockResult{.success = true, .slot = 2}));

    const ChestReward reward{.reward = {{"coin", 150}, {"dart", 4}},
                             .slot = 4,
                             .id = 100,
                             .userChestId = 12,
                             .conversions = {{"hydra", 2, 60}}};
    TypedObject opened = chestRewardDocument(reward);
    EXPECT_EQ(opened,
              (TypedObject{{KEY_CHEST_ID, 100},
                           {KEY_USER_CHEST_ID, 12},
                           {KEY_CHEST_REWARD, R"({"coin":150,"dart":4})"},
                           {KEY_CHEST_CONVERSIONS, R"([{"cartridgeId":"hydra","cardAmount":2,"coinAmount":60}])"}}));
    opened.put(KEY_SUCCESS, true).put(KEY_CHEST_SLOT, 4);
    EXPECT_EQ(readChestReward(opened), reward);
}

// The inventory's snapshot travels as a JSON text under its key, which the answer to an operation and the answer to a
// conversion carry beside what the router adds: the request's id, the success and the reason of a failure. A reason
// that is no text names none, for the client to take the failure as one that may be sent again.
TEST(ChestMessagesTest, TheInventoryAndConversionAnswersReadWhatTheServerAndItsRouterWrite) {
    const InventorySnapshot snapshot{
        .inventory = {.format = INVENTORY_VERSION, .revision = 4, .items = {{}}},
        .serverTimeMs = 1'800'000'000'000,
        .operation = InventoryOperationDone{.action = InventoryAction::MasterKey, .userChestId = 9}};
    TypedObject operated = carriedInventoryDocument(snapshot);
    EXPECT_EQ(operated.keys(), StringArray{INVENTORY_DATA});
    EXPECT_EQ(operated.getString(INVENTORY_DATA), R"({"inventory":{"version":1,"revision":4,"items":[],)"
                                                  R"("unlocked":true,"wildUnlockLevel":0},)"
                                                  R"("serverTimeMs":1800000000000,)"
                                                  R"("operation":{"action":"master_key","userChestId":9}})");
    const CarriedInventory carried = readCarriedInventory(operated);
    EXPECT_TRUE(carried.fromInventory);
    ASSERT_TRUE(carried.snapshot);
    EXPECT_EQ(carried.snapshot->serverTimeMs, snapshot.serverTimeMs);
    EXPECT_FALSE(carried.holdings);

    operated.put(KEY_SUCCESS, true).put(KEY_OPERATION_REQUEST_ID, "chest_4");
    EXPECT_EQ(readInventoryAnswer(operated),
              (InventoryAnswer{.clientRequestId = "chest_4", .success = true, .operation = *snapshot.operation}));

    // Another server may send the holdings alone, or the snapshot's key with nothing that reads as one.
    const CarriedInventory holdings = readCarriedInventory(
        {{KEY_PLAYER_INVENTORY, R"({"version":1,"revision":2,"items":[]})"}, {INVENTORY_DATA, "{}"}});
    EXPECT_TRUE(holdings.fromInventory && holdings.holdings && !holdings.snapshot);
    EXPECT_EQ(holdings.holdings->revision, 2);
    EXPECT_FALSE(readCarriedInventory({}).fromInventory);

    const WildConversionDone done{.quantity = 3, .level = 2, .cardsBefore = 5};
    TypedObject converted = wildConversionAnswerDocument(done);
    EXPECT_EQ(converted, (TypedObject{{WILD_CONVERSION, R"({"quantity":3,"level":2,"cardsBefore":5})"}}));
    converted.put(KEY_SUCCESS, true).put(KEY_OPERATION_REQUEST_ID, "wild_2");
    EXPECT_EQ(readWildConversionAnswer(converted),
              (WildConversionAnswer{.clientRequestId = "wild_2", .success = true, .conversion = done}));

    const struct {
        TypedValue reason;
        std::optional<std::string> named;
    } refusals[] = {{"wild_state_changed", "wild_state_changed"}, {7, std::nullopt}, {TypedValue(), std::nullopt}};
    for (const auto& [reason, named] : refusals) {
        const TypedObject refusal{{KEY_SUCCESS, false}, {KEY_REASON_CODE, reason}};
        EXPECT_EQ(readWildConversionAnswer(refusal).reasonCode, named);
        EXPECT_EQ(readInventoryAnswer(refusal).reasonCode, named);
    }
}

}  // namespace brannoc

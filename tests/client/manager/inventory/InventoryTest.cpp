/*
 * Checks the inventory, chests, wild cards and their rules from the client's side. The fixture
 * tests feed server answers through the hub, then look at manager state, announced events and the
 * requests sent in return. Revisions run through most of them: the fixture starts at revision 5,
 * so 4 is stale and 6 is news. The remaining tests call the rule functions and the reward reader
 * directly, with no server exchange.
 */
#include "client/manager/inventory/ChestBoostRules.h"
#include "client/manager/inventory/ChestRewardRules.h"
#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/manager/inventory/WildCartridgeManager.h"
#include "client/manager/inventory/WildCartridgeRules.h"
#include "client/server/HubFixture.h"
#include "client/server/model/PlayerStats.h"
#include "client/server/model/RewardItem.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "protocol/AnswerKeys.h"
#include "protocol/ChestCatalog.h"
#include "protocol/ChestSlots.h"
#include "protocol/Chests.h"
#include "protocol/Inventory.h"
#include "protocol/InventorySnapshot.h"
#include "protocol/Player.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerStats.h"

namespace brannoc {
namespace {

// Builds a full, valid snapshot whose inventory and wild revisions are both `revision`. Each item
// has 3 held and 1 reserved, which leaves 2 available, and the one chest is number 7 in slot 2 at
// a cost of 9 gems. Tests damage or extend a copy, so these numbers have to agree with each other.
Value snapshot(int revision) {
    Value items = Value::array();
    for (const char* id :
         {"extra_crew", "night_shift", "master_key", "wild_common", "wild_rare", "wild_epic", "wild_legendary"})
        items.push(Value::object({{"id", id}, {"quantity", 3}, {"reserved", 1}, {"available", 2}, {"usable", true}}));
    Value result = parseJson(R"({"inventory": {"version": 1, "wildUnlockLevel": 1}, "boostsEnabled": true, "chests": [
        {"userChestId": 7, "slot": 2, "chestId": 3, "state": "Received", "finishAtMs": 0, "gemCost": 9}]})");
    result.edit("inventory").set("revision", revision).set("wildRevision", revision).set("items", items);
    return result;
}

class InventoryTest : public HubFixture {
protected:
    // Each test starts with revision 5 already received, so balances and the chest are known
    // before its first line runs.
    InventoryTest() { sendChestList(5); }

    static PlayerInventoryManager& inventory() { return PlayerInventoryManager::instance(); }
    void sendChestList(int revision) { respond(CMD_SET_USER_CHESTS, {{"data", toJson(snapshot(revision))}}); }
};

TEST_F(InventoryTest, StaleAndMalformedSnapshotsChangeNothing) {
    const auto& lists = collect(UPDATE_USER_CHESTS);
    sendChestList(4);
    EXPECT_TRUE(lists.empty());

    // Each pair spoils the first item, `extra_crew`, in one way: an id that another item already
    // has, an unknown id, a fraction, a negative number, and an available count of 3 where 3 held
    // less 1 reserved gives 2. A new copy is damaged each time, so one fault cannot hide another.
    for (const auto& [field, value] : std::initializer_list<std::pair<const char*, Value>>{
             {"id", "night_shift"}, {"id", "crowbar"}, {"quantity", 3.5}, {"reserved", -1}, {"available", 3}}) {
        Value damaged = snapshot(9);
        damaged.edit("inventory").edit("items").editItems()[0].set(field, value);
        EXPECT_THROW(inventory().receive(readInventorySnapshot(damaged)), InvalidInventory) << field;
    }
    // An item missing from the list also makes the snapshot invalid. Coming through the hub, it is
    // dropped without an exception reaching the test, and the held revision stays 5 although the
    // snapshot says 9.
    Value incomplete = snapshot(9);
    incomplete.edit("inventory").edit("items").editItems().pop_back();
    respond(CMD_PLAYER_INVENTORY_CHANGED, {{"data", toJson(incomplete)}});
    EXPECT_EQ(inventory().state()->revision, 5);

    respond(CMD_PLAYER_INVENTORY_CHANGED, {{"data", toJson(snapshot(6))}});
    respond(CMD_PLAYER_INVENTORY_CHANGED, {{"data", toJson(snapshot(7))}});
    EXPECT_EQ(lists.size(), 1u) << "only a changed list is announced";
    // The wild balance is the quantity held, 3, and not the 2 available.
    EXPECT_EQ(WildCartridgeManager::instance().balance(battle::Rarity::Epic), 3);
}

// A snapshot's gems and coins are the player's before they are heard, and leave the XP as it was.
TEST_F(InventoryTest, ASnapshotsBalancesAreThePlayers) {
    // The starting values differ from the snapshot's, so a balance that was not applied would
    // show. The XP of 700 has no counterpart in the snapshot and must survive it.
    UserData::instance().applyBalances({.gem = 1, .coin = 2, .xp = 700});
    const auto& heard = collect(UPDATE_USER_BALANCES);
    Value withBalances = snapshot(6);
    withBalances.set(SNAPSHOT_BALANCES, Value::object({{BALANCE_GEM, 40}, {BALANCE_COIN, 900}}));
    respond(CMD_PLAYER_INVENTORY_CHANGED, {{"data", toJson(withBalances)}});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].gem, 40);
    EXPECT_EQ(heard[0].coin, 900);
    EXPECT_EQ(heard[0].previousXP, 700);
    const UserData& user = UserData::instance();
    EXPECT_EQ(std::tuple(user.gem(), user.coin(), user.xp()), std::tuple(40, 900, 700));
}

// A snapshot that comes before the session's first report of the player leaves that report no XP gained, so no level
// is gained either.
TEST_F(InventoryTest, ASnapshotBeforeTheFirstReportLeavesItNoXpGained) {
    const auto& reports = collect(UPDATE_USER_STATS);
    Value withBalances = snapshot(6);
    withBalances.set(SNAPSHOT_BALANCES, Value::object({{BALANCE_GEM, 40}, {BALANCE_COIN, 900}}));
    respond(CMD_PLAYER_INVENTORY_CHANGED, {{"data", toJson(withBalances)}});
    // The earlier snapshot brought balances but no XP. The first report must therefore give its
    // own 5000 as the previous XP; a previous value of 0 would look like a gain of 5000.
    respond(CMD_SET_USER_STATS, {{KEY_XP, 5000}, {KEY_GEM, 40}});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].previousXP, 5000);
}

TEST_F(InventoryTest, AnOperationIsRepeatedUnchangedUntilAnAnswerSettlesIt) {
    // `watcher` is not local to this test body, so its listener shares ownership of the vector
    // instead of holding a reference to a local.
    const auto results = std::make_shared<std::vector<std::string>>();
    watcher.listen(inventory(), INVENTORY_RESULT,
                   [results](const InventoryResult& each) { results->push_back(each.reason); });
    // The second call is refused because the first is still pending, so one request goes out. Its
    // `maxGems` of 9 is the gem cost of the chest in slot 2.
    PlayerInventoryManager::instance().requestChestUnlockSkip(2);
    PlayerInventoryManager::instance().requestChestUnlock(2);
    const std::vector<TypedObject> sent = takeRequests(REQ_PLAYER_INVENTORY);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].getInt("maxGems"), 9);
    const std::string id = sent[0].getString("clientRequestId");

    // A failure without a reason code does not settle the operation. The next chest list sends it
    // again, equal in every field including `clientRequestId`, so that both sends carry the same
    // identity.
    respond(CMD_PLAYER_INVENTORY, {{"clientRequestId", id}, {KEY_SUCCESS, false}});
    sendChestList(5);
    EXPECT_EQ(takeRequests(REQ_PLAYER_INVENTORY), sent);

    // A pending operation belongs to the account that made it. Another user sees none, and when
    // the first user returns, the next chest list sends the same request once more.
    UserData::instance().enter({.userID = USER_ID + 1, .username = "Bob", .playerTag = "#B"});
    EXPECT_FALSE(inventory().pending());
    UserData::instance().enter({.userID = USER_ID, .username = "Ann", .playerTag = "#A"});
    sendChestList(5);
    EXPECT_EQ(takeRequests(REQ_PLAYER_INVENTORY), sent);

    advance(15'100);
    EXPECT_TRUE(inventory().canRetry());
    // An answer with another id settles nothing. The one with the matching id and a reason code
    // ends the operation, which is why `not_enough_gems` comes last in the results.
    respond(CMD_PLAYER_INVENTORY, {{"clientRequestId", "chest_other"}, {KEY_SUCCESS, true}});
    respond(CMD_PLAYER_INVENTORY, {{"clientRequestId", id}, {KEY_REASON_CODE, "not_enough_gems"}});
    EXPECT_FALSE(inventory().pending());
    EXPECT_EQ(*results,
              (std::vector<std::string>{"inventory_temporary_failure", "inventory_result_unknown", "not_enough_gems"}));
}

TEST_F(InventoryTest, AChestIsClaimedAndPresentedOnce) {
    const auto& rewards = collect(RECEIVED_CHEST_REWARD);
    // The repeat for slot 2 is swallowed while the first claim is out, and slot 3 holds no chest,
    // so three calls give one request.
    for (const int slot : {2, 2, 3})
        PlayerInventoryManager::instance().requestChestReward(slot);
    EXPECT_EQ(takeRequests(REQ_CHEST_REWARD).size(), 1u);
    // The second answer for chest 7 is a duplicate and is not presented. An id of 0 names no chest
    // to compare, so both of those are: 1 + 2 = 3.
    for (const int userChestId : {7, 7, 0, 0})
        respond(CMD_CHEST_REWARD, {{KEY_CHEST_SLOT, 2}, {"userChestId", userChestId}, {KEY_CHEST_REWARD, "{}"}});
    EXPECT_EQ(rewards.size(), 3u);
}

// A chest reward's card list is the player's by the time that the reward is heard, unless its wild cards are older
// than those held.
TEST_F(InventoryTest, AChestRewardsCardListIsThePlayersUnlessItIsStale) {
    const auto levels = std::make_shared<std::vector<int>>();
    watcher.listen(hub, RECEIVED_CHEST_REWARD,
                   [levels] { levels->push_back(UserData::instance().getCartridgeLevel("shell")); });
    // Revision 6 is newer than the held 5, so level 4 is taken. The second answer's revision 5 is
    // then older than 6, so its level 9 is ignored, yet its reward is still heard: two entries,
    // both 4.
    for (const auto& [level, revision] : {std::pair(4, 6), std::pair(9, 5)})
        respond(CMD_CHEST_REWARD,
                {{KEY_CHEST_SLOT, 2},
                 {KEY_CHEST_REWARD, "{}"},
                 {KEY_USER_CARTRIDGES, concat(R"([{"key_cartridge_id":"shell","key_level":)", level, "}]")},
                 {KEY_WILD_CARTRIDGES, R"({"common": 1, "rare": 1, "epic": 1, "legendary": 1})"},
                 {KEY_WILD_CARTRIDGES_REVISION, revision}});
    EXPECT_EQ(*levels, (std::vector<int>{4, 4}));
}

TEST_F(InventoryTest, WildCardsConvertOnlyWithKnownBalancesAndTheRightAmount) {
    WildCartridgeManager& wild = WildCartridgeManager::instance();
    const TypedObject cards{{KEY_SUCCESS, true},
                            {KEY_USER_CARTRIDGES, R"([{"key_cartridge_id":"shell","key_level":1}])"}};
    // This card list brings no wild balances, and the manager does not count as ready until the
    // next snapshot supplies them.
    respond(CMD_UPDATE_USER_CARTRIDGES, cards);
    EXPECT_FALSE(wild.ready());

    sendChestList(5);
    // Only 3 common cards are held, so an amount of 99 does not fit. The conversion is refused on
    // the client with a reason, and no request is sent.
    wild.convert("shell", battle::Rarity::Common, 99);
    EXPECT_EQ(wild.reason(), "wild_state_changed");
    EXPECT_TRUE(takeRequests(REQ_WILD_CARTRIDGE_CONVERT).empty());

    const auto& updates = collect(UPDATE_USER_CARTRIDGES);
    // Wild revision 4 is behind the held 5, which makes the whole card list stale, so no update is
    // announced.
    respond(CMD_UPDATE_USER_CARTRIDGES,
            TypedObject(cards).merge({{KEY_WILD_CARTRIDGES, "{}"}, {KEY_WILD_CARTRIDGES_REVISION, 4}}));
    EXPECT_TRUE(updates.empty()) << "a list with older balances is stale";
}

TEST_F(InventoryTest, AConversionWhoseAnswerCannotBeReadWaitsToBeSentAgain) {
    WildCartridgeManager& wild = WildCartridgeManager::instance();
    respond(CMD_UPDATE_USER_CARTRIDGES,
            {{KEY_SUCCESS, true}, {KEY_USER_CARTRIDGES, R"([{"key_cartridge_id":"shell","key_level":1}])"}});
    sendChestList(5);
    const battle::Rarity common = battle::Rarity::Common;
    // The amount comes from the rules themselves, because a wrong one would be refused before any
    // request was sent.
    wild.convert("shell", common,
                 WildCartridgeRules::conversionAmount(3, WildCartridgeRules::requiredCards(common, 1), 0));
    const std::vector<TypedObject> sent = takeRequests(REQ_WILD_CARTRIDGE_CONVERT);
    ASSERT_EQ(sent.size(), 1u);

    const auto& updates = collect(UPDATE_USER_CARTRIDGES);
    // The answer claims success under the right id, but a balance of -1 makes it unreadable.
    // Nothing from it is applied: the balance stays 3 and no card update is heard.
    respond(CMD_WILD_CARTRIDGE_CONVERT,
            {{"clientRequestId", sent[0].getString("clientRequestId")},
             {KEY_SUCCESS, true},
             {KEY_WILD_CARTRIDGES, R"({"common": -1, "rare": 0, "epic": 0, "legendary": 0})"},
             {KEY_WILD_CARTRIDGES_REVISION, 6}});
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(wild.balance(common), 3);
    // The request is no longer in flight but is still pending, since its outcome is unknown.
    // `retry` must repeat it with the same id rather than start a second conversion.
    EXPECT_FALSE(wild.inFlight());
    ASSERT_TRUE(wild.pending());
    EXPECT_EQ(wild.reason(), "wild_result_unknown");
    wild.retry();
    EXPECT_EQ(takeRequests(REQ_WILD_CARTRIDGE_CONVERT), sent);
}

TEST_F(InventoryTest, ACardListThatFailsToReadTakesNoneOfItsWildCards) {
    // The wild balances here are readable and newer, but they come with a card list that is broken
    // JSON. The two are taken together or not at all, so the balance stays 3 and not 9.
    respond(CMD_UPDATE_USER_CARTRIDGES,
            {{KEY_SUCCESS, true},
             {KEY_USER_CARTRIDGES, "[{"},
             {KEY_WILD_CARTRIDGES, R"({"common": 9, "rare": 9, "epic": 9, "legendary": 9})"},
             {KEY_WILD_CARTRIDGES_REVISION, 6}});
    EXPECT_EQ(WildCartridgeManager::instance().balance(battle::Rarity::Epic), 3);
    EXPECT_TRUE(WildCartridgeManager::instance().ready());
}

TEST(ChestBoostRulesTest, NamesTheFirstThingInTheWay) {
    // One `master_key` is held and that one is reserved: 1 - 1 = 0 are left to use.
    InventoryState state{.items = {{"extra_crew", 1, 0}, {"night_shift", 1, 0}, {"master_key", 1, 1}},
                         .boostsEnabled = true};
    state.chests = {{.userChestId = 1, .chestId = 2, .state = ChestState::Received, .remainingSeconds = 60},
                    {.userChestId = 2, .chestId = 1, .state = ChestState::Received, .remainingSeconds = 60}};
    // The state is captured by reference, so the chests added further down are seen by later
    // calls.
    const auto reason = [&](const char* boost, int chest) { return ChestBoostRules::reason(&state, boost, chest); };
    EXPECT_EQ(reason("master_key", 1), "inventory_insufficient_items");
    // With no chest unlocking there is nothing to queue behind, and the normal lane is free, so
    // neither boost is needed yet. Chest 2 differs from chest 1 only in its `chestId`, which makes
    // it ineligible, and chest 3 does not exist so far.
    EXPECT_EQ(reason("night_shift", 0), "night_shift_nothing_to_queue");
    EXPECT_EQ(reason("extra_crew", 1), "normal_start_is_free");
    EXPECT_EQ(reason("extra_crew", 2), "chest_boost_target_ineligible");
    EXPECT_EQ(reason("extra_crew", 3), "chest_target_changed");

    state.chests.push_back(
        {.userChestId = 3, .chestId = 2, .state = ChestState::Unlocking, .lane = UnlockLane::Normal});
    // Chest 3 now occupies the normal lane, which clears the way for both boosts. It cannot be a
    // target itself, as it is already unlocking.
    EXPECT_EQ(reason("night_shift", 0), "");
    EXPECT_EQ(reason("extra_crew", 1), "");
    EXPECT_EQ(reason("extra_crew", 3), "chest_already_unlocking");
    state.chests.push_back({.userChestId = 4, .chestId = 2, .state = ChestState::Unlocking, .lane = UnlockLane::Crew});
    EXPECT_EQ(reason("extra_crew", 1), "extra_crew_already_active");
}

TEST_F(InventoryTest, ACatalogueReadsAsRangesAndPercentages) {
    using namespace ChestRewardRules;
    const ChestCatalogTables catalog =
        readChestCatalog(parseJson(R"({"chances": {"a": 1, "b": 0.5, "c": 0.1, "never": 0, "half": 1},
        "amounts": {"a": 5, "b": 1, "c": 9, "never": 1, "half": 1}, "tolerances": {"a": 2, "b": 3, "c": 9, "never": 0},
        "ranges": {"c": {"min": 2, "max": 2}}})"));
    // A tolerance spreads the amount both ways: 5 with 2 gives 3 to 7, and 1 with 3 gives 0 to 4,
    // as the lower end stops at 0. A lucky chest starts at the amount itself, so 5 to 7 and 1 to
    // 4. An explicit range wins over the tolerance, so `c` reads 2. `never` and `half` get no row:
    // the first has chance 0, the second neither tolerance nor range.
    for (const auto& [lucky, expected] : {std::pair(false, "3 ~ 7;0 ~ 4;2;"), std::pair(true, "5 ~ 7;1 ~ 4;2;")}) {
        std::string texts;
        for (const RewardRow& row : rows(catalog, lucky))
            texts += quantityText(row) + ";";
        EXPECT_EQ(texts, expected);
    }
    // 1e-6 is 0.0001%, the smallest figure written out; 1e-7 falls below it and is shown as less
    // than that.
    for (const auto& [chance, text] : {std::pair(1.0, "100%"), {0.125, "12.5%"}, {1e-6, "0.0001%"}, {1e-7, "<0.0001%"}})
        EXPECT_EQ(chanceText(chance), text);
}

TEST(RewardItemTest, AnythingOutOfRangeIsInvalid) {
    const std::string coin = R"({"type": "coin", "amount": 5})";
    // Builds a choice of two options. The first is `a` with a coin; the second takes the given id
    // and item, so a caller can repeat the id or nest another choice.
    const auto choice = [&](const char* id, const std::string& item) {
        return concat(R"({"type": "choice", "options": [{"id": "a", "items": [)", coin, R"(]}, {"id": ")", id,
                      R"(", "items": [)", item, "]}]}");
    };
    // Amounts must be whole and item ids known. Chest 101 takes a tier while 102 must have none,
    // and a tier of null is not the same as leaving it out. A choice needs a list of options with
    // distinct text ids, and may not contain another choice.
    for (const auto& [json, valid] : std::initializer_list<std::pair<std::string, bool>>{
             {R"({"type": "coin", "amount": 1.5})", false},
             {R"({"type": "wild", "rarity": "epic", "amount": 1})", true},
             {R"({"type": "boost", "itemId": "crowbar", "amount": 1})", false},
             {R"({"type": "chest", "chestId": 101, "rewardTier": 6})", true},
             {R"({"type": "chest", "chestId": 102, "rewardTier": 1})", false},
             {R"({"type": "chest", "chestId": 102})", true},
             {R"({"type": "chest", "chestId": 101, "rewardTier": null})", false},
             {R"({"type": "choice", "options": {"a": [], "b": []}})", false},
             {concat(R"({"type": "choice", "options": [{"id": 1, "items": [)", coin, R"(]}, {"id": "b", "items": [)",
                     coin, "]}]}"),
              false},
             {choice("b", coin), true},
             {choice("a", coin), false},
             {choice("b", choice("c", coin)), false}})
        EXPECT_EQ(RewardItem::read(parseJson(json)).isValid(), valid) << json;
}

}  // namespace
}  // namespace brannoc

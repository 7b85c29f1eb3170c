/*
 * Drives the shared BattlePassManager by taking the requests it sends and answering them by hand,
 * then checks what it shows and what it stores. An exchange runs in order: enterMenu asks for the
 * state, the state's answer supplies the parts to claim, and a claim stays under way until its own
 * answer comes. The claim, the receipts not yet acknowledged and the rewards already seen live in
 * a named store under the account's scope, which some tests read or fill directly.
 */
#include "client/manager/pass/BattlePassManager.h"

#include "client/manager/inventory/WildCartridgeManager.h"
#include "client/server/HubFixture.h"
#include "client/server/hub/AccountScope.h"
#include "platform/core/Json.h"
#include "platform/core/NamedStore.h"
#include "platform/core/Text.h"
#include "protocol/AnswerKeys.h"
#include "protocol/BattlePass.h"
#include "protocol/RewardAmount.h"

namespace brannoc {
namespace {

// A consistent state: 100 xp reach tier 1, and reward 7 is that tier's free part. Tests vary it by
// replacing exact text such as "earnedTier": 1 or "id": 7, so its spelling and spacing must stay
// in step with them.
constexpr char STATE[] =
    R"({"available": true, "enabled": true, "serverTime": 5, "seasonId": 2, "startsAt": 1, "endsAt": 9000000000000,
  "archive": [], "configRevision": 1, "minimumLevel": 1, "premium": false, "eligible": true, "xp": 100,
  "totalXp": 100, "earnedTier": 1, "missions": [], "intro": {"target": 1, "progress": 1, "xp": 9, "completed": true},
  "road": [{"tier": 1, "xp": 100, "free": [{"type": "coin", "amount": 5}], "premium": [{"type": "gem", "amount": 1}]}],
  "unclaimedRewards": [{"id": 7, "season_id": 2, "tier": 1, "track": "free", "part_index": 0, "locked": false,
    "reward": {"type": "coin", "amount": 5}}]})";

class BattlePassManagerTest : public HubFixture {
protected:
    BattlePassManager& pass = BattlePassManager::instance();

    /// The one pass request sent since the last call, which must be of this action.
    TypedObject asked(std::string_view action) {
        const std::vector<TypedObject> requests = takeRequests(REQ_BATTLE_PASS);
        EXPECT_EQ(requests.size(), 1u);
        // EXPECT does not stop the helper, so an empty list has to yield an empty object instead
        // of an index out of range.
        const TypedObject request = requests.empty() ? TypedObject() : requests[0];
        EXPECT_EQ(request.getString("action"), action);
        return request;
    }

    // Echoes the action and token of the given request, so an answer must be built from the
    // request it replies to. The data travels as JSON text within the message, not as a nested
    // object.
    void answer(const TypedObject& request, std::string_view data) {
        respond(CMD_BATTLE_PASS, {{"action", request.getString("action")},
                                  {"token", request.getString("token")},
                                  {KEY_SUCCESS, true},
                                  {"data", data}});
    }
};

TEST_F(BattlePassManagerTest, AStateThatBreaksTheRulesLosesNoClaim) {
    pass.enterMenu();
    answer(asked(wireName(PassAction::State)), STATE);
    ASSERT_TRUE(pass.claim(*pass.part({1, PassTrack::Free})));
    const TypedObject claim = asked(wireName(PassAction::Claim));

    // The claim's answer never comes; the next state contradicts itself.
    pass.enterMenu();
    // Reward 7 of tier 1 is still listed as unclaimed while no tier is earned, and the whole state
    // is refused.
    answer(asked(wireName(PassAction::State)), replaceFirst(STATE, R"("earnedTier": 1)", R"("earnedTier": 0)"));
    EXPECT_EQ(pass.reason(), "battle_pass_unavailable");
    EXPECT_FALSE(pass.state());
    // Refusing the state does not drop the claim held for reward 7.
    EXPECT_TRUE(pass.busy());
    EXPECT_FALSE(pass.presentation());

    pass.enterMenu();
    answer(asked(wireName(PassAction::State)), STATE);
    // There is no second call to claim: a good state alone sends the held claim again, and asked
    // checks that just one goes out.
    const TypedObject again = asked(wireName(PassAction::Claim));
    EXPECT_EQ(again.getLong("rewardId"), 7);
    answer(again, R"({"rewardId": 7, "replayed": true, "granted": {"coin": 5}, "wildConversionUnlockLevel": 3,
        "wildConversionEnabled": false})");
    EXPECT_FALSE(pass.busy());
    ASSERT_TRUE(pass.presentation());
    EXPECT_EQ(pass.presentation()->granted, (std::vector<RewardAmount>{{"coin", 5}}));
    EXPECT_EQ(pass.reason(), "");
}

TEST_F(BattlePassManagerTest, AClaimsReceiptGivesTheWildCardsThatItCarries) {
    // Only read here: its balances arrive through the pass manager, out of the claim's answer.
    const WildCartridgeManager& wild = WildCartridgeManager::instance();
    pass.enterMenu();
    answer(asked(wireName(PassAction::State)), STATE);
    ASSERT_TRUE(pass.claim(*pass.part({1, PassTrack::Free})));
    answer(asked(wireName(PassAction::Claim)),
           R"({"rewardId": 7, "replayed": false, "granted": {"wild_rare": 2}, "wildRevision": 4,
        "wildCartridges": {"common": 1, "rare": 2, "epic": 0, "legendary": 0}, "wildConversionUnlockLevel": 3,
        "wildConversionEnabled": true})");
    EXPECT_EQ(pass.reason(), "");
    EXPECT_TRUE(wild.ready());
    EXPECT_EQ(wild.balance(battle::Rarity::Rare), 2);
    EXPECT_EQ(wild.unlockLevel(), 3);
}

// The record is written as it always has been, so that a game of either version reads what the other left.
TEST_F(BattlePassManagerTest, TheStoredRecordKeepsItsLayoutThroughAClaim) {
    const NamedStore& store = NamedStore::open("bq_battle_pass");
    const auto stored = [&] { return toJson(store.data()[accountScope()]); };
    pass.enterMenu();
    answer(asked(wireName(PassAction::State)), STATE);
    ASSERT_TRUE(pass.claim(*pass.part({1, PassTrack::Free})));
    // The intent is stored before any answer comes, with its season and reward, so an unanswered
    // claim can be taken up again.
    EXPECT_EQ(stored(), R"({"presentations":[],"seen":{},)"
                        R"("intent":{"rewardId":7,"optionId":"","seasonId":2,"reward":{"type":"coin","amount":5}}})");
    answer(asked(wireName(PassAction::Claim)), R"({"rewardId": 7, "replayed": false, "granted": {"coin": 5},
        "wildConversionUnlockLevel": 3, "wildConversionEnabled": false})");
    // The answer turns the intent into a receipt in one go. Tier and chest are 0 because this
    // answer names neither.
    EXPECT_EQ(stored(),
              R"({"presentations":[{"rewardId":7,"granted":{"coin":5},"rewardTier":0,"chestId":0}],"seen":{}})");
    pass.acknowledgePresentation(7);
    // Acknowledging moves the id from the receipts to the seen rewards, where it becomes a text
    // key.
    EXPECT_EQ(stored(), R"({"presentations":[],"seen":{"7":true}})");
}

TEST_F(BattlePassManagerTest, AnOlderRecordIsMadeWholeWhenTheAccountIsBound) {
    NamedStore& store = NamedStore::open("bq_battle_pass");
    store.data().set(accountScope(), parseJson(R"({"bulk": [7, 8], "bulkSeason": 2, "seen": {"3": true}})"));
    pass.bindAccount();
    // Taken after bindAccount, so that it refers to the record as the binding left it.
    const Value& record = store.data()[accountScope()];
    EXPECT_FALSE(record.has("bulk"));
    EXPECT_FALSE(record.has("bulkSeason"));
    EXPECT_EQ(record["presentations"], Value::array());
    EXPECT_TRUE(record["seen"]["3"].isTrue());
    // The old bulk ids 7 and 8 are dropped, not turned into receipts.
    EXPECT_FALSE(pass.presentation());
}

// A record left by an earlier game, its members in another order, with a receipt to show and a claim under way.
TEST_F(BattlePassManagerTest, AnOlderRecordReadsWithItsReceiptAndItsClaim) {
    NamedStore::open("bq_battle_pass")
        .data()
        .set(accountScope(), parseJson(R"({"seen": {"3": true}, "intent": {"rewardId": 7, "optionId": "",
            "seasonId": 2, "reward": {"type": "coin", "amount": 5}}, "presentations": [{"rewardId": 4,
            "granted": {"gem": 2}, "rewardTier": 1, "chestId": 9}]})"));
    pass.enterMenu();
    // No answer has come yet: the claim and the receipt are both read from the stored record.
    EXPECT_TRUE(pass.busy());
    EXPECT_TRUE(pass.isQueued(4));
    ASSERT_TRUE(pass.presentation());
    EXPECT_EQ(pass.presentation()->granted, (std::vector<RewardAmount>{{"gem", 2}}));
    EXPECT_EQ(pass.presentation()->chestId, 9);
    EXPECT_EQ(pass.presentation()->rewardTier, 1);

    // The state leaves out what was seen, and the claim that it held is sent again.
    answer(asked(wireName(PassAction::State)), replaceFirst(STATE, R"("id": 7)", R"("id": 3)"));
    EXPECT_FALSE(pass.part({1, PassTrack::Free}));
    // The state now lists reward 3 in place of 7, so this claim can only come from the stored
    // intent.
    EXPECT_EQ(asked(wireName(PassAction::Claim)).getLong("rewardId"), 7);
}

}  // namespace
}  // namespace brannoc

/*
 * Checks the readers that turn battle pass JSON into records: a sound document gives a record, and
 * one that breaks a rule gives none. STATE is the sound example, and the refusal tests alter one
 * piece of text at a time and read the result again. Because an edit replaces only the first
 * match, the order of the fields in the JSON decides which value it hits. Receipts are also
 * written and read back, which ties the writers to the readers.
 */
#include "client/server/model/BattlePassRules.h"

#include "client/server/model/PassState.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "protocol/ChestCatalog.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// The numbers depend on one another. The road costs 100 + 200, which is totalXp 300, and xp 150
// covers only the first tier, so earnedTier is 1. Reward 8 is locked because premium is false.
constexpr char STATE[] =
    R"({"available": true, "enabled": true, "serverTime": 5, "seasonId": 2, "startsAt": 10, "endsAt": 20,
  "archive": [{"seasonId": 1, "startsAt": 1, "endsAt": 9}], "configRevision": 1, "minimumLevel": 3, "premium": false,
  "eligible": true, "xp": 150, "totalXp": 300, "earnedTier": 1,
  "road": [{"tier": 1, "xp": 100, "free": [{"type": "coin", "amount": 5}], "premium": [{"type": "hologram"}]},
           {"tier": 2, "xp": 200, "free": [{"type": "gem", "amount": 1}], "premium": [{"type": "chest", "chestId": 2}]}],
  "unclaimedRewards": [
    {"id": 7, "season_id": 2, "tier": 1, "track": "free", "part_index": 0, "locked": false, "reward": {"type": "coin"}},
    {"id": 8, "season_id": 2, "tier": 1, "track": "premium", "part_index": 0, "locked": true, "reward": {"type": "hologram"}}],
  "missions": [{"id": "a", "metric": "wins", "target": 2, "progress": 0, "xp": 9, "releasesAt": 10, "completed": false}],
  "intro": {"target": 1, "progress": 1, "xp": 9, "completed": true}})";

using Edits = std::initializer_list<std::pair<const char*, const char*>>;

/// The check reads the document whole, and reads nothing of it after each edit.
template <class Record>
void expectEachEditRefused(std::optional<Record> (*read)(const Value&), const std::string& json, Edits edits) {
    // The unedited text must be readable, or the refusals below would prove nothing about the
    // edits.
    EXPECT_TRUE(read(parseJson(json)));
    for (const auto& [from, to] : edits)
        EXPECT_FALSE(read(parseJson(replaceFirst(json, from, to)))) << to;
}

TEST(BattlePassRules, AnUnknownRewardLeavesTheStateUsable) {
    const auto state = PassState::read(parseJson(STATE));
    ASSERT_TRUE(state);
    // The hologram type is not known, so the reward reads as invalid without spoiling the state
    // around it.
    EXPECT_FALSE(state->rewardAt({1, PassTrack::Premium}).isValid());
    // Progress counts from the last earned tier: 150 - 100 = 50, out of the 200 that tier 2 costs.
    EXPECT_EQ(state->progress().earned, 50);
    EXPECT_EQ(state->progress().needed, 200);
}

// A graded chest is looked up by its grade alone: an entry for another grade, or the chest's own catalogue, shows as
// still loading.
TEST(BattlePassRules, AChestsPreviewIsThatOfItsGrade) {
    const std::string catalog = R"({"catalog": {"chances": {"coin": 1}, "amounts": {"coin": 5}, "tolerances": {}}})";
    // Chest 101 gets a catalogue for grade 3 only and an empty one of its own, while chest 2 gets
    // only its own. Both are inserted in front of configRevision.
    const auto state = PassState::read(
        parseJson(replaceFirst(STATE, R"("configRevision")",
                               concat(R"("chestPreviews": {"101": {"rewardTiers": {"3": )", catalog,
                                      R"(}, "catalog": {}}, "2": )", catalog, R"(}, "configRevision")"))));
    ASSERT_TRUE(state);
    const auto preview = [&](int chestId, int grade) {
        return state->chestPreview({.type = RewardItem::Type::Chest, .chestId = chestId, .rewardTier = grade});
    };
    ASSERT_TRUE(preview(101, 3));
    EXPECT_EQ(preview(101, 3)->entries.at(0).amount, 5);
    EXPECT_TRUE(preview(2, 0));
    // In turn: a grade that has no entry, an empty catalogue of the chest's own, a grade asked of
    // a chest without graded entries, and a chest that is not listed at all.
    for (const auto& [chestId, grade] : {std::pair(101, 2), {101, 0}, {2, 3}, {1, 0}})
        EXPECT_FALSE(preview(chestId, grade)) << chestId << " " << grade;
}

TEST(BattlePassRules, AStateThatContradictsItselfIsRefused) {
    // With earnedTier 1, xp must be at least 100 and below 300, so 99 and 300 both fail, and
    // totalXp must equal the sum of the road. Tiers count up without a gap, and no tier may have
    // an empty reward list. An unclaimed reward needs an id of its own, the current season, an
    // earned tier and a part that exists on the road. An optional field such as seasonNumber may
    // be missing but not null.
    expectEachEditRefused(BattlePassRules::state, STATE,
                          {{R"("available": true)", R"("available": false)"},
                           {R"("enabled": true)", R"("enabled": 1)"},
                           {R"("endsAt": 9)", R"("endsAt": 1)"},
                           {R"("seasonId": 2)", R"("seasonId": 2, "seasonNumber": null)"},
                           {R"("xp": 150)", R"("xp": 99)"},
                           {R"("xp": 150)", R"("xp": "150")"},
                           {R"("xp": 150)", R"("xp": 300)"},
                           {R"("totalXp": 300)", R"("totalXp": 301)"},
                           {R"("tier": 2)", R"("tier": 3)"},
                           {R"([{"type": "hologram"}])", "[]"},
                           {R"("id": 8)", R"("id": 7)"},
                           {R"("track": "premium")", R"("track": "free")"},
                           {R"("tier": 1, "track")", R"("tier": 2, "track")"},
                           {R"("part_index": 0)", R"("part_index": 1)"},
                           {R"("season_id": 2)", R"("season_id": 1)"},
                           {R"("wins")", R"("kills")"}});
}

TEST(BattlePassRules, ReceiptsMustBeWhole) {
    // Granted amounts must be whole and not negative, and all four kinds of wild cartridge must be
    // present under their known names. The option is optional, but must be text when given.
    expectEachEditRefused(
        BattlePassRules::receipt,
        R"({"rewardId": 7, "replayed": false, "granted": {"coin": 5}, "wildRevision": 2, "wildConversionUnlockLevel": 4,
            "wildCartridges": {"common": 1, "rare": 0, "epic": 0, "legendary": 0}, "wildConversionEnabled": true})",
        {{R"("rewardId": 7)", R"("rewardId": "7")"},
         {R"({"coin": 5})", "[]"},
         {"5", "-5"},
         {"5", "5.5"},
         {"wildRevision", "revision"},
         {"epic", "mythic"},
         {R"("replayed": false)", R"("replayed": false, "selectedOption": 3)"}});
    // Replayed and granted must agree: a first claim grants the coins and a replay grants 0.
    // Turning the first "false" into "true" makes a replay that still grants 50, which is refused.
    expectEachEditRefused(
        BattlePassRules::clanGiftReceipt,
        R"({"purchaseId": 1, "coins": 50, "claimed": true, "replayed": false, "granted": 50, "balance": 70})",
        {{"false", "true"},
         {R"("claimed": true)", R"("claimed": 1)"},
         {R"("granted": 50)", R"("granted": 0)"},
         {R"("balance": 70)", R"("balance": 70.5)"}});
}

TEST(BattlePassRules, TheReceiptsThatTheServerWritesReadBackWhole) {
    // Fills the optional fields as well, so that one lost in writing or reading would break the
    // equality.
    const PassClaimReceipt claim{.rewardId = 7,
                                 .granted = {{"coin", 5}, {"wild_rare", 2}},
                                 .selectedOption = "b",
                                 .wildCards = WildBalances{{"common", 1}, {"rare", 0}, {"epic", 2}, {"legendary", 0}},
                                 .wildRevision = 3,
                                 .wildUnlockLevel = 4,
                                 .wildEnabled = true};
    EXPECT_EQ(BattlePassRules::receipt(passReceiptDocument(claim)), claim);
    // A replay with nothing granted, the counterpart of the first claim checked above.
    const ClanGiftReceipt gift{.purchaseId = 9, .coins = 50, .replayed = true, .granted = 0, .balance = 70};
    EXPECT_EQ(BattlePassRules::clanGiftReceipt(clanGiftReceiptDocument(gift)), gift);
}

}  // namespace
}  // namespace brannoc

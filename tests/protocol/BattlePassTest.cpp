#include "platform/core/Json.h"
#include "protocol/BattlePass.h"
#include "protocol/PassChestPreviews.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

ChestCatalogTables catalog(double coins) {
    return {.chestType = "chest", .entries = {{.key = "coin", .chance = 1, .amount = coins, .tolerance = 10}}};
}

// The rules are pinned as the state holds them; a kind that this game does not know reads as the other kind.
TEST(PassDocumentsTest, TheEarningRulesAreWrittenAsTheStateHoldsThemAndReadBackWhole) {
    const PassEarningRules rules{.completionXp = 10,
                                 .winXp = 20,
                                 .eligibleModes = {"1v1", "br3"},
                                 .eligibleKinds = {PassBattleKind::Normal, PassBattleKind::KeshMap}};
    const std::string json =
        R"({"completionXp":10,"winXp":20,"eligibleModes":["1v1","br3"],"eligibleKinds":["normal","kesh_map"]})";
    EXPECT_EQ(toJson(passEarningRulesDocument(rules)), json);
    EXPECT_EQ(readPassEarningRules(parseJson(json)), rules);

    EXPECT_EQ(readPassEarningRules(parseJson(R"({"eligibleKinds": ["challenge", "arena", 3]})"))->eligibleKinds,
              (std::vector{PassBattleKind::Challenge, PassBattleKind::Other, PassBattleKind::Other}));
    for (const char* absent : {"null", "[]", R"("rules")"})
        EXPECT_FALSE(readPassEarningRules(parseJson(absent))) << absent;
}

// A chest's catalogue and its grades' read back into the same record; what the client could not look up or show is
// left out: a key that is not the chest's id as the server writes it, and a catalogue that lacks a table.
TEST(PassDocumentsTest, ChestPreviewsReadBackWholeAndLeaveOutWhatCannotBeShown) {
    const PassChestPreviews previews{{2, {.catalog = catalog(100)}},
                                     {101, {.grades = {{1, catalog(10)}, {6, catalog(60)}}}}};
    const Value document = passChestPreviewsDocument(previews);
    EXPECT_EQ(document["101"]["rewardTiers"]["6"]["catalog"]["amounts"]["coin"], Value(60));
    EXPECT_FALSE(document["101"].has("catalog"));
    EXPECT_EQ(readPassChestPreviews(document), previews);

    Value damaged = document;
    damaged.set("02", document["2"])
        .set("chest", document["2"])
        .edit("101")
        .edit("rewardTiers")
        .set("x", document["2"]);
    damaged.edit("2").edit("catalog").erase("tolerances");
    EXPECT_EQ(readPassChestPreviews(damaged), (PassChestPreviews{{2, {}}, {101, previews.at(101)}}));
}

}  // namespace
}  // namespace brannoc

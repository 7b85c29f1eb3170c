/*
 * Checks which server answers KeshMapData accepts, when a push calls for a new request, and which
 * targets are legal, along with the MapTexts that put countdowns, refusals and targets into words.
 * Snapshots enter as the server's JSON, through readLadderSnapshot and setState, so reader and
 * model are tested together. What the map already holds decides the fate of the next answer, so
 * the order of calls within a test matters. The text tests load their own small table into
 * TextManager first.
 */
#include "client/server/model/KeshMapData.h"
#include "protocol/MapSnapshot.h"

#include <gtest/gtest.h>

#include "client/lang/TextManager.h"
#include "client/ui/menu/screen/map/MapTexts.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

class KeshMapDataTest : public testing::Test, public TestRuntime {
protected:
    // Varies the three values by which answers are ordered and keeps the group at 1, so a refusal
    // can come from nothing else.
    void offer(int requestId, const char* season, const char* revision) {
        map.setState(
            readLadderSnapshot(Value::object({{"success", true},
                                              {"requestId", requestId},
                                              {"season", Value::object({{"id", season}})},
                                              {"group", Value::object({{"id", 1}, {"revision", revision}})}})));
    }

    // Bound once the TestRuntime base exists, since bases are constructed before members.
    KeshMapData& map = KeshMapData::instance();
};

TEST_F(KeshMapDataTest, DropsOlderRequestsSeasonsRevisionsAndDecks) {
    offer(5, "10", "100");
    // Each of these three offers is behind in one respect: request 4 after 5, season 9 after 10,
    // revision 99 after 100. The last two also show that ids compare as numbers, since as text "9"
    // sorts after "10" and "99" after "100".
    offer(4, "11", "1");
    offer(6, "9", "200");
    offer(7, "10", "99");
    EXPECT_EQ(map.state().requestId, 5);
    // Deck answers are held to the same request number: 4 is behind 5, so its one deck is not
    // taken.
    map.applyDeckResponse({{true, "", 4}, std::vector<WarDeck>(1)});
    EXPECT_TRUE(map.decks().empty());

    // Revisions count within a season, so revision 1 of season 11 is news even after revision 100
    // of season 10.
    offer(8, "11", "1");
    EXPECT_EQ(map.state().requestId, 8);
    // This refusal takes effect although its request number, 0, is behind 8, and it leaves the map
    // without a season.
    map.setState({{false, "kesh_map_update_required", 0}});
    EXPECT_FALSE(map.season());
}

TEST_F(KeshMapDataTest, RefreshesOnlyForNews) {
    offer(1, "10", "100");
    LadderUpdate push;
    push.success = push.refreshRequired = true;
    push.seasonId = "10";
    push.groupId = "1";
    // With no revision to compare, the push might be news, so the map has to ask.
    EXPECT_TRUE(map.needsRefresh(push)) << "without a revision";
    push.revision = "100";
    EXPECT_FALSE(map.needsRefresh(push));
    push.revision = "101";
    EXPECT_TRUE(map.needsRefresh(push));
    // Revision 101 was news a moment ago, but a push for a season behind the held one is not,
    // whatever its revision.
    push.seasonId = "9";
    EXPECT_FALSE(map.needsRefresh(push));
}

TEST_F(KeshMapDataTest, TheCountdownKeepsWholeDays) {
    TextManager::setJSON(Value::object({{"count_days", "### d~### d"}}));
    // 26 hours are one whole day, which replaces the ### of the text, and two hours for the clock
    // part. Time that has run out shows as zero, with no day part and no minus sign.
    EXPECT_EQ(MapTexts::countdown(26 * 3'600'000), "1 d 02:00:00");
    EXPECT_EQ(MapTexts::countdown(-5), "00:00:00");
}

// The deck editor names a refusal that has no text by its code; the rest of the map says it failed.
TEST_F(KeshMapDataTest, ARefusalWithoutATextIsNamedByItsCodeInTheDeckEditor) {
    TextManager::setJSON(Value::object({{"kesh_map_unavailable", "Unavailable"},
                                        {"kesh_map_error_generic", "Failed"},
                                        {"kesh_map_deck_in_use", "In use"}}));
    // An empty code reads as kesh_map_unavailable in both places, so the two differ just for a
    // code that the table lacks.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "Unavailable", "Unavailable"},
        {"kesh_map_deck_in_use", "In use", "In use"},
        {"kesh_map_deck_locked", "kesh_map_deck_locked", "Failed"},
    };
    for (const auto& [code, inEditor, elsewhere] : cases) {
        EXPECT_EQ(MapTexts::reasonOrCode(code), inEditor) << code;
        EXPECT_EQ(MapTexts::reason(code), elsewhere) << code;
    }
}

// A target is named by its code, else by why it has none.
TEST_F(KeshMapDataTest, ATargetWithoutACodeIsNamedByItsReason) {
    TextManager::setJSON(Value::object({{"kesh_map_no_target", "None"},
                                        {"kesh_map_target_mode_auto", "Auto"},
                                        {"kesh_map_error_generic", "Failed"},
                                        {"kesh_map_target_invalid", "Invalid"}}));
    const LadderSnapshot snapshot = readLadderSnapshot(parseJson(R"({"success": true, "sectors": [
        {"code": "S001", "invalidReason": "kesh_map_target_invalid"}, {"invalidReason": "kesh_map_target_invalid"},
        {"invalidReason": "kesh_map_no_such_text"}, {}]})"));
    // Ends the test on a wrong count, since the loop below indexes names by sector and that array
    // has four entries.
    ASSERT_EQ(snapshot.sectors.size(), 4U);
    // In order: a code wins over a reason, a reason gives its text, a reason without a text gives
    // the generic failure, and a sector with neither is no target.
    const char* const names[] = {"S001", "Invalid", "Failed", "None"};
    for (std::size_t index = 0; index < snapshot.sectors.size(); ++index)
        EXPECT_EQ(MapTexts::target(&snapshot.sectors[index], "kesh_map_target_mode_auto"), names[index]) << index;
    // No sector at all is a different case from an empty one: the text key of the target mode is
    // used instead.
    EXPECT_EQ(MapTexts::target(nullptr, "kesh_map_target_mode_auto"), "Auto");
}

// The server alone says which codes may be targeted, even one that this snapshot's map has no sector for; a comeback
// aims at the home sector whatever the list says.
TEST_F(KeshMapDataTest, TheServersListSaysWhatIsLegal) {
    // The request number rises from 1 to 2 because setState drops answers behind the one it holds.
    // The revision stays at 1, so an equal revision must be accepted.
    const auto snapshot = [&](bool comeback) {
        map.setState(readLadderSnapshot(
            parseJson(concat(R"({"success": true, "requestId": )", comeback ? 2 : 1, R"(, "season": {"id": "10"},
                "group": {"id": 1, "revision": "1"}, "sectors": [{"code": "S001"}, {"code": "S002"}],
                "player": {"clanId": 4, "targetMode": "manual", "manualTargetCode": "S001", "originalHomeCode": "S002",
                           "comebackLocked": )",
                             comeback ? "true" : "false", R"(, "legalTargetCodes": ["S001", "S009"]}})"))));
    };
    snapshot(false);
    // S009 is in the legal list but not among the sectors; S002 is a sector, and even the home
    // one, but not in the list.
    EXPECT_TRUE(map.legal("S009"));
    EXPECT_FALSE(map.legal("S002"));
    EXPECT_EQ(map.targetRefusal("S002"), "kesh_map_target_invalid");
    ASSERT_TRUE(map.currentTarget());
    EXPECT_EQ(map.currentTarget()->code, "S001");

    snapshot(true);
    ASSERT_TRUE(map.currentTarget());
    // The manual code is still S001, but the comeback puts originalHomeCode before it.
    EXPECT_EQ(map.currentTarget()->code, "S002");
    // S002 is still missing from the legal list, yet the comeback is now the reason given, so it
    // is checked before the list.
    EXPECT_EQ(map.targetRefusal("S002"), "kesh_map_ladder_comeback");
}

}  // namespace
}  // namespace brannoc

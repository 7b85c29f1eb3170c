/*
 * Sends touches by hand to a map board and tells taps, drags and pinches apart by the sectors
 * reported and the zoom reached; then checks the font of a battalion's tag and the choice of a
 * badge's cell. The gestures share one board and one list of taps, so a tap wrongly read from any
 * of them shows in the comparison at the end. The badge's cell comes from a plain function, tested
 * as a table without a stage.
 */
#include "client/ui/menu/screen/map/KeshMapBoard.h"
#include "client/ui/menu/screen/map/KeshMapLeaderboardEntry.h"

#include <gtest/gtest.h>

#include "client/lang/LanguageLoader.h"
#include "client/server/model/KeshMapData.h"
#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/ThemedStage.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Stage.h"
#include "platform/display/text/FontFamily.h"
#include "protocol/MapSnapshot.h"

namespace brannoc {

TEST(KeshMapBoardTest, TellsTapsFromDragsAndPinches) {
    ThemedStage scene;
    KeshMapData& map = KeshMapData::instance();
    map.setState(readLadderSnapshot(
        Value::object({{"success", true}, {"sectors", assetsKesh().object("kesh_map_layout")["sectors"]}})));
    const auto board = stage().addChild(make<KeshMapBoard>(1600, 620, 1.0));
    std::vector<std::string> taps;
    board->listen(*board, KeshMapBoard::SECTOR_TAPPED, [&](const std::string& code) { taps.push_back(code); });
    const auto touch = [&](int id, TouchPhase phase, double x) {
        Touch finger;
        finger.id = id;
        finger.phase = phase;
        finger.position = {x, 310};
        board->dispatch(TOUCH, finger);
    };

    // The list at the end holds a single S085 for both slips: 9 units still make a tap, 10 make a
    // drag.
    for (const double slip : {9, 10}) {
        touch(0, TouchPhase::Began, 800);
        touch(0, TouchPhase::Moved, 800 + slip);
        touch(0, TouchPhase::Ended, 800 + slip);
    }
    touch(0, TouchPhase::Began, 700);
    touch(1, TouchPhase::Began, 800);
    // The fingers go from 100 apart to 120, so the zoom grows by 120 / 100 = 1.2.
    touch(1, TouchPhase::Moved, 820);
    EXPECT_NEAR(board->zoom(), 1.2, 1e-9);
    // At 500 apart the ratio would be 5, but the zoom stops at its upper limit.
    touch(1, TouchPhase::Moved, 1200);
    EXPECT_EQ(board->zoom(), 1.65);
    touch(1, TouchPhase::Ended, 1200);
    // This finger lifts where it came down, yet having been part of a pinch it must not count as a
    // tap.
    touch(0, TouchPhase::Ended, 700);
    EXPECT_EQ(taps, std::vector<std::string>{"S085"});

    // With its last sector shifted by one column the list no longer matches the layout in the
    // assets, and the load refuses it.
    std::vector<MapSector> moved = map.sectors();
    ++moved.back().q;
    EXPECT_FALSE(KeshMapLayout::load(assetsKesh(), moved));
}

// A tag is typed as it is shown, so in Persian too it keeps the digits of the keyboard.
TEST(KeshMapBoardTest, ABattalionTagKeepsItsOwnDigitsInPersian) {
    ThemedStage scene;
    LanguageLoader::instance().changeLanguage("fa");
    const auto row = make<KeshMapLeaderboardEntry>(
        LadderStanding{.rank = 1, .name = "Dragon Fire", .tag = "#C3C6EF2", .earnedScore = 850}, 900, true);
    const TextBox* tag = nullptr;
    for (const DisplayObject* child : row->children())
        if (const auto* box = dynamic_cast<const TextBox*>(child); box && box->text() == "#C3C6EF2")
            tag = box;
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->format().fontFamily, FONT_GLOBAL);
    // The loader is shared by the tests of one process, so the language is put back.
    LanguageLoader::instance().changeLanguage("en");
}

// A clan's badge stands on the cell nearest to the middle of its land; cells as near as makes no difference go by
// their codes, and a cell that is nearer by any visible amount wins over a smaller code.
TEST(KeshMapBoardTest, ABadgeStandsOnTheNearestCellAndTiesGoToTheSmallerCode) {
    struct Case {
        std::vector<MarkerCell> cells;
        const char* expected;
    };
    // In the third case both distances round to 10.01, yet the nearer cell wins, so rounding to
    // hundredths would be too coarse. In the fourth, S003 and S002 are both 5 away and S001 is 6,
    // so the smaller code counts between the first two alone. No cells give an empty code.
    const Case cases[] = {
        {{{"S002", {10, 0}}, {"S001", {-10, 0}}}, "S001"},
        {{{"S002", {10, 0}}, {"S001", {10.00004, 0}}}, "S001"},
        {{{"S001", {10.0149, 0}}, {"S002", {10.0051, 0}}}, "S002"},
        {{{"S003", {3, 4}}, {"S001", {0, 6}}, {"S002", {4, 3}}}, "S002"},
        {{}, ""},
    };
    for (const Case& each : cases)
        EXPECT_EQ(nearestMarkerCell(each.cells, {0, 0}), each.expected);
}

}  // namespace brannoc

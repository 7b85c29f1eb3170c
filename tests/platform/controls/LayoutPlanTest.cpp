/*
 * Runs planLayout over a table of layouts, items and spaces, and compares the resulting rectangles
 * and content size with figures worked out by hand. No stage or control takes part: an item is
 * only a measuring function with layout data. A new case is one more row in the table, and a
 * failure is reported under the name of its row.
 */
#include "platform/controls/layout/LayoutPlan.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// The measuring function takes over a width or height that the hint fixes and falls back to its
// own for the other, so an item gives way to whatever a layout imposes. That is how stretched,
// shared and shrunk sizes become visible in the places.
LayoutItem item(double width, double height, LayoutData data = {}) {
    return {[=](SizeHint hint) { return Extent{hint.width.value_or(width), hint.height.value_or(height)}; }, {}, data};
}

struct Case {
    const char* name;
    Layout layout;
    std::vector<LayoutItem> items;
    // A dimension left out is not fixed, and the layout then takes its size from the items.
    SizeHint space;
    // In the order of the items, also where a reversed layout draws them the other way round.
    std::vector<Rect> places;
    Extent content;
};

TEST(LayoutPlan, PlacesAndMeasures) {
    // Some of the sums. Shares: 300 less two gaps of 10 and the fixed 80 leaves 200, so 25 and 75
    // percent give 50 and 150. Fewer columns: three tiles of 40 need 120, so two remain, and their
    // 80 is centred in 100 from x 10. Anchors: top 20 and bottom 30 in a height of 100 stretch the
    // item to 50. Overflow: 160 in 100 would be centred at -30, but starts at 0.
    const std::vector<Case> cases = {
        {"centred column",
         VerticalLayout{.gap = 8, .padding = {.all = 10, .top = 30}, .hAlign = HAlign::Center},
         {item(100, 20), item(40, 10)},
         {},
         {{10, 30, 100, 20}, {40, 58, 40, 10}},
         {120, 78}},
        {"negative gap, at the end",
         HorizontalLayout{.gap = -5, .hAlign = HAlign::Right, .vAlign = VAlign::Bottom},
         {item(20, 10), item(20, 30)},
         {100, 50},
         {{65, 40, 20, 10}, {80, 20, 20, 30}},
         {35, 30}},
        {"overflow starts at the start",
         VerticalLayout{.vAlign = VAlign::Center, .stretch = true},
         {item(10, 80), item(10, 80)},
         {50, 100},
         {{0, 0, 50, 80}, {0, 80, 50, 80}},
         {50, 160}},
        {"shares of what is left",
         HorizontalLayout{.gap = 10},
         {item(80, 10), item(5, 10, {.percentWidth = 25}), item(5, 10, {.percentWidth = 75})},
         {.width = 300},
         {{0, 0, 80, 10}, {90, 0, 50, 10}, {150, 0, 150, 10}},
         {300, 10}},
        {"shrinks only to fit",
         HorizontalLayout{.gap = 10, .shrink = true},
         {item(90, 10), item(60, 10)},
         {.width = 110},
         {{0, 0, 50, 10}, {60, 0, 50, 10}},
         {110, 10}},
        {"a reversed row is its mirror image, padding and all",
         HorizontalLayout{.gap = 10, .padding = {.all = 0, .left = 5}, .shrink = true, .reversed = true},
         {item(90, 10), item(60, 10)},
         {.width = 115},
         {{60, 0, 50, 10}, {0, 0, 50, 10}},
         {115, 10}},
        {"flow wraps",
         FlowLayout{.hGap = 10, .vGap = 5, .hAlign = HAlign::Right},
         {item(40, 10), item(50, 20), item(30, 10)},
         {.width = 100},
         {{0, 0, 40, 10}, {50, 0, 50, 20}, {70, 25, 30, 10}},
         {100, 35}},
        {"a reversed flow starts each row at the right, its padding there too",
         FlowLayout{.hGap = 10, .vGap = 5, .padding = {.left = 5}, .reversed = true},
         {item(40, 10), item(40, 20), item(30, 10)},
         {.width = 100},
         {{55, 0, 40, 10}, {5, 0, 40, 20}, {65, 25, 30, 10}},
         {95, 35}},
        {"fewer columns when they do not fit",
         TiledRowsLayout{.columns = 3},
         {item(40, 20), item(40, 20), item(20, 20)},
         {.width = 100},
         {{10, 10, 40, 20}, {50, 10, 40, 20}, {20, 50, 20, 20}},
         {80, 80}},
        {"reversed tiles fill from the right, the last row too",
         TiledRowsLayout{.columns = 2, .reversed = true},
         {item(40, 20), item(40, 20), item(40, 20)},
         {.width = 100},
         {{50, 10, 40, 20}, {10, 10, 40, 20}, {50, 50, 40, 20}},
         {80, 80}},
        {"spread columns fill downwards",
         TiledColumnsLayout{.rows = 2, .spreadWidths = true},
         {item(40, 20), item(40, 20), item(40, 20)},
         {.width = 200},
         {{30, 0, 40, 20}, {30, 20, 40, 20}, {130, 0, 40, 20}},
         {200, 40}},
        {"anchors",
         AnchorLayout{},
         {item(40, 10, {.top = 20, .bottom = 30, .horizontalCenter = 0}),
          item(10, 10, {.right = 5, .verticalCenter = 10})},
         {200, 100},
         {{80, 20, 40, 50}, {185, 55, 10, 10}},
         {40, 100}},
        {"a page each",
         SlideShowLayout{},
         {item(100, 50), item(60, 10)},
         {100, 50},
         {{0, 0, 100, 50}, {120, 20, 60, 10}},
         {200, 50}},
        {"nothing but padding", VerticalLayout{.gap = 8, .padding = {5}}, {}, {}, {}, {10, 10}},
        {"no tiles", TiledRowsLayout{.gap = 8}, {}, {.width = 100}, {}, {0, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const LayoutPlan plan = planLayout(each.layout, each.items, each.space);
        std::vector<Rect> places;
        // Slots keep position and size apart; joined into a Rect they compare with the table in
        // one step, and a missing or surplus slot fails too.
        for (const auto& slot : plan.slots)
            places.emplace_back(slot.position.x, slot.position.y, slot.size.width, slot.size.height);
        EXPECT_EQ(places, each.places);
        EXPECT_EQ(plan.content, each.content);
    }
}

}  // namespace
}  // namespace brannoc

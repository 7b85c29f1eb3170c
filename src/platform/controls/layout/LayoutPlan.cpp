/*
 * Works out where the items of a container go and how much room they need, with one `plan`
 * overload for each kind of layout and `planLayout` picking among them. An overload measures the
 * items, sums or compares their sizes, then turns alignment and spare room into positions. Rows
 * and columns share `planLine`, which reaches both axes through `AxisView`. Slots keep the order
 * of the items, since later steps pair the two by index. A side missing from `space` means that
 * the layout has no limit there. An item may be measured more than once, as its imposed size is
 * settled in steps.
 */
#include "platform/controls/layout/LayoutPlan.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

using Items = std::span<const LayoutItem>;
using Slot = LayoutPlan::Slot;

/// Keeps rounding errors from pushing the last item of a row onto the next.
constexpr double FIT_TOLERANCE = 0.001;

/// Reads and writes one axis, so that a column is a row with its axes swapped.
struct AxisView {
    bool horizontal;

    AxisView crossed() const { return {!horizontal}; }
    // Returns a reference, so it can be assigned through, and takes an `Extent` as well as a
    // `SizeHint`, whose sides may be missing.
    auto& of(auto& size) const { return horizontal ? size.width : size.height; }
    double& at(Point& point) const { return horizontal ? point.x : point.y; }
    double start(const Insets& padding) const { return horizontal ? padding.left : padding.top; }
    std::optional<double> percent(const LayoutData& data) const {
        return horizontal ? data.percentWidth : data.percentHeight;
    }
    double offset(const auto& layout, double spare) const {
        return horizontal ? alignedOffset(layout.hAlign, spare) : alignedOffset(layout.vAlign, spare);
    }
};

// Gaps lie between items only: three items of 90 in total with a gap of 5 span 90 + 5 * 2 = 100.
// Without items the answer is 0, not minus one gap.
double span(double length, double gap, double count) {
    return count > 0 ? length + gap * (count - 1) : 0;
}

// An overfull or unlimited line has no spare room, so alignment along it never works with a
// negative remainder.
double spareOf(std::optional<double> room, double used) {
    return room ? std::max(0.0, *room - used) : 0;
}

// Stores the hint beside the size it led to, and keeps the present position for the layouts that
// build on it.
Slot measured(const LayoutItem& item, SizeHint imposed = {}) {
    return {item.position, imposed, item.measure(imposed)};
}

LayoutPlan measuredAll(Items items) {
    LayoutPlan plan;
    plan.slots.reserve(items.size());
    for (const LayoutItem& item : items)
        plan.slots.push_back(measured(item));
    return plan;
}

// Takes each side on its own, so the two may come from different items: 50 x 20 and 30 x 40 give
// 50 x 40.
Extent largestOf(const LayoutPlan& plan) {
    Extent largest;
    for (const Slot& slot : plan.slots) {
        largest = {std::max(largest.width, slot.size.width), std::max(largest.height, slot.size.height)};
    }
    return largest;
}

// Leaves the items where they are. The content reaches to the farthest right and bottom edges: an
// item at x 40 that is 100 wide needs 140.
LayoutPlan plan(const FreeLayout&, Items items, SizeHint) {
    LayoutPlan result = measuredAll(items);
    for (const Slot& slot : result.slots) {
        result.content.width = std::max(result.content.width, slot.position.x + slot.size.width);
        result.content.height = std::max(result.content.height, slot.position.y + slot.size.height);
    }
    return result;
}

/// Gives the items that ask for a share of the line what the others leave of `room`.
void shareLine(LayoutPlan& result, Items items, AxisView along, double room, bool equally) {
    // With `equally`, an item's own percentage is ignored and each one asks for 100, so no item is
    // taken off `room` below.
    const auto shareOf = [&](std::size_t i) { return equally ? 100 : along.percent(items[i].data); };
    double asked = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (const auto share = shareOf(i)) {
            asked += *share;
        } else {
            // An item without a share keeps its length from the first measuring, so the slots must
            // be filled before this runs.
            room -= along.of(result.slots[i].size);
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (const auto share = shareOf(i)) {
            // Starts from the earlier hint, because the side across the line may already be
            // decided and must survive the second measuring.
            SizeHint imposed = result.slots[i].imposed;
            // Shares are scaled down only when they exceed 100 together. In a room of 300, two
            // items that ask for 100 get 300 * 100 / 200 = 150 each, while a lone item that asks
            // for 50 gets 150 and leaves the rest free.
            along.of(imposed) = std::max(0.0, room) * *share / std::max(100.0, asked);
            result.slots[i] = measured(items[i], imposed);
        }
    }
}

// Decides the side across the line first, then the lengths along it, then the places. An item's
// length can depend on its breadth, so the shares are dealt out only after that first measuring.
LayoutPlan planLine(const auto& layout, AxisView along, Items items, SizeHint space) {
    const AxisView across = along.crossed();
    const SizeHint room = layout.padding.inside(space);
    const auto count = static_cast<double>(items.size());
    const double gaps = span(0, layout.gap, count);

    LayoutPlan result;
    result.slots.reserve(items.size());
    for (const LayoutItem& item : items) {
        SizeHint imposed;
        const auto share = layout.stretch ? 100 : across.percent(item.data);
        // A stretch or a percentage needs a known breadth to refer to; without one the item is
        // measured freely.
        if (share && across.of(room))
            across.of(imposed) = *across.of(room) * *share / 100;
        result.slots.push_back(measured(item, imposed));
    }
    if (along.of(room)) {
        shareLine(result, items, along, *along.of(room) - gaps, layout.distribute);
    } else if (layout.distribute) {
        // With no limit along the line, equal items become as long as the longest: lengths of 40,
        // 60 and 50 make a room of 60 * 3 = 180, which is 60 for each.
        const Extent largest = largestOf(result);
        shareLine(result, items, along, along.of(largest) * count, true);
    }

    // Must follow `shareLine`, as measuring again can change the breadth. Only the side across is
    // kept; the side along is replaced by the gaps and the sum of the lengths.
    Extent used = largestOf(result);
    along.of(used) = gaps;
    for (const Slot& slot : result.slots)
        along.of(used) += along.of(slot.size);

    // Without a given breadth, the items align within the broadest of them.
    const double breadth = across.of(room).value_or(across.of(used));
    double cursor = along.start(layout.padding) + along.offset(layout, spareOf(along.of(room), along.of(used)));
    for (Slot& slot : result.slots) {
        along.at(slot.position) = cursor;
        across.at(slot.position) = across.start(layout.padding) + across.offset(layout, breadth - across.of(slot.size));
        cursor += along.of(slot.size) + layout.gap;
    }
    result.content = layout.padding.around(used);
    return result;
}

/// Mirrors a row within its width, so that it reads from the right.
LayoutPlan mirrored(LayoutPlan result, SizeHint space) {
    // Uses the whole width with its padding, so a distance from the left becomes the same distance
    // from the right. In a width of 200, an item at 10 that is 50 wide moves to 200 - 10 - 50 =
    // 140.
    const double width = space.width.value_or(result.content.width);
    for (Slot& slot : result.slots)
        slot.position.x = width - slot.position.x - slot.size.width;
    return result;
}

LayoutPlan plan(const HorizontalLayout& layout, Items items, SizeHint space) {
    LayoutPlan result = planLine(layout, {.horizontal = true}, items, space);
    // The first plan shows the natural need. Only if that overflows the given width is the row
    // planned again with equal shares, on a copy of the layout.
    if (layout.shrink && result.content.width > space.width.value_or(UNBOUNDED) + FIT_TOLERANCE) {
        HorizontalLayout shared = layout;
        shared.distribute = true;
        result = planLine(shared, {.horizontal = true}, items, space);
    }
    return layout.reversed ? mirrored(std::move(result), space) : result;
}

LayoutPlan plan(const VerticalLayout& layout, Items items, SizeHint space) {
    return planLine(layout, {.horizontal = false}, items, space);
}

LayoutPlan plan(const FlowLayout& layout, Items items, SizeHint space) {
    // A row needs no list of its items: the slots stay in order, so a count is enough to walk
    // through them again when placing.
    struct Row {
        std::size_t count;
        Extent size;
    };
    const SizeHint room = layout.padding.inside(space);
    const double limit = room.width.value_or(UNBOUNDED) + FIT_TOLERANCE;
    LayoutPlan result = measuredAll(items);

    std::vector<Row> rows;
    for (const Slot& slot : result.slots) {
        // The first item of a row is taken without a check, so one wider than the limit still gets
        // a row of its own. With a limit of 100 and a gap of 10, items of 40 fill a row at 40 + 10
        // + 40 = 90, and the third starts the next.
        if (rows.empty() || rows.back().size.width + layout.hGap + slot.size.width > limit) {
            rows.push_back({1, slot.size});
            continue;
        }
        Row& row = rows.back();
        row = {row.count + 1,
               {row.size.width + layout.hGap + slot.size.width, std::max(row.size.height, slot.size.height)}};
    }
    Extent used{0, span(0, layout.vGap, static_cast<double>(rows.size()))};
    for (const Row& row : rows)
        used = {std::max(used.width, row.size.width), used.height + row.size.height};

    auto slot = result.slots.begin();
    double y = layout.padding.top + alignedOffset(layout.vAlign, spareOf(room.height, used.height));
    for (const Row& row : rows) {
        // Each row is aligned by itself, within the widest row if no width is given.
        double x = layout.padding.left +
                   alignedOffset(layout.hAlign, spareOf(room.width.value_or(used.width), row.size.width));
        for (std::size_t i = 0; i < row.count; ++i, ++slot) {
            slot->position = {x, y + alignedOffset(layout.rowAlign, row.size.height - slot->size.height)};
            x += slot->size.width + layout.hGap;
        }
        y += row.size.height + layout.vGap;
    }
    result.content = layout.padding.around(used);
    return layout.reversed ? mirrored(std::move(result), space) : result;
}

/// How many tiles one line of the grid holds.
int tilesPerLine(int requested, int count, double tile, double gap, std::optional<double> room) {
    // A request of 0 or less means as many tiles on the line as there are.
    const double wanted = requested > 0 ? requested : count;
    // The last tile has no gap after it, so one gap is added to the room before dividing: (320 +
    // 10) / (100 + 10) = 3 tiles of 100 with gaps of 10. The check on `tile + gap` avoids a
    // division by zero when the tiles are empty.
    const double fitting = room && tile + gap > 0 ? std::floor((*room + gap + FIT_TOLERANCE) / (tile + gap)) : wanted;
    // The caller divides by this number, so it is at least 1 even without items.
    return static_cast<int>(std::max(1.0, std::min(wanted, fitting)));
}

template <Axis FillAxis>
LayoutPlan plan(const TiledLayout<FillAxis>& layout, Items items, SizeHint space) {
    // Lines are rows when filling horizontally and columns otherwise; the code below counts in
    // lines and translates at the end.
    constexpr bool BY_ROWS = FillAxis == Axis::Horizontal;
    const SizeHint room = layout.padding.inside(space);
    LayoutPlan result = measuredAll(items);
    Extent tile = largestOf(result);
    if (layout.squareTiles && !layout.spreadWidths)
        tile.width = tile.height = std::max(tile.width, tile.height);

    const int count = static_cast<int>(items.size());
    const int perLine = BY_ROWS ? tilesPerLine(layout.columns, count, tile.width, layout.hGap, room.width)
                                : tilesPerLine(layout.rows, count, tile.height, layout.vGap, room.height);
    // Rounds up, so 7 tiles at 3 a line take (7 + 2) / 3 = 3 lines. A larger requested number
    // keeps empty lines, which count towards the content.
    const int lines = std::max((count + perLine - 1) / perLine, BY_ROWS ? layout.rows : layout.columns);
    const int columns = BY_ROWS ? perLine : lines;
    const int rows = BY_ROWS ? lines : perLine;
    // A grid that fills by columns has none when it is empty, and the division below needs at
    // least one.
    if (layout.spreadWidths && columns > 0) {
        // Two columns of 100 with a gap of 10 leave 110 of a width of 320, so each tile grows by
        // 55 to 155.
        tile.width += spareOf(room.width, span(tile.width * columns, layout.hGap, columns)) / columns;
    }

    const Extent used{span(tile.width * columns, layout.hGap, columns), span(tile.height * rows, layout.vGap, rows)};
    const Point origin{layout.padding.left + alignedOffset(layout.hAlign, spareOf(room.width, used.width)),
                       layout.padding.top + alignedOffset(layout.vAlign, spareOf(room.height, used.height))};
    for (int i = 0; Slot & slot : result.slots) {
        // With 3 tiles a line, tile 5 lands in column 2 of row 1 when filling rows, and in column
        // 1 of row 2 when filling columns.
        const int column = BY_ROWS ? i % perLine : i / perLine;
        const int row = BY_ROWS ? i / perLine : i % perLine;
        slot.position =
            origin +
            Point{column * (tile.width + layout.hGap) + alignedOffset(layout.tileHAlign, tile.width - slot.size.width),
                  row * (tile.height + layout.vGap) + alignedOffset(layout.tileVAlign, tile.height - slot.size.height)};
        ++i;
    }
    result.content = layout.padding.around(used);
    return layout.reversed ? mirrored(std::move(result), space) : result;
}

struct Anchors {
    std::optional<double> start, end, center, percent;

    // Two fixed edges win over a percentage: in a room of 200, a start of 20 and an end of 30
    // impose 150.
    std::optional<double> imposed(std::optional<double> room) const {
        if (room && start && end)
            return std::max(0.0, *room - *start - *end);
        if (room && percent)
            return *room * *percent / 100;
        return std::nullopt;
    }
    double needed(double position, double length) const {
        // A centred item moved by 10 needs 10 more on both sides to stay inside, so a length of
        // 100 needs 120.
        if (center)
            return length + 2 * std::abs(*center);
        // The present position counts only if neither edge is anchored.
        return start.value_or(end ? 0 : position) + length + end.value_or(0);
    }
    // The start edge wins over the end, and the end over the centre. In a room of 200, an end of
    // 30 puts a length of 50 at 120.
    double placed(double position, double length, double room) const {
        if (start)
            return *start;
        if (end)
            return room - *end - length;
        return center ? (room - length) / 2 + *center : position;
    }
};

LayoutPlan plan(const AnchorLayout&, Items items, SizeHint space) {
    const auto across = [](const LayoutData& data) {
        return Anchors{data.left, data.right, data.horizontalCenter, data.percentWidth};
    };
    const auto down = [](const LayoutData& data) {
        return Anchors{data.top, data.bottom, data.verticalCenter, data.percentHeight};
    };

    LayoutPlan result;
    for (const LayoutItem& item : items) {
        const Slot slot =
            measured(item, {across(item.data).imposed(space.width), down(item.data).imposed(space.height)});
        result.content.width =
            std::max(result.content.width, across(item.data).needed(item.position.x, slot.size.width));
        result.content.height =
            std::max(result.content.height, down(item.data).needed(item.position.y, slot.size.height));
        result.slots.push_back(slot);
    }
    // Needs a second pass: without a given space the items are placed against the content, whose
    // size is known only once all are measured.
    for (std::size_t i = 0; i < items.size(); ++i) {
        Slot& slot = result.slots[i];
        slot.position = {
            across(items[i].data).placed(slot.position.x, slot.size.width, space.width.value_or(result.content.width)),
            down(items[i].data)
                .placed(slot.position.y, slot.size.height, space.height.value_or(result.content.height))};
    }
    return result;
}

// Gives each item a page of its own, side by side. The content width doubles as the left edge of
// the current page, so pages of 300 start at 0, 300 and 600.
LayoutPlan plan(const SlideShowLayout& layout, Items items, SizeHint space) {
    LayoutPlan result = measuredAll(items);
    const Extent largest = layout.padding.around(largestOf(result));
    const Extent page{space.width.value_or(largest.width), space.height.value_or(largest.height)};
    const Rect room = layout.padding.inside(page);
    for (Slot& slot : result.slots) {
        slot.position = {result.content.width + room.x + alignedOffset(layout.hAlign, room.width - slot.size.width),
                         room.y + alignedOffset(layout.vAlign, room.height - slot.size.height)};
        result.content.width += page.width;
    }
    result.content.height = page.height;
    return result;
}

}  // namespace

LayoutPlan planLayout(const Layout& layout, std::span<const LayoutItem> items, SizeHint space) {
    // Each alternative of `Layout` is compiled against `plan`, so a new one needs a matching
    // overload above.
    return std::visit([&](const auto& chosen) { return plan(chosen, items, space); }, layout);
}

}  // namespace brannoc

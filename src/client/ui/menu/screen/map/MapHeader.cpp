/*
 * Draws the header either as one message or as a badge with two rows of metrics, and rebuilds it
 * only when something has changed. showMessage and showBoard each put what they show into one
 * summary and pass it to changesTo, which empties the header if the summary is new. Children are
 * added only after that, so a repeated call costs little and leaves no doubles. The helpers first
 * size each part by its text, and addRow then spreads the parts over the width.
 */
#include "client/ui/menu/screen/map/MapHeader.h"

#include <algorithm>
#include <cmath>

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/server/model/KeshMap.h"
#include "client/stage/Assets.h"
#include "client/ui/general/Reading.h"
#include "client/ui/menu/clan/ClanBadgeView.h"
#include "client/ui/menu/screen/map/MapTexts.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/StringUtil.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

using TextManager::getString;

constexpr Rect EMBLEM{20, 12, 76, 76};
constexpr double ROWS_LEFT = 110;
constexpr double FIRST_ROW = 14;
constexpr double SECOND_ROW = 52;
constexpr double ROW_HEIGHT = 32;
constexpr double GAP = 8;
constexpr double TIGHT_GAP = 2;
constexpr double PADDING = 10;
constexpr double MIN_METRIC_WIDTH = 48;
constexpr int MIN_TEXT_SIZE = 11;
constexpr double DOT_SIZE = 15;
constexpr double DOT_GAP = 6;
constexpr int TITLE_SIZE = 30;
/// A message stands where the title does, without the metrics beside it.
constexpr double MESSAGE_WIDTH = 600;
constexpr Color LABEL_COLOR = 0xBFD4FF;

// One ribbon of the header. The color is the end of a texture's name, used for the ribbon and for
// the dot. valueWidth is an upper limit beside a label, but the exact width without one.
struct Metric {
    std::string_view color;
    std::string value;
    double valueWidth = 0;
    int valueSize = 16;
    /// Without a label the value keeps its whole width, so that a countdown stands still.
    std::string_view labelKey = {};
    double labelWidth = 0;
    bool hasDot = false;
};

Ref<TextBox> makeLine(const std::string& text, const TextBoxFormat& format, double maxWidth, bool isFixed = false) {
    const double natural = make<TextBox>(text, format.singleLine())->width() + 2;
    const auto line = make<TextBox>(isFixed ? maxWidth : std::min(natural, maxWidth), ROW_HEIGHT, text,
                                    format.centered().singleLine().shrinkTo(MIN_TEXT_SIZE));
    line->setVerticalAlign(VAlign::Center);
    return line;
}

Ref<Sprite> makeMetric(const Metric& metric) {
    std::vector<Ref<DisplayObject>> parts;
    if (metric.hasDot) {
        parts.push_back(make<Image>(keshTexture(concat("buddy_status_", metric.color))));
        parts.back()->setSize(DOT_SIZE, DOT_SIZE);
    }
    if (!metric.labelKey.empty())
        parts.push_back(makeLine(getString(metric.labelKey), TextBoxFormat::body(14, LABEL_COLOR), metric.labelWidth));
    parts.push_back(
        makeLine(metric.value, TextBoxFormat::body(metric.valueSize), metric.valueWidth, metric.labelKey.empty()));

    const auto group = make<Sprite>();
    // The ribbon is added first so that it lies behind the parts, but its size is known only once
    // they have been placed.
    const auto ribbon = group->addChild(
        make<Image>(keshTexture(concat("text_ribbon_bg_", metric.color)), KeshTheme::TEXT_RIBBON_SCALE9_GRID));
    double x = PADDING;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        DisplayObject& part = *group->addChild(parts[index]);
        part.setPosition(x, (ROW_HEIGHT - part.height()) / 2);
        x += part.width() + (metric.hasDot && index == 0 ? DOT_GAP : GAP);
    }
    // The loop leaves a GAP after the last part, which is taken off again before the closing
    // padding. A lone value 100 wide ends at x = 118 and gives a ribbon of 120.
    const double width = std::max(MIN_METRIC_WIDTH, std::round(x - GAP + PADDING));
    ribbon->setSize(width, ROW_HEIGHT);
    if (isRightToLeft()) {
        // The row starts at the right edge and runs leftwards, in the same order.
        for (DisplayObject* const part : group->children()) {
            // The ribbon already fills the whole width and stays. In a ribbon of 120, a part 30
            // wide at x 10 moves to 80.
            if (part != ribbon.get())
                part->setX(width - part->x() - part->width());
        }
    }
    return group;
}

double widthOf(const std::vector<Ref<DisplayObject>>& row) {
    double width = 0;
    for (const Ref<DisplayObject>& part : row)
        width += part->width();
    return width;
}

/// A row of the header `width` wide, from where the reading starts.
void addRow(Sprite& header, const std::vector<Ref<DisplayObject>>& row, double top, double width) {
    const double room = std::max(0.0, width - ROWS_LEFT);
    // The spare room is split evenly between the parts, within 2 and 8. At a width of 900 the room
    // is 790, so three parts of 780 in all get gaps of 5. A row that is too wide gets a gap of 2
    // and may run past the room. The divisor is at least 1, for a row of one part.
    const double gap = std::clamp(
        std::floor((room - widthOf(row)) / std::max(1.0, static_cast<double>(row.size()) - 1)), TIGHT_GAP, GAP);
    double x = ROWS_LEFT;
    for (const Ref<DisplayObject>& part : row) {
        header.addChild(part)->setPosition(readingX(x, part->width(), width), top);
        x += part->width() + gap;
    }
}

std::string seasonTimeLeft(const KeshMap& map) {
    // The season must be set, which showBoard checks before the call. The clamp turns a season
    // that is over into 0 seconds and keeps the number within an int before the cast.
    const int seconds = static_cast<int>(std::clamp((map.season()->endMs - map.serverNowMs()) / 1000, 0.0, 1e9));
    return MapTexts::filled("kesh_map_season_time_left", "###", StringUtil::formatSecondsAsText(seconds));
}

}  // namespace

// True means that the old children are gone and the caller must draw new ones. A change in
// something the summary leaves out goes unseen until the summary itself differs.
bool MapHeader::changesTo(std::string summary) {
    if (summary == _summary)
        return false;
    _summary = std::move(summary);
    disposeChildren();
    return true;
}

void MapHeader::showMessage(const std::string& message, double width) {
    // The width belongs to the summary because the line's limit and position depend on it.
    if (!changesTo(concat(message, "|", width)))
        return;
    DisplayObject& line =
        *addChild(makeLine(message, TextBoxFormat::title(TITLE_SIZE), std::min(MESSAGE_WIDTH, width - ROWS_LEFT)));
    line.setPosition(readingX(ROWS_LEFT, line.width(), width), (HEIGHT - ROW_HEIGHT) / 2);
}

void MapHeader::showBoard(double width) {
    const KeshMap& map = keshMap();
    const MapClan* clan = map.ownClan();
    // The map must have a group here, while the clan and the season may both be missing.
    const std::string title = concat(clan ? clan->name : getString("kesh_map_title"), StringUtil::partSeparator(),
                                     MapTexts::filled("kesh_map_ladder_group", "{group}", map.group()->index));
    const std::string mode = getString(concat("kesh_map_target_mode_", wireName(map.targetMode())));
    const std::string target = MapTexts::target(map.currentTarget(), "kesh_map_target_mode_auto");
    // The server's time in whole seconds is part of the summary, so the countdown and the war
    // window are redrawn once a second, and calls within the same second end here.
    if (!changesTo(concat(map.mapIdentity(), title, mode, target, width, "|", std::floor(map.serverNowMs() / 1000))))
        return;

    if (clan)
        addChild(make<ClanBadgeView>(EMBLEM.width, EMBLEM.height, clan->badge, clan->frame))
            ->setPosition(readingArea(EMBLEM, width).topLeft());
    const double room = std::max(0.0, width - ROWS_LEFT);
    std::vector<Ref<DisplayObject>> first;
    if (map.season()) {
        first.push_back(
            makeMetric({"blue", StringUtil::getLocalDigits(map.season()->number), 44, 18, "kesh_map_season", 72}));
        first.push_back(makeMetric({"blue", seasonTimeLeft(map), 195}));
    }
    // The title is made last although it stands first, because it takes what the season's metrics
    // leave, less two tight gaps. With a room of 790 and metrics of 330 it may be 456 wide. The
    // lower limit of 1 keeps the width positive in a narrow header.
    first.insert(first.begin(), makeLine(title, TextBoxFormat::title(TITLE_SIZE),
                                         std::max(1.0, room - widthOf(first) - 2 * TIGHT_GAP)));
    addRow(*this, first, FIRST_ROW, width);
    // The war window has no label and so keeps its 270 whatever the text, while the mode and the
    // target take only the width they need.
    addRow(*this,
           {makeMetric({.color = map.canBattle() ? "green" : "yellow",
                        .value = MapTexts::warWindow(),
                        .valueWidth = 270,
                        .valueSize = 15,
                        .hasDot = true}),
            makeMetric({"purple", mode, 110, 16, "kesh_map_target_mode", 115}),
            makeMetric({"purple", target, 120, 16, "kesh_map_current_target", 125})},
           SECOND_ROW, width);
}

}  // namespace brannoc

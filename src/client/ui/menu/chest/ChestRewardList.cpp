/*
 * Builds the scrolling list of a chest's rewards, all in the constructor: rows come from
 * ChestRewardRules, are sorted into a fixed order, split into guaranteed and possible, and added
 * under headers. Headers and rows alike pass through fadeIn, whose counter makes them appear one
 * after another. The height is trimmed last, because that step measures the lines already added.
 */
#include "client/ui/menu/chest/ChestRewardList.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/inventory/ChestRewardRules.h"
#include "client/ui/general/Reading.h"
#include "client/ui/menu/component/CatalogItem.h"
#include "client/ui/text/TextBox.h"
#include "client/util/StringUtil.h"
#include "platform/core/Text.h"
#include "platform/display/Tween.h"
#include "protocol/ChestCatalog.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr std::string_view ORDER[] = {"gem",       "coin", "common",    "wild_common", "rare",
                                      "wild_rare", "epic", "wild_epic", "legendary",   "wild_legendary"};

constexpr double ROW_WIDTH = 240;
constexpr double GAP = 6;
constexpr double SCROLL_BAR_ROOM = 12;
constexpr double HEADER_HEIGHT = 24;
constexpr double FIRST_FADE_DELAY = 0.1;
constexpr double FADE_INTERVAL = 0.05;
constexpr double FADE_SECONDS = 0.15;

}  // namespace

ChestRewardList::ChestRewardList(const ChestCatalogTables& catalog, int chestId, const Rect& area)
    // A short list stands in the middle of its area rather than leaving it empty below. It starts where the reading
    // does, clear of the bar at its right.
    : ScrollContainer(VerticalLayout{.gap = GAP,
                                     .padding = {.right = isRightToLeft() ? SCROLL_BAR_ROOM : 0},
                                     .hAlign = readingStart(),
                                     .vAlign = VAlign::Center}),
      _lineWidth(area.width - SCROLL_BAR_ROOM) {
    setPosition(area.topLeft());
    setSize(area.width, area.height);
    setScrollPolicies(ScrollPolicy::Off, ScrollPolicy::Auto);

    const bool luckyPacket = ChestRewardRules::isLuckyPacket(catalog, chestId);
    std::vector<RewardRow> rows = ChestRewardRules::rows(catalog, luckyPacket);
    // The sort key is the row's place in ORDER, so "coin" (1) comes before "rare" (4). An id that
    // ORDER lacks yields its end and goes last, and the stable sort leaves several such rows in
    // the order the rules gave.
    std::ranges::stable_sort(rows, {}, [](const RewardRow& row) { return std::ranges::find(ORDER, row.id); });
    // Splits without disturbing the order just made. A chance of 1 or more counts as guaranteed;
    // 0.99 is only possible.
    const auto possible =
        std::stable_partition(rows.begin(), rows.end(), [](const RewardRow& row) { return row.chance >= 1; });

    addHeader(luckyPacket ? "chest_catalog_one_reward" : "chest_catalog_independent_rewards");
    addGroup("chest_catalog_guaranteed", {rows.begin(), possible});
    addGroup("chest_catalog_possible", {possible, rows.end()});
    endOnWholeLine(area.height);
}

// Cuts the height back to the bottom of the last line that fits. With 100 of height and lines
// ending at 24, 70 and 116, the list becomes 70 high.
void ChestRewardList::endOnWholeLine(double mostHeight) {
    // A list that fits keeps its full height, which it needs to stand centred in the area.
    if (maxVerticalScrollPosition() <= 0)
        return;
    double end = 0;
    for (const DisplayObject* line : content().children()) {
        const double bottom = line->y() + line->height();
        if (bottom > mostHeight)
            break;
        end = bottom;
    }
    // A list that scrolls says so by its bar, and shows no line cut in two before it is moved.
    if (end > 0) {
        // `end` is still 0 when even the first line is too tall; the height then stays as it was.
        setScrollBarMode(ScrollBarMode::Fixed);
        setHeight(end);
    }
}

void ChestRewardList::addHeader(std::string_view key) {
    fadeIn(*addChild(make<TextBox>(_lineWidth, HEADER_HEIGHT, TextManager::getString(key),
                                   TextBoxFormat::body(15).singleLine().shrinkTo())));
}

void ChestRewardList::addGroup(std::string_view headerKey, const std::vector<RewardRow>& rows) {
    using namespace ChestRewardRules;
    // A group without rows gets no header either.
    if (rows.empty())
        return;
    addHeader(headerKey);
    for (const RewardRow& row : rows) {
        // An id that the game config knows as a card takes that card's icon; the others, such as
        // currencies, take theirs from the rules.
        const std::string icon = gameConfig().findCard(row.id) ? "weapon_icon_" + row.id : iconName(row.id);
        const auto item = addChild(
            make<CatalogItem>(icon, concat(quantityText(row), StringUtil::partSeparator(), chanceText(row.chance)),
                              TextManager::getString(nameKey(row.id))));
        item->setWidth(ROW_WIDTH);
        fadeIn(*item);
    }
}

void ChestRewardList::fadeIn(DisplayObject& line) {
    line.setAlpha(0);
    // Headers count as lines too: the first starts after 0.1 s, the second after 0.15 s, the
    // eleventh after 0.6 s.
    tween(line, FADE_SECONDS).delay(FIRST_FADE_DELAY + FADE_INTERVAL * _lines++).fadeTo(1).ease(Ease::Out);
}

}  // namespace brannoc

/*
 * Builds a pager with a page of figures and a page of description, and a page indicator tied to it
 * in both directions. The figures come from cardStats and become rows through makeStatItem,
 * followed by a row for XP. The group of rows is kept, so that revealRows can fade them in after
 * construction.
 */
#include "client/ui/menu/component/cartridge/CardDetailPages.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/component/CatalogItem.h"
#include "client/ui/menu/component/cartridge/CardStats.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"

namespace brannoc {
namespace {

constexpr double STAT_ITEM_WIDTH = 220;
constexpr double STAT_ITEM_SCALE = 1.1;
/// Two a line, from where the reading starts.
FlowLayout statRows() {
    // A function and not a constant, since the reading direction depends on the language at run
    // time.
    return {.hGap = 6, .vGap = 4, .padding = {.top = 10, .bottom = 10, .left = 20}, .reversed = isRightToLeft()};
}
constexpr Insets DESCRIPTION_PADDING{.top = 6, .right = 10, .bottom = 10, .left = 20};
constexpr double DESCRIPTION_GAP = 8;
constexpr int DESCRIPTION_SIZE = 22;

constexpr double PAGE_TURN_SECONDS = 0.3;
constexpr double ROW_FADE_SECONDS = 0.08;
constexpr double ROW_STEP_SECONDS = 0.05;

/// For properties without an icon of their own.
constexpr std::pair<std::string_view, const char*> BORROWED_ICONS[] = {
    {"iceDamage", "prop_icon_maxDamage"},
    {"moveSpeedBonusPercent", "prop_icon_speed"},
    {"aimingMoveAmount", "prop_icon_speed"},
    {"overchargeChance", "icon_energy"},
};

std::string iconOf(const std::string& property) {
    const std::string own = "prop_icon_" + property;
    for (const auto& [borrower, icon] : BORROWED_ICONS) {
        // A texture of the property's own wins over the borrowed one. Without
        // "prop_icon_iceDamage" in the assets, "iceDamage" gets "prop_icon_maxDamage"; a property
        // that is not in the table gets its own name back whether or not the texture exists.
        if (borrower == property && !assetsKesh().hasTexture(own)) {
            return icon;
        }
    }
    return own;
}

Ref<LayoutGroup> makeStatsPage(const CardData& card) {
    const auto page = make<LayoutGroup>(statRows());
    const battle::UpgradesConfig& upgrades = gameConfig().upgrades();
    // A card that the config does not know gets no figures, but still the XP row below.
    if (const battle::CardDefinition* definition = gameConfig().findCard(card.id)) {
        for (const CardStat& stat : cardStats(definition->properties, card.level, upgrades)) {
            page->addChild(makeStatItem(stat));
        }
    }
    // The sign goes before the figure, as it is read.
    const std::string xp = concat(upgrades.addedXP(card.level));
    page->addChild(
        make<CatalogItem>("icon_level", isRightToLeft() ? xp + "+" : "+" + xp, TextManager::getString("xp")));
    // Runs after the last row is added, so that the XP row gets the same width and scale as the
    // figures.
    for (DisplayObject* row : page->children()) {
        row->setWidth(STAT_ITEM_WIDTH);
        row->setScale(STAT_ITEM_SCALE);
    }
    return page;
}

Ref<ScrollContainer> makeDescriptionPage(const CardData& card) {
    const auto page =
        make<ScrollContainer>(VerticalLayout{.gap = DESCRIPTION_GAP, .padding = DESCRIPTION_PADDING, .stretch = true});
    // The page itself moves only up and down; the sideways movement belongs to the pager around
    // it.
    page->setHorizontalScrollPolicy(ScrollPolicy::Off);
    page->addChild(make<TextBox>(TextManager::getString("short_desc_" + card.id),
                                 TextBoxFormat::body(DESCRIPTION_SIZE, KeshTheme::LIGHT_BLUE_TEXT_COLOR)));
    return page;
}

}  // namespace

Ref<CatalogItem> makeStatItem(const CardStat& stat) {
    return CatalogItem::createChangeItem(iconOf(stat.property), stat.current, stat.next,
                                         TextManager::getString(stat.descriptionKey));
}

CardDetailPages::CardDetailPages(const CardData& card, double width, double pageHeight, double indicatorBottom) {
    ScrollContainer& pager = *addChild(make<ScrollContainer>(SlideShowLayout{}));
    pager.setSize(width, pageHeight);
    pager.setSnapToPages(true);
    pager.setScrollBarMode(ScrollBarMode::None);
    pager.setScrollPolicies(ScrollPolicy::On, ScrollPolicy::Off);

    _rows = pager.addChild(makeStatsPage(card));
    pager.addChild(makeDescriptionPage(card));
    // Each page is as large as the pager, so that one page fills the view and the snapping stops
    // at whole pages.
    for (DisplayObject* page : pager.children()) {
        page->setSize(width, pageHeight);
    }

    PageIndicator& indicator = *addChild(make<PageIndicator>(pager.numChildren()));
    // Lays the indicator out now, because the next line needs its final size. With a width of 480,
    // an indicator of 40 by 16 and a bottom of 300, it stands at 220, 284.
    indicator.validate();
    indicator.setPosition((width - indicator.width()) / 2, indicatorBottom - indicator.height());
    listen(indicator, CHANGE, [&] {
        // The scroll handler below sets the selected index too. When the pager is already on that
        // page there is nothing to turn, and the two handlers do not set each other off.
        if (indicator.selectedIndex() != pager.horizontalPageIndex()) {
            pager.scrollToPageIndex(indicator.selectedIndex(), PAGE_TURN_SECONDS);
        }
    });
    listen(pager, SCROLL_COMPLETE, [&] { indicator.setSelectedIndex(pager.horizontalPageIndex()); });
}

// Rows vanish at once and then appear in turn. Three rows from 0.2 start at 0.2, 0.25 and 0.3, and
// the result is 0.35, one step after the last start, ready to be the delay of whatever follows. A
// fade lasts longer than a step, so neighbouring rows overlap.
double CardDetailPages::revealRows(double delay) {
    for (DisplayObject* row : _rows->children()) {
        row->setAlpha(0);
        tween(*row, ROW_FADE_SECONDS).fadeTo(1).ease(Ease::Out).delay(delay);
        delay += ROW_STEP_SECONDS;
    }
    return delay;
}

}  // namespace brannoc

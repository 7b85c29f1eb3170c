// Pictures of every widget, written to shots/widgets-*.png beside the package for a person to look at.

#include "client/lang/TextManager.h"
#include "client/server/model/PlayerStats.h"
#include "client/server/model/UserData.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/AnimatedPopup.h"
#include "client/ui/general/MenuButton.h"
#include "client/ui/general/PurchaseConfirmTooltip.h"
#include "client/ui/general/QuantizedProgressBar.h"
#include "client/ui/general/ShinyButton.h"
#include "client/ui/general/SmallBadge.h"
#include "client/ui/general/TextBoxButton.h"
#include "client/ui/general/TipLine.h"
#include "client/ui/general/ToggleMenu.h"
#include "client/ui/general/TwoLineButton.h"
#include "client/ui/menu/component/CatalogItem.h"
#include "client/ui/menu/component/CatalogPane.h"
#include "client/ui/menu/component/InputPanel.h"
#include "client/ui/menu/component/ValueIndicator.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/ui/theme/ThemedStage.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

using TextManager::getString;

// Each test runs once per language code given at the end of the file. A person judges the
// pictures, so these tests expect no numbers.
class WidgetGalleryTest : public testing::TestWithParam<const char*>, public ThemedStage {
protected:
    // Runs before the test body, so the texts that the body looks up come in the run's language.
    WidgetGalleryTest() { speak(GetParam()); }

    // The language ends the name, so the runs don't overwrite each other's pictures: "all" in
    // Persian becomes "widgets-all-fa".
    void shoot(std::string_view name) { ThemedStage::shoot(concat("widgets-", name, "-", GetParam())); }

    // The layout spaces the children, so the functions filling a row set no positions. The stage
    // keeps the row as its child, which lets callers pass on `*addRow(y)` and drop the handle.
    // Callers choose each `y` to clear the row above.
    static Ref<LayoutGroup> addRow(double y) {
        const auto row = stage().addChild(make<LayoutGroup>(HorizontalLayout{.gap = 36, .vAlign = VAlign::Center}));
        row->setPosition(40, y);
        return row;
    }
};

void addButtons(Sprite& row) {
    for (const auto notice : {MenuButton::Notice::None, MenuButton::Notice::Attention, MenuButton::Notice::Reward}) {
        const auto button = row.addChild(make<MenuButton>(styles::SIMPLE_BUTTON));
        button->setIcon("icon_top_players");
        button->setNoticeBadge(notice);
        // Only the reward button glows, so the picture has glowing and plain ones side by side.
        if (notice == MenuButton::Notice::Reward) {
            button->startGlow();
        }
    }
    for (const char* style : {styles::POSITIVE_BUTTON, styles::CALL_TO_ACTION_STROKE_BUTTON}) {
        const auto button = row.addChild(make<ShinyButton>(getString("claim"), style));
        button->setWidth(200);
        button->startShine();
    }
    const TwoLineLook look{.grid = KeshTheme::SIMPLE_BUTTON_SCALE9_GRID};
    row.addChild(make<TwoLineButton>(keshTexture("button_simple_up_green"), getString("upgrade"), "1,200", 180, look))
        ->addIcon("icon_coin");
    // The size and the flag put this icon before the value, its longer side 24. Without them, as
    // on the green button, it follows the value.
    row.addChild(make<TwoLineButton>(keshTexture("button_simple_up_blue"), getString("open"), "24", 140))
        ->addIcon("icon_gem", 24, true);
    row.addChild(make<TextBoxButton>(200, 36, "Night Owls", TextBoxFormat::global(24)));
}

void addIndicators(Sprite& row) {
    row.addChild(make<ValueIndicator>("icon_medal"))->updateValueInstantly(1250);
    // A gain, a loss and zero, to show what the sign looks like for each.
    for (const int amount : {25, -7, 0}) {
        const auto indicator = row.addChild(make<ValueIndicator>("icon_coin", 130));
        indicator->setShowSign(true);
        indicator->updateValueInstantly(amount);
    }
    row.addChild(make<SmallBadge>(3));
    row.addChild(make<SmallBadge>(128, "red"));
    // The bar has 20 slots, so 0.43 fills 8.6 of them: eight are lit and the ninth glows faintly.
    row.addChild(make<QuantizedProgressBar>())->setRatio(0.43);
}

void addPrices(Sprite& row) {
    // Covers the 1,200 coin price below. The balance lives in a shared instance and is set before
    // the first label is built, so a label can rely on it from its construction.
    UserData::instance().applyBalances({.coin = 2000});
    for (const Price& price : {Price{1200, Currency::Coin}, Price{80, Currency::Gem}, Price{0, Currency::Coin},
                               Price{5, Currency::WildEpic}}) {
        row.addChild(make<PriceLabel>(price));
    }
    row.addChild(make<PriceLabel>(Price{1234, Currency::Coin}))->setAsCrossedOver();
    row.addChild(make<PriceLabel>(Price{0, Currency::Coin}))->setAsPurchased();
    row.addChild(make<PriceLabel>(Price{1200, Currency::Coin}, 26))->setAsPurchased();
}

void addCatalogItems(Sprite& row) {
    row.addChild(CatalogItem::createLevelItem("firepowerLevel", 3, 4))->setWidth(220);
    row.addChild(make<CatalogItem>("catalog_icon_coin", "120 - 180", getString("coin")));
    row.addChild(make<CatalogItem>("icon_wild_rare", "2", getString("upgrade")));
}

TEST_P(WidgetGalleryTest, Widgets) {
    addButtons(*addRow(40));
    addIndicators(*addRow(160));
    addPrices(*addRow(250));
    addCatalogItems(*addRow(320));
    stage().addChild(make<TipLine>(960, 40))->setPosition(60, 420);

    const auto menu = stage().addChild(make<ToggleMenu>());
    menu->setPosition(1480, 160);
    menu->addButton("button_icon_music_on", [] {});
    menu->addButton("button_icon_sound_off", [] {});
    menu->addButton(
        "button_icon_surrender", [] {}, styles::SIMPLE_DANGER_BUTTON);
    menu->findChild<Button>("options_btn")->trigger();
    // Long enough for the menu to finish unfolding, and it carries the glow and the shines past
    // their first frame.
    advance(1200);
    shoot("all");

    // Added only after the first picture, which must show the widgets uncovered.
    stage().addChild(make<PurchaseConfirmTooltip>(Point(800, 560), getString("confirm"), Price{1200, Currency::Coin}));
    shoot("purchase");
}

// The popup and the input panel are disposed of once pictured, so neither shows behind the pane
// that follows.
TEST_P(WidgetGalleryTest, Panes) {
    const auto popup =
        stage().addChild(make<AnimatedPopup>("new_user_title", "new_user_message", "im_new", "ive_played"));
    popup->show();
    // Leaves time for the fade and for the question to be typed out.
    advance(2200);
    shoot("question");
    popup->dispose();

    const auto input =
        stage().addChild(make<InputPanel>(false, InputPanelConfig{.descriptionKey = "tip1", .fieldWidth = 400}));
    tick();
    shoot("input");
    // Nothing has been typed, so this pictures the panel's answer to an empty field.
    input->findChild<Button>("input_confirm_btn")->trigger();
    tick();
    shoot("input-refused");
    input->dispose();

    // The handle ends with this statement and nothing here adds the pane to the stage: `show()`
    // has to do both jobs, placing and keeping it.
    make<CatalogPane>("upgrade")->show();
    advance(300);
    shoot("pane");
}

// Latin, Cyrillic and a right-to-left script. A new language adds six pictures.
INSTANTIATE_TEST_SUITE_P(Languages, WidgetGalleryTest, testing::Values("en", "ru", "fa"));

}  // namespace
}  // namespace brannoc

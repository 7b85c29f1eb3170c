/*
 * Lays out one card with its name, rarity and detail pages above a footer of buttons to upgrade
 * it, use it or apply wild cartridges to it. The constructor adds the card before the buttons, and
 * the upgrade button before the other two, because they read the card's rarity and copy that
 * button's height. From then on `refresh` answers changes in stats, balances, cartridges and wild
 * cartridges: it brings `_card` up to date, and the buttons take their look from the data that
 * card holds. A tap raises an event for the owner or opens a callout or a dialog.
 */
#include "client/ui/menu/component/cartridge/CartridgeCatalog.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/manager/inventory/WildCartridgeManager.h"
#include "client/manager/inventory/WildCartridgeRules.h"
#include "client/server/hub/Hub.h"
#include "client/server/model/PlayerCollection.h"
#include "client/server/model/PlayerWallet.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/stage/Assets.h"
#include "client/ui/general/PointerSpot.h"
#include "client/ui/general/Reading.h"
#include "client/ui/general/ShinyButton.h"
#include "client/ui/general/TwoLineButton.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/component/InventoryArt.h"
#include "client/ui/menu/component/cartridge/CardDetailPages.h"
#include "client/ui/menu/component/cartridge/CartridgeOptions.h"
#include "client/ui/menu/inventory/WildCartridgeDialog.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

using TextManager::getString;

constexpr double COLUMN_CENTER = CatalogPane::LEFT_COLUMN_WIDTH / 2;
/// Centred on the column at 55 and 88.
constexpr Rect NAME_AREA{COLUMN_CENTER - 80, 55 - 25, 160, 50};
constexpr Rect RARITY_AREA{COLUMN_CENTER - 60, 88 - 25, 120, 50};
constexpr int NAME_SIZE = 22;
constexpr int RARITY_SIZE = 18;
constexpr double CARD_CENTER_Y = 175;
// The card is scaled by 180 / 240 = 0.75, so it is 150 wide and, centred at 175, reaches from 85
// to 265.
constexpr double CARD_HEIGHT = 180;

constexpr Rect PAGES_AREA{CatalogPane::LEFT_COLUMN_WIDTH, 10, 540, 344};
/// The page indicator's bottom, above the footer.
constexpr double INDICATOR_BOTTOM_GAP = 100;

constexpr double FOOTER_BOTTOM_PADDING = 30;
constexpr double BUTTON_WIDTH = 180;
constexpr double WILD_BUTTON_X = 20;
constexpr double WILD_BUTTON_WIDTH = 160;
constexpr double WILD_BUTTON_PADDING = 8;
constexpr double WILD_ICON_SIZE = 30;
constexpr int WILD_LABEL_SIZE = 18;
// With its width added, each x gives the span of a button when reading left to right: 20 to 180
// for the wild button, 240 to 420 for the use button and 530 to 710 for the upgrade button.
constexpr double USE_BUTTON_X = 240;
constexpr double UPGRADE_BUTTON_X = 530;
constexpr Color COST_OUT_OF_REACH_COLOR = 0x212121;
constexpr Color COST_UNAFFORDABLE_COLOR = 0xFF7777;
constexpr double CALLOUT_GAP = 10;

// The entrance: when each piece starts, and how far it rises.
constexpr double CARD_DELAY = 0.08;
constexpr double NAME_DELAY = 0.12;
constexpr double RARITY_DELAY = 0.15;
constexpr double PAGES_DELAY = 0.17;
constexpr double RISE_SECONDS = 0.1;
constexpr double RISE_DISTANCE = 12;
constexpr double SETTLE_SECONDS = 0.12;

// The object must already stand in its final place, since its current y becomes the end of the
// tween. A second call during the delay or the rise would take the lowered y as the target. The
// tween is returned so that a caller can add to it.
Tween riseIn(DisplayObject& object, double delay) {
    const double y = object.y();
    object.setAlpha(0);
    object.setY(y + RISE_DISTANCE);
    return tween(object, RISE_SECONDS).fadeTo(1).yTo(y).ease(Ease::Out).delay(delay);
}

/// Grows from one share of its size past another, and settles.
void popIn(DisplayObject& object, double delay, double startShare, double peakShare) {
    // The scale on entry is the one it settles at. For the card at 0.75, shares of 0.65 and 1.08
    // mean a start at 0.4875, a peak at 0.81 and a return to 0.75.
    const double scale = object.scale();
    object.setScale(scale * startShare);
    riseIn(object, delay).scaleTo(scale * peakShare).then(SETTLE_SECONDS).scaleTo(scale).ease(Ease::OutBack);
}

}  // namespace

Color CartridgeCatalog::rarityColor(battle::Rarity rarity) {
    switch (rarity) {
        case battle::Rarity::Common: return 0x009FE5;
        case battle::Rarity::Rare: return 0xE2B700;
        case battle::Rarity::Epic: return 0x7C00FF;
        case battle::Rarity::Legendary: return 0xE50078;
        // Cards without a rarity leave the switch and take the theme's light blue. With no default
        // case, a compiler can still warn about a rarity that is added later and not handled here.
        case battle::Rarity::None: break;
    }
    return KeshTheme::LIGHT_BLUE_TEXT_COLOR;
}

CartridgeCatalog::CartridgeCatalog(const CardData& card, std::string_view titleKey, bool showUseButton)
    : CatalogPane(titleKey) {
    addCardColumn(card);
    // The last argument is the indicator's bottom measured from the top of the pages, hence the
    // subtraction of their y. A content height of 454 gives 454 - 100 - 10 = 344, exactly the
    // height of the pages.
    _pages = addChild(make<CardDetailPages>(card, PAGES_AREA.width, PAGES_AREA.height,
                                            panelContentHeight() - INDICATOR_BOTTOM_GAP - PAGES_AREA.y));
    _pages->setPosition(readingArea(PAGES_AREA, actualWidth()).topLeft());

    _footer = addChild(make<Sprite>());
    addUpgradeButton();
    if (showUseButton) {
        addUseButton();
    }
    addWildButton();
    refresh();
    playEntrance();

    listen(Hub::events(), UPDATE_USER_STATS, &CartridgeCatalog::refresh);
    listen(Hub::events(), UPDATE_USER_BALANCES, &CartridgeCatalog::refresh);
    listen(Hub::events(), UPDATE_USER_CARTRIDGES, &CartridgeCatalog::refresh);
    listen(WildCartridgeManager::instance(), CHANGE, &CartridgeCatalog::refresh);
    // The refresh above runs while the pane is still being built, so the wild button's state is
    // worked out again when it reaches the stage.
    listen(*_wildButton, ADDED_TO_STAGE, &CartridgeCatalog::refreshWildButton);
}

void CartridgeCatalog::onDispose() {
    // The dialog is not a child of this pane, which holds it only weakly, so it has to be closed
    // here or it would outlive the card it was opened for.
    _wildDialog.disposeAndReset();
    CatalogPane::onDispose();
}

void CartridgeCatalog::addCardColumn(const CardData& card) {
    _card = addChild(make<Cartridge>(card));
    _card->hideEnergy();
    _card->setTouchable(false);
    // The pivot moves to the middle so that the position below is the card's centre and the
    // entrance scales it about that point.
    _card->alignPivot();
    _card->setPosition(readingX(COLUMN_CENTER, 0, actualWidth()), CARD_CENTER_Y);
    _card->setScale(CARD_HEIGHT / Cartridge::HEIGHT);

    _name = addChild(make<TextBox>(readingArea(NAME_AREA, actualWidth()), card.name(),
                                   TextBoxFormat::title(NAME_SIZE).centered().singleLine().shrinkTo()));
    const auto rarityFormat =
        TextBoxFormat::body(RARITY_SIZE, rarityColor(card.rarity)).centered().singleLine().shrinkTo();
    _rarity =
        addChild(make<TextBox>(readingArea(RARITY_AREA, actualWidth()), getString(nameOf(card.rarity)), rarityFormat));
}

void CartridgeCatalog::addUpgradeButton() {
    _upgradeButton = make<TwoLineButton>(keshTexture("button_gray_wireframe_up"), "", "", BUTTON_WIDTH);
    _upgradeButton->setName("cartridge_catalogue_upgrade_btn");
    _upgradeButton->addIcon("icon_coin");
    placeInFooter(*_upgradeButton, UPGRADE_BUTTON_X);
    // The button stays enabled when copies or coins are short, because the tap is what explains
    // the shortage.
    listen(*_upgradeButton, TRIGGERED, &CartridgeCatalog::onTapUpgrade);
    // A lesson's hand rests on the button's end and lies beside the pane, leaving the price to be read.
    const auto end = addChild(make<PointerSpot>("cartridge_catalogue_upgrade_btn_end", *_upgradeButton, *_upgradeButton,
                                                PointerSpot::Edge::Right));
    if (isRightToLeft())
        end->mirror();
}

void CartridgeCatalog::addUseButton() {
    Button& button = *make<Button>(getString("use"), styles::ORANGE_WIREFRAME_BUTTON);
    button.setName("cartridge_catalogue_use_btn");
    button.setSize(BUTTON_WIDTH, _upgradeButton->height());
    placeInFooter(button, USE_BUTTON_X);
    // The button turns itself off at the first tap and nothing in this class turns it on again, so
    // a pane offers its card as a candidate once.
    listen(button, TRIGGERED, [this, &button] {
        button.setEnabled(false);
        playSound("sfx_gui_weapon_candidate");
        dispatch(CANDIDATE_CARTRIDGE, _card->data());
    });
}

void CartridgeCatalog::addWildButton() {
    const battle::Rarity rarity = _card->data().rarity;
    _wildButton = make<ShinyButton>(getString("wild_use"), styles::SIMPLE_BUTTON);
    _wildButton->setName("cartridge_catalogue_wild_btn");
    _wildButton->setIcon(InventoryArt::icon(WildCartridgeRules::rewardKey(rarity), WILD_ICON_SIZE));
    _wildButton->setSize(WILD_BUTTON_WIDTH, _upgradeButton->height());
    _wildButton->setPaddingLeft(WILD_BUTTON_PADDING);
    _wildButton->setPaddingRight(WILD_BUTTON_PADDING);
    KeshTheme::applyButtonTypography(*_wildButton, KeshTheme::titleFormat(WILD_LABEL_SIZE),
                                     KeshTheme::titleFormat(WILD_LABEL_SIZE, KeshTheme::LIGHT_DISABLED_TEXT_COLOR));
    placeInFooter(*_wildButton, WILD_BUTTON_X);
    // The rarity is captured when the button is built, while the id is read at the tap.
    listen(*_wildButton, TRIGGERED, [this, rarity] { _wildDialog = WildCartridgeDialog::open(_card->id(), rarity); });
}

// Takes x as the edge in reading order and sets the button by its centre, so that the entrance can
// scale it in place. Its size must be final before the call: a button 180 wide at x 240 is centred
// on 330 when reading left to right, and a later resize would not move it.
void CartridgeCatalog::placeInFooter(DisplayObject& button, double x) {
    button.alignPivot();
    button.setPosition(readingX(x, button.width(), actualWidth()) + button.width() / 2,
                       panelContentHeight() - FOOTER_BOTTOM_PADDING - button.height() / 2);
    _footer->addChild(&button);
}

void CartridgeCatalog::playEntrance() {
    popIn(*_card, CARD_DELAY, 0.65, 1.08);
    riseIn(*_name, NAME_DELAY);
    riseIn(*_rarity, RARITY_DELAY);
    riseIn(*_pages, PAGES_DELAY);
    const double rowsShown = _pages->revealRows(PAGES_DELAY);
    // The buttons come last: `revealRows` returns the time at which the rows are out, and the
    // footer follows one rise later.
    for (DisplayObject* button : _footer->children()) {
        popIn(*button, rowsShown + RISE_SECONDS, 0.9, 1.03);
    }
}

void CartridgeCatalog::refresh() {
    // This comes first because the cost, the copies and the top level are all read from the card's
    // data below. A card that the player does not own keeps the data it was built with.
    if (const OwnedCard* owned = PlayerCollection::findCartridge(_card->id())) {
        const int required = gameConfig().upgrades().requiredCartridges(_card->data().rarity, owned->level);
        _card->setProgress({.count = owned->cards, .max = required}, owned->level);
    }
    const bool hasCopies = _card->data().upgradable();
    // Having exactly the cost is enough: a price of 100 is white with 100 coins and red with 99.
    const Color affordability = upgradeCost() > PlayerWallet::coin() ? COST_UNAFFORDABLE_COLOR : COLOR_WHITE;
    _upgradeButton->setVisible(!_card->data().maxedOut());
    _upgradeButton->setTexture(keshTexture(hasCopies ? "button_green_wireframe_up" : "button_gray_wireframe_up"));
    _upgradeButton->setText(getString("upgrade_level"), concat(upgradeCost()));
    // Without enough copies the price keeps its dark colour whatever the balance, as coins alone
    // would not allow the upgrade.
    _upgradeButton->setTextColors(COLOR_WHITE, hasCopies ? affordability : COST_OUT_OF_REACH_COLOR);
    refreshWildButton();
}

void CartridgeCatalog::refreshWildButton() {
    const WildCartridgeManager& wild = WildCartridgeManager::instance();
    const CardData& card = _card->data();
    // Wild cartridges are offered only for a card the player owns, with a rarity and with levels
    // left to gain.
    const bool offered = wild.unlocked() && !card.maxedOut() && card.rarity != battle::Rarity::None &&
                         PlayerCollection::findCartridge(card.id);
    _wildButton->setVisible(offered);
    // A card that already has its copies needs no wild ones, so the button is shown but disabled.
    // Until the manager is ready its `enabled` state is not consulted, and the button can be
    // tapped.
    _wildButton->setEnabled(offered && !card.upgradable() && (!wild.ready() || wild.enabled()));
    // Shining asks for more than being enabled: the manager must be ready with nothing pending,
    // and hold at least one wild cartridge of this rarity.
    _wildButton->setShining(_wildButton->isEnabled() && wild.ready() && !wild.pending() &&
                            wild.balance(card.rarity) > 0);
}

int CartridgeCatalog::upgradeCost() const {
    return gameConfig().upgrades().requiredCoins(_card->data().level);
}

void CartridgeCatalog::onTapUpgrade() {
    // Copies are checked before coins, so a player who lacks both is told about the copies.
    if (!_card->data().upgradable()) {
        TextCallout::show(getString("cartridge_shortage"), *_upgradeButton);
    } else if (upgradeCost() > PlayerWallet::coin()) {
        offerShop();
    } else {
        // The listener goes before the event is raised, so a further tap cannot ask for the same
        // upgrade again, even while the owner is still handling the first.
        unlisten(*_upgradeButton);
        dispatch(UPGRADE, _card->data());
    }
}

void CartridgeCatalog::offerShop() {
    const auto offer = make<LayoutGroup>(VerticalLayout{.gap = CALLOUT_GAP, .hAlign = HAlign::Center});
    offer->addChild(make<Label>(getString("coin_shortage")));
    listen(*offer->addChild(make<Button>(getString("title_shop"), styles::SIMPLE_BUTTON)), TRIGGERED, [this] {
        playSound("sfx_gui_click_wet");
        // The request has to bubble through the pane's parents, so it is sent before CLOSE, on
        // which the owner may remove the pane.
        bubble(SCREEN_REQUEST, {SCREEN_ID_SHOP});
        dispatch(CLOSE);
    });
    Callout::show(offer, *_upgradeButton);
}

}  // namespace brannoc

/*
 * Shows one chest with its rewards and the buttons to start, skip or boost its unlock, and reports
 * the player's choices to its owner as events. A pane for a sale or for a chest outside the
 * lobby's slots keeps what its record says. For a lobby chest, followInventory runs on each change
 * of inventory, cartridges or balances and brings buttons, price and countdown into line with the
 * chest's state. Taps, the countdown and the inventory can each ask for the opening, and
 * requestOpening lets just one such request out.
 */
#include "client/ui/menu/chest/ChestCatalog.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/manager/inventory/ChestBoostRules.h"
#include "client/manager/inventory/ChestRewardRules.h"
#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/manager/inventory/WildCartridgeManager.h"
#include "client/server/model/PlayerWallet.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/general/Reading.h"
#include "client/ui/general/ShinyButton.h"
#include "client/ui/general/TwoLineButton.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/chest/ChestArt.h"
#include "client/ui/menu/chest/ChestRewardList.h"
#include "client/ui/menu/chest/ChestSlot.h"
#include "client/ui/menu/chest/DigitalRain.h"
#include "client/ui/menu/component/InventoryArt.h"
#include "client/ui/menu/inventory/ChestBoostCallout.h"
#include "client/ui/menu/inventory/InventoryTexts.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/Toast.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"
#include "protocol/ChestCatalog.h"
#include "protocol/Chests.h"
#include "protocol/Rewards.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double PANE_WIDTH = 750;
constexpr double PANE_HEIGHT = 470;
constexpr Rect NAME_AREA{8, 0, 184, 32};
constexpr Rect ARENA_AREA{8, 32, 184, 26};
constexpr Point CHEST_CENTER{100, 155};
constexpr double CHEST_HEIGHT = 160;
constexpr Rect COUNTDOWN_AREA{20, 246, 160, 50};
constexpr Rect LIST_AREA{225, 8, 505, 302};

constexpr double BUTTONS_Y = 319;
constexpr double BUTTON_WIDTH = 200;
// The start button spans x 530 to 730 and the instant button 310 to 510. That leaves 20 between
// them, and the right edge is that of the reward list.
constexpr double START_BUTTON_X = PANE_WIDTH - 220;
constexpr double INSTANT_BUTTON_X = PANE_WIDTH - 440;
constexpr Rect BOOST_BUTTON_AREA{12, BUTTONS_Y, 176, 66};
constexpr double BOOST_ICON_SIZE = 44;
constexpr double CLOCK_ICON_SIZE = 22;
constexpr double HAND_TIP_INSET = 2;
constexpr Color UNAFFORDABLE_COLOR = 0xFF5555;

constexpr double APPEAR_SECONDS = 0.25;
constexpr double POP_START_SCALE = 0.65;
constexpr double TEXT_SLIDE = 14;
constexpr double TEXT_DELAY = 0.08;
constexpr double BUTTON_DELAY = 0.2;
constexpr double TICK_INTERVAL_MS = 1000;
constexpr double REFUSAL_SECONDS = 0.5;
/// A tap on the instant button that began this soon after the buttons changed places was meant for what was there
/// before, such as the second tap of a double tap on the start button; it spends no gems.
constexpr double SETTLING_SECONDS = 0.4;

double uptimeSeconds() {
    return Runtime::current().clock().uptimeMs() / 1000;
}

PlayerInventoryManager& inventory() {
    return PlayerInventoryManager::instance();
}

// One second or less reads as "now", the same limit at which addButtons hides the instant button
// of a chest that is not for sale.
std::string durationText(int seconds) {
    return seconds <= 1 ? TextManager::getString("now") : StringUtil::formatCompactDuration(seconds);
}

// The scale at the time of the call is the one it ends on, so set the final scale first. A chest
// at 0.5 starts at 0.325 and grows back to 0.5. A second call during the animation would take a
// passing scale for the final one.
void popIn(DisplayObject& object, double delay) {
    const double scale = object.scale();
    object.setScale(scale * POP_START_SCALE);
    object.setAlpha(0);
    tween(object, APPEAR_SECONDS).delay(delay).scaleTo(scale).fadeTo(1).ease(Ease::OutBack);
}

// The text starts 14 above its area and slides down into it while it fades in.
Ref<TextBox> makeSlidingText(const Rect& area, std::string text, const TextBoxFormat& format) {
    const auto box = make<TextBox>(readingArea(area, PANE_WIDTH).translated({0, -TEXT_SLIDE}), std::move(text),
                                   format.centered().singleLine().shrinkTo());
    box->setAlpha(0);
    tween(*box, APPEAR_SECONDS).delay(TEXT_DELAY).yTo(area.y).fadeTo(1).ease(Ease::Out);
    return box;
}

Ref<TwoLineButton> makeAction(std::string_view skin, std::string_view titleKey, std::string value, double x) {
    const auto button =
        make<TwoLineButton>(keshTexture(skin), TextManager::getString(titleKey), std::move(value), BUTTON_WIDTH);
    // With the pivot in the middle the button grows from its centre. Adding the pivot back to the
    // position keeps x and BUTTONS_Y the place of its top left corner.
    button->alignPivot();
    button->setPosition(readingX(x, button->width(), PANE_WIDTH) + button->pivotX(), BUTTONS_Y + button->pivotY());
    popIn(*button, BUTTON_DELAY);
    return button;
}

}  // namespace

// Having a price at all makes the pane a sale, even a price of 0. Otherwise the price comes from
// the time left. That is read from the member, since the parameter has been moved from, so _record
// has to be declared before _price.
ChestCatalog::ChestCatalog(ChestRecord record, int slotIndex, bool available, std::optional<int> price)
    : CatalogPane("chest_catalogue", {.width = PANE_WIDTH, .height = PANE_HEIGHT}),
      _record(std::move(record)),
      _slotIndex(slotIndex),
      _available(available),
      _forSale(price.has_value()),
      _price(price ? *price : ChestRewardRules::timeToGem(static_cast<double>(_record.remainingSeconds))) {}

void ChestCatalog::initialize() {
    addChest();
    const ChestCatalogTables catalog = _record.catalog ? *_record.catalog : ChestCatalogTables{};
    addChild(make<ChestRewardList>(catalog, _record.chestId, readingArea(LIST_AREA, PANE_WIDTH)));
    addButtons();
    if (_forSale || !isLobbyChestSlot(_slotIndex))
        return;
    // The boost button comes before the listeners and the first followInventory, because
    // updateBoostButton uses it without a check. The early return above leaves it unset, so
    // nothing on that path may call followInventory.
    addBoostButton();
    listen(inventory(), CHANGE, &ChestCatalog::followInventory);
    listen(inventory(), INVENTORY_RESULT, &ChestCatalog::onInventoryResult);
    listen(WildCartridgeManager::instance(), CHANGE, &ChestCatalog::followInventory);
    listen(Hub::events(), UPDATE_USER_BALANCES, &ChestCatalog::followInventory);
    // requestOpening does nothing while the pane is off the stage, so the chest is looked at once
    // more when the pane arrives there.
    listen(*_boostButton, ADDED_TO_STAGE, &ChestCatalog::followInventory);
    followInventory();
}

void ChestCatalog::onDispose() {
    // The callout is not a child of this pane, so it is disposed here rather than left pointing at
    // a button that is going away.
    _boostCallout.disposeAndReset();
    CatalogPane::onDispose();
}

void ChestCatalog::addChest() {
    const auto chest = addChild(makeChestArt(_record.chestId));
    // Brings any chest to a height of 160: one declared 320 high gets the scale 0.5. This comes
    // before popIn, which takes the scale it finds as its goal.
    chest->setScale(CHEST_HEIGHT / chest->declaredSize().y);
    chest->setPosition(readingX(CHEST_CENTER.x, 0, PANE_WIDTH), CHEST_CENTER.y);
    chest->setAnimation("idle");
    chest->play();
    popIn(*chest, 0);

    addChild(makeSlidingText(NAME_AREA, TextManager::getString(concat("chest_id_", _record.chestId)),
                             TextBoxFormat::title(22)));
    addChild(makeSlidingText(ARENA_AREA,
                             concat(TextManager::getString("arena"), " ", StringUtil::getLocalDigits(_record.arena)),
                             TextBoxFormat::body(16, KeshTheme::LIGHT_BLUE_TEXT_COLOR)));
}

void ChestCatalog::addButtons() {
    // This is the time left when the record was made. For a chest the inventory knows,
    // followInventory soon puts its own figure in place of it.
    const int seconds = static_cast<int>(_record.remainingSeconds);
    _startButton = addChild(makeAction(_available ? "button_cyan_wireframe_up" : "button_gray_wireframe_up",
                                       "open_start", durationText(seconds), START_BUTTON_X));
    _startButton->setName("chest_catalogue_unlock_btn");
    // The clock says that the second line is how long the unlock takes, and not the end of the title's phrase.
    _startButton->addIcon("icon_timer_simple", CLOCK_ICON_SIZE, true);
    _startButton->setVisible(!_forSale);
    listen(*_startButton, TRIGGERED, &ChestCatalog::onTapStart);
    // A hand that shows where to start the unlock points at the button's lower edge, and leaves its words to be read;
    // its fingertip rests just inside, so that a tap where it points lands on the button.
    const auto foot = addChild(make<Sprite>());
    foot->setName("chest_catalogue_unlock_foot");
    foot->setTouchable(false);
    // The button's y is its centre, so adding the pivot gives the lower edge. For a button 66 high
    // that is 352 + 33, less the inset of 2, which makes 383.
    foot->setPosition(_startButton->x(), _startButton->y() + _startButton->pivotY() - HAND_TIP_INSET);

    _instantButton = addChild(makeAction("button_purple_wireframe_up", "open_instant", "", INSTANT_BUTTON_X));
    _instantButton->setName("chest_catalogue_instant_btn");
    _instantButton->addIcon("icon_gem");
    _instantButton->setVisible(_forSale || seconds > 1);
    listen(*_instantButton, TRIGGERED, &ChestCatalog::onTapInstant);
    // Heard after the button's own handling, so that a tap still knows when its touch began.
    listen(*_instantButton, TOUCH, [this](const Touch& touch) {
        if (touch.began())
            _instantTouchBegan = touch.time;
        else if (touch.ended())
            _instantTouchBegan.reset();
    });
    // The instant button was made with an empty value. setPrice fills it in and picks its colour,
    // so it has to come after the button exists.
    setPrice(_price);
}

void ChestCatalog::addBoostButton() {
    _boostButton = addChild(make<ShinyButton>(InventoryTexts::t("boost_short"), styles::SIMPLE_BUTTON));
    _boostButton->setName("chest_catalogue_boost_btn");
    _boostButton->setIcon(InventoryArt::icon("chest_boosts", BOOST_ICON_SIZE));
    _boostButton->setSize(BOOST_BUTTON_AREA.width, BOOST_BUTTON_AREA.height);
    _boostButton->setPosition(readingArea(BOOST_BUTTON_AREA, PANE_WIDTH).topLeft());
    listen(*_boostButton, TRIGGERED,
           [this] { _boostCallout = ChestBoostCallout::open(*_boostButton, userChestId(), _slotIndex); });
}

void ChestCatalog::updateBoostButton() {
    // An empty reason means that nothing stands against the boost, and one usable boost is enough
    // to make the button shine.
    const bool usable = std::ranges::any_of(BOOST_IDS, [this](const char* boost) {
        return ChestBoostRules::reason(inventory().state(), boost, userChestId()).empty();
    });
    _boostButton->setVisible(WildCartridgeManager::instance().unlocked());
    _boostButton->setShining(usable && !inventory().pending());
}

void ChestCatalog::followInventory() {
    updateBoostButton();
    const InventoryChest* chest = inventory().chest(userChestId());
    // A known chest can be tapped unless a request is pending. When the inventory is supported but
    // does not hold the chest, both buttons stay dead. Without inventory support they work from
    // the record alone.
    const bool idle = chest ? !inventory().pending() : !inventory().supported();
    _startButton->setTouchable(idle);
    _instantButton->setTouchable(idle);
    if (!chest)
        return;

    // Starting needs a chest that is still waiting and a free normal lane. onTapStart reads this
    // flag to choose between starting and refusing.
    _available = idle && chest->state == ChestState::Received && !inventory().state()->unlockingIn(UnlockLane::Normal);
    if (chest->state == ChestState::Ready)
        return showReady(*chest);
    if (chest->state == ChestState::Unlocking) {
        addTimer(inventory().remaining(*chest));
        // addTimer works from whole seconds and does its work only once, so the chest's exact time
        // replaces its estimate on every run. The countdown thus follows a changed finish time,
        // and showReady can compare the two times for equality.
        _finishAtMs = chest->finishAtMs;
    } else {
        _startButton->setText(TextManager::getString("open_start"), durationText(inventory().remaining(*chest)));
        // A chest that has gone back to waiting can be started again.
        if (chest->state == ChestState::Received && !inventory().pending())
            showStartButton(true);
    }
    // The gem cost and the wallet can both change while the pane is open, so the price and its
    // colour are set again each time.
    setPrice(chest->gemCost);
}

void ChestCatalog::showReady(const InventoryChest& chest) {
    // From here on a tap on the start button opens the chest instead of starting its unlock.
    _ready = true;
    _countdown.cancel();
    _instantButton->setVisible(false);
    // With no time or price under it, the word stands in the middle of the button rather than over an empty line.
    _startButton->setText(TextManager::getString("chest_action_open"), "");
    _startButton->addIcon("");
    _startButton->setTitleAlone(true);
    _startButton->setVisible(true);
    if (_countdownText)
        _countdownText->setText(InventoryTexts::t("ready"));
    // The chest opens by itself only if it became ready at the very time this pane was counting
    // down to. One that was ready when the pane opened has no _finishAtMs to match and waits for a
    // tap, as does one whose finish time has changed since.
    if (!inventory().pending() && _finishAtMs && chest.finishAtMs == _finishAtMs)
        requestOpening();
}

void ChestCatalog::onInventoryResult(const InventoryResult& result) {
    const InventoryChest* keyed = ChestBoostRules::masterKeyReadyChest(inventory().state(), result);
    // Both id and slot have to match, so a master key used on another chest does not open this
    // one.
    if (keyed && keyed->userChestId == userChestId() && keyed->slot == _slotIndex)
        requestOpening();
}

void ChestCatalog::setPrice(int gems) {
    _price = gems;
    _instantButton->setText(TextManager::getString("open_instant"), concat(gems));
    // A price equal to the player's gems is still affordable: with 40 gems, 40 stays white and 41
    // turns red.
    _instantButton->setTextColors(COLOR_WHITE, gems > PlayerWallet::gem() ? UNAFFORDABLE_COLOR : COLOR_WHITE);
}

// Turns the pane to its unlocking look, once. followInventory calls it on every change while the
// chest unlocks, and the check on _countdownText keeps a second timer, sound and plate from being
// added.
void ChestCatalog::addTimer(int seconds) {
    if (_countdownText)
        return;
    // At least one second is counted, so that a chest with no time left still gets its tick, and
    // the end is handled in onTick alone.
    seconds = std::max(1, seconds);
    // The product is taken in 64 bits, since 30 days are 2,592,000,000 ms, more than a 32-bit int
    // holds.
    _finishAtMs = inventory().nowMs() + seconds * std::int64_t{1000};
    _countdown = every(TICK_INTERVAL_MS, [this] { onTick(); });
    playSound("sfx_gui_unlocking");
    showStartButton(false);

    addBackChrome(make<DigitalRain>(LEFT_COLUMN_WIDTH, PANE_HEIGHT))->setX(readingX(0, LEFT_COLUMN_WIDTH, PANE_WIDTH));
    const Rect countdown = readingArea(COUNTDOWN_AREA, PANE_WIDTH);
    const auto plate = addChild(make<Image>(keshTexture("chest_catalog_item_bg")));
    plate->setSize(countdown.width, countdown.height);
    plate->setPosition(countdown.topLeft());
    // The text box is 8 narrower at each side and 10 shorter at top and bottom than its plate, 144
    // by 30 inside 160 by 50.
    _countdownText = addChild(make<TextBox>(countdown.inflated(-8, -10), StringUtil::formatCompactDuration(seconds),
                                            TextBoxFormat::title(22).centered().singleLine().shrinkTo()));
}

void ChestCatalog::onTick() {
    const int seconds = inventory().secondsUntil(_finishAtMs.value_or(0));
    _countdownText->setText(StringUtil::formatCompactDuration(seconds));
    if (seconds > 0)
        return;
    // The timer stops before anything is asked for, so the request is not repeated every second.
    // With inventory support the refresh brings the chest's new state, and showReady decides on
    // the opening; without it, the pane asks for the opening directly.
    _countdown.cancel();
    inventory().supported() ? inventory().refresh() : requestOpening();
}

void ChestCatalog::requestOpening() {
    // The stage is checked first, so a call made off the stage does not use up the one request.
    // After that the flag stays set, and a tap that coincides with the countdown's end cannot open
    // the chest twice.
    if (isOnStage() && !std::exchange(_openRequested, true))
        dispatch(CHEST_UNLOCKED);
}

void ChestCatalog::onTapStart() {
    if (_ready)
        return requestOpening();
    if (_available && !inventory().pending()) {
        dispatch(CHEST_UNLOCK_START);
    } else {
        Toast::show(TextManager::getString("already_unlocking_chest"), REFUSAL_SECONDS);
        playSound("sfx_gui_deny");
    }
    // The tutorial hears of the tap whether the start was asked for or refused, but not when the
    // tap opened a ready chest.
    bubble(TUTORIAL_START_CHEST_UNLOCK);
}

void ChestCatalog::showStartButton(bool shown) {
    // Only a real change of visibility counts as a move. followInventory repeats this call with
    // the same value, and that must not restart the settling time.
    if (_startButton->isVisible() != shown)
        _buttonsMovedAt = uptimeSeconds();
    _startButton->setVisible(shown);
}

void ChestCatalog::onTapInstant() {
    // If the buttons moved at 10.0 seconds, a touch that began at 10.3 is ignored and one at 10.5
    // goes through. What counts is when the touch began, not when it was lifted; if that is not
    // known, the present time stands in for it.
    if (_buttonsMovedAt && _instantTouchBegan.value_or(uptimeSeconds()) < *_buttonsMovedAt + SETTLING_SECONDS)
        return;
    if (_price > PlayerWallet::gem())
        return showGemShortage();
    dispatch(CHEST_UNLOCK_SKIP);
    // For a sale the event is all that the pane does; the request below concerns only a chest the
    // player already has.
    if (_forSale)
        return;

    // Slot, id and price are copied and the pane is not captured, so a confirmation can run this
    // later without needing the pane. The request carries the price that stood at the tap, even if
    // setPrice has changed it since.
    const auto skip = [slot = _slotIndex, id = userChestId(), gems = _price] {
        PlayerInventoryManager::instance().requestChestUnlockSkip(slot, id, gems);
    };
    if (const InventoryChest* chest = inventory().chest(userChestId()); chest && chest->isCrewChest()) {
        // A crew chest's skip waits for the player to confirm it; any other is requested at once.
        ChestBoostCallout::confirm(*_instantButton, InventoryTexts::t("crew_ends"), skip);
    } else {
        skip();
    }
}

void ChestCatalog::showGemShortage() {
    playSound("sfx_gui_click");
    const auto content = make<LayoutGroup>(VerticalLayout{.gap = 10, .hAlign = HAlign::Center});
    content->addChild(make<TextBox>(TextManager::getString("gem_shortage"), TextBoxFormat::body(20)));
    const auto shop = content->addChild(make<Button>(TextManager::getString("title_shop"), styles::SIMPLE_BUTTON));
    listen(*shop, TRIGGERED, [this] {
        playSound("sfx_gui_click_wet");
        // The shop is asked for before CLOSE, while the pane is still open: a pop-up's requests
        // reach the lobby through its owner.
        dispatch(SCREEN_REQUEST, {SCREEN_ID_SHOP});
        dispatch(CLOSE);
    });
    Callout::show(content, *_instantButton);
}

}  // namespace brannoc

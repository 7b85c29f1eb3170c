/*
 * Shows one chest slot and switches its look by state. Records and states come in through
 * setChestData, clearSlot and setState, and end in applyState, which picks the background, button,
 * ribbon and countdown. A newly won chest takes a detour: flyIn moves it while it still belongs to
 * the layer above the scene, and land makes it a child of the slot before the state is applied.
 * Taps change nothing here but are dispatched as events for the owner to act on.
 */
#include "client/ui/menu/chest/ChestSlot.h"

#include "client/lang/LanguageLoader.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/BondLayer.h"
#include "client/ui/general/PointerSpot.h"
#include "client/ui/menu/chest/ChestArt.h"
#include "client/ui/menu/component/InventoryArt.h"
#include "client/ui/menu/inventory/InventoryTexts.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/ImageButton.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"
#include "protocol/Chests.h"
#include "protocol/Rewards.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr Rect BACKGROUND_GRID{12, 12, 66, 50};
constexpr double BUTTON_MARGIN = 10;
constexpr int LABEL_SIZE = 18;
constexpr double CHEST_SCALE = 0.5;
constexpr double CHEST_Y = ChestSlot::BACKGROUND_HEIGHT * 0.45;
/// Just above the background.
constexpr int CHEST_LAYER = 1;

constexpr double RIBBON_ALPHA = 0.75;
constexpr double RIBBON_MARGIN = 4;
constexpr double TIMER_ICON_SIZE = 22;
constexpr double TIMER_ICON_GAP = 4;
constexpr Point BADGE_POSITION{6, 7};
constexpr double BADGE_SIZE = 56;

constexpr double FLIGHT_SECONDS = 1;
constexpr double FLIGHT_PEAK_SCALE = 0.75;
constexpr double WIGGLE_SECONDS = 0.15;
// Comes to 0.625 by 0.375, so the chest is squashed wider and flatter than its resting 0.5.
constexpr Point WIGGLE_SCALE = Point(1.25, 0.75) * CHEST_SCALE;
// An even count, so that the passes out and back finish at the resting size.
constexpr int WIGGLE_PASSES = 6;
constexpr double TICK_INTERVAL_MS = 1000;

// Without the layer, or with something else as its first child, this gives null, and setChestData
// places a chest of its own without a flight.
AnimatedSkeleton* wonChest() {
    Sprite* const layer = BondLayer::find();
    return layer ? dynamic_cast<AnimatedSkeleton*>(layer->childAt(0)) : nullptr;
}

}  // namespace

ChestSlot::ChestSlot(int index, double width) : _index(index), _width(width) {
    setName(concat("chest_slot", index));
}

// Creates the parts that the other methods write to without checking, so a record or state can be
// given only after this has run.
void ChestSlot::initialize() {
    _background = addChild(make<ImageButton>(keshTexture("chest_slot_empty"), BACKGROUND_GRID));
    _background->setSize(_width, BACKGROUND_HEIGHT);
    _background->setScaleWhenDown(1);
    listen(*_background, TRIGGERED, &ChestSlot::onTap);
    // A lesson's hand lies beside the slot and points at the chest from its side: coming down from above, it lay over
    // the arena's picture and read as pointing at that. The arena's name and the slot's button stay in view. It lies on
    // the side of the other slots, which is the left once the slots are laid out from the right.
    PointerSpot& side =
        *addChild(make<PointerSpot>(concat(name(), "_side"), *_background, *_background, PointerSpot::Edge::Right,
                                    PointerSpot::INSET, CHEST_Y / BACKGROUND_HEIGHT));
    if (isRightToLeft())
        side.mirror();

    _placeholder = addChild(make<Image>(keshTexture("chest_placeholder")));
    _placeholder->alignPivot();
    _placeholder->setPosition(_width / 2, CHEST_Y);
    _placeholder->setTouchable(false);
    addRibbon();

    _button = addChild(make<Button>());
    _button->setSize(_width - 2 * BUTTON_MARGIN, BUTTON_HEIGHT);
    _button->setMinTouchSize(0, BUTTON_HEIGHT);
    _button->setPadding({.right = BUTTON_MARGIN, .left = BUTTON_MARGIN});
    _button->setPosition(BUTTON_MARGIN, BACKGROUND_HEIGHT);
    KeshTheme::applyButtonTypography(*_button, KeshTheme::titleFormat(LABEL_SIZE, COLOR_WHITE),
                                     KeshTheme::titleFormat(LABEL_SIZE, KeshTheme::LIGHT_DISABLED_TEXT_COLOR));
    listen(*_button, TRIGGERED, &ChestSlot::onTap);
    // Has to come last: applyState touches the background, placeholder, ribbon and button.
    clearSlot();
}

void ChestSlot::addRibbon() {
    _ribbon = addChild(make<Sprite>());
    _ribbon->setTouchable(false);
    const auto band = _ribbon->addChild(make<Image>(keshTexture("chest_slot_ribbon")));
    band->setWidth(_width - 2 * RIBBON_MARGIN);
    band->setPosition(RIBBON_MARGIN, -band->height() / 2);
    band->setAlpha(RIBBON_ALPHA);
    // The band is centred on the ribbon's own zero line, where the caption is centred as well.
    // Raising the ribbon by half the band makes their lower edges meet: a band 30 high puts the
    // ribbon at 119 + 15 = 134 and ends at 149.
    _ribbon->setY(BACKGROUND_HEIGHT - band->height() / 2);

    _caption = _ribbon->addChild(make<LayoutGroup>(HorizontalLayout{.gap = TIMER_ICON_GAP, .vAlign = VAlign::Center}));
    // Made once and held here, but not yet shown; writeRibbon puts it in the caption for a
    // countdown and takes it out otherwise.
    _timerIcon = InventoryArt::named("icon_timer_simple", TIMER_ICON_SIZE, TIMER_ICON_SIZE);
    _status = _caption->addChild(make<TextBox>("", TextBoxFormat::body(LABEL_SIZE).singleLine()));
}

/// A chest in flight is not yet a child.
void ChestSlot::onDispose() {
    _chest.disposeAndReset();
}

// Replaces whatever the slot held. With a flight the state waits for land; without one the chest
// is built in place and the state applied at once.
void ChestSlot::setChestData(ChestRecord record, bool isNew) {
    reset();
    _record = std::move(record);
    showBadge();
    if (AnimatedSkeleton* won = isNew ? wonChest() : nullptr)
        return flyIn(*won);

    _chest = addChildAt(makeChestArt(_record->chestId), CHEST_LAYER);
    _chest->setPosition(_width / 2, CHEST_Y);
    _chest->setScale(CHEST_SCALE);
    applyState(_record->state);
}

void ChestSlot::clearSlot() {
    reset();
    applyState(ChestState::Opened);
}

void ChestSlot::setState(ChestState state) {
    if (!_record)
        return;
    // Kept in the record too, so that a chest still in flight lands in this state and not in the
    // one it was won with.
    _record->state = state;
    applyState(state);
}

void ChestSlot::onStartUnlock() {
    if (!_record)
        return;
    // Makes onTap ignore the background as well, which stays visible while the button is hidden.
    // The next state other than Unknown brings the button back through applyState.
    _shownState = ChestState::Unknown;
    _button->setVisible(false);
    PlayerInventoryManager::instance().requestChestUnlock(_record->slot);
}

void ChestSlot::setTargetAction(std::string label, bool eligible, bool enabled) {
    // An empty slot is made untouchable whatever `enabled` says, and keeps its label and style.
    setTouchable(enabled && _record);
    if (_record) {
        _button->setLabel(std::move(label));
        _button->setStyleName(eligible ? styles::SIMPLE_POSITIVE_BUTTON : styles::SIMPLE_GRAY_BUTTON);
    }
}

void ChestSlot::wiggleChest() {
    // A chest still on its way in wiggles as it lands.
    if (!_chest || _chest->parent() != this)
        return;
    playSound("sfx_gui_lock");
    // A wiggle under way starts again from the chest's own size, so that its end leaves the chest as it was.
    removeTweens(*_chest);
    _chest->setScale(CHEST_SCALE);
    tween(*_chest, WIGGLE_SECONDS)
        .scaleTo(WIGGLE_SCALE.x, WIGGLE_SCALE.y)
        .ease(Ease::Out)
        .repeat(WIGGLE_PASSES)
        .reverse();
}

AnimatedSkeleton* ChestSlot::getChest() const {
    return _chest;
}

// Lets go of the chest without removing it from its parent. The slot's own pointer is cleared, so
// a later reset cannot dispose of a chest that now belongs to the caller, and its tweens are ended
// so that no wiggle goes on resizing it.
Ref<AnimatedSkeleton> ChestSlot::takeChest() {
    if (_chest)
        removeTweens(*_chest);
    return std::exchange(_chest, nullptr).get();
}

// Leaves the slot without chest, badge, record or timer, also when the chest is still in flight.
// The look is not touched: callers follow up with applyState or a flight.
void ChestSlot::reset() {
    stopTimer();
    _chest.disposeAndReset();
    _badge.disposeAndReset();
    _record.reset();
}

void ChestSlot::flyIn(AnimatedSkeleton& chest) {
    _chest = &chest;
    _placeholder->setVisible(false);
    // The arena or the queued note already shows during the flight, without a countdown.
    writeRibbon(std::nullopt);

    removeTweens(chest);
    // The chest remains a child of its old parent while it flies, so the slot's resting point,
    // (90.5, 67.05) at the default width, is converted to that parent's coordinates.
    const Point target = localTo(*chest.parent(), {_width / 2, CHEST_Y});
    const Tween swell = tween(chest, FLIGHT_SECONDS / 2).scaleTo(FLIGHT_PEAK_SCALE).ease(Ease::In);
    // Half a second up to 0.75, then half a second down to 0.5, so the swelling ends together with
    // the movement.
    swell.then(FLIGHT_SECONDS / 2).scaleTo(CHEST_SCALE).ease(Ease::Out);
    tween(chest, FLIGHT_SECONDS).xTo(target.x).ease(Ease::In);
    // Separate tweens for x and y allow different easing, which bends the path. Both last one
    // second, and this one alone reports the landing.
    tween(chest, FLIGHT_SECONDS).yTo(target.y).ease(Ease::InOutBack).onComplete([this] { land(); });
    dispatch(CHEST_RECEIVED);
}

void ChestSlot::land() {
    // Ends whatever is left of the flight's other tweens, which would otherwise pull the chest
    // towards coordinates of its former parent.
    removeTweens(*_chest);
    addChildAt(_chest.get(), CHEST_LAYER);
    _chest->setPosition(_width / 2, CHEST_Y);
    _chest->setScale(CHEST_SCALE);
    _chest->setTouchable(false);
    applyState(_record->state);
    // Comes after the chest was added to the slot, since wiggleChest ignores a chest that has
    // another parent.
    wiggleChest();
}

// The one place where a state becomes a look. Unknown leaves everything as it is, including a
// button hidden by onStartUnlock.
void ChestSlot::applyState(ChestState state) {
    if (state == ChestState::Unknown)
        return;
    // An unlocking chest with 0 seconds remaining is shown as ready at once. The record is read
    // only for Unlocking, so clearSlot can pass Opened without having one.
    _shownState = state == ChestState::Unlocking && _record->remainingSeconds <= 0 ? ChestState::Ready : state;
    const bool empty = _shownState == ChestState::Opened;
    // Stopped for every state; only Unlocking starts the timer anew, so two countdowns cannot run
    // together.
    stopTimer();
    setIdle(_shownState == ChestState::Ready);
    _placeholder->setVisible(empty);
    _button->setVisible(true);
    _button->setEnabled(!empty);

    if (empty) {
        _ribbon->setVisible(false);
        _badge.disposeAndReset();
        setLook("chest_slot_empty", styles::SIMPLE_GRAY_BUTTON, "chest_action_empty");
    } else if (_shownState == ChestState::Unlocking) {
        startCountdown();
        setLook("chest_slot_progress", styles::SIMPLE_PREMIUM_BUTTON, "chest_action_skip");
    } else if (_shownState == ChestState::Ready) {
        writeRibbon(std::nullopt);
        setLook("chest_slot_ready", styles::SIMPLE_POSITIVE_BUTTON, "chest_action_open");
    } else {
        writeRibbon(std::nullopt);
        setLook("chest_slot_full", styles::SIMPLE_BUTTON, "chest_action_unlock");
    }
}

void ChestSlot::setLook(std::string_view background, const char* buttonStyle, std::string_view labelKey) {
    _background->setTexture(keshTexture(background));
    _button->setStyleName(buttonStyle);
    _button->setLabel(TextManager::getString(labelKey));
}

void ChestSlot::setIdle(bool idle) {
    if (!_chest)
        return;
    if (idle) {
        _chest->setAnimation("idle", Playback::Loop);
        _chest->play();
    } else {
        _chest->clearTracks();
        _chest->pause();
    }
}

// Crew takes precedence: a chest in the crew lane that is also marked queued gets the crew badge
// only. The previous badge must be gone already, which reset sees to.
void ChestSlot::showBadge() {
    const bool byCrew = _record->unlockLane == UnlockLane::Crew;
    if (!byCrew && !_record->queued.value_or(false))
        return;
    _badge = addChild(InventoryArt::icon(byCrew ? BOOST_EXTRA_CREW : BOOST_NIGHT_SHIFT, BADGE_SIZE));
    _badge->setPosition(BADGE_POSITION);
    _badge->setTouchable(false);
}

// With seconds the ribbon shows the timer icon and the time, led by the crew's short label in that
// lane. Without them it shows the queued note or the arena's number.
void ChestSlot::writeRibbon(std::optional<int> seconds) {
    if (seconds) {
        const std::string crew = _record->unlockLane == UnlockLane::Crew
                                     ? InventoryTexts::t("crew_short") + std::string(StringUtil::partSeparator())
                                     : "";
        _status->setText(crew + StringUtil::formatCompactDuration(*seconds));
        _caption->addChildAt(_timerIcon, 0);
    } else {
        _status->setText(_record->queued.value_or(false) ? InventoryTexts::t("queued")
                                                         : concat(TextManager::getString("arena"), " ",
                                                                  StringUtil::getLocalDigits(_record->arena)));
        _timerIcon->removeFromParent();
    }
    _ribbon->setVisible(true);
    // Shrinks a caption that is too wide but does not enlarge a narrow one. A default slot has
    // room for 161: a caption of 200 is scaled to 0.805, one of 100 stays at 1.
    _caption->setScale(std::min(1.0, (_width - 2 * BUTTON_MARGIN) / _caption->actualWidth()));
    // Repeated after each new text, because the centre moves with the caption's width.
    _caption->alignPivot();
    _caption->setX(_width / 2);
}

void ChestSlot::startCountdown() {
    _secondsLeft = static_cast<int>(_record->remainingSeconds);
    showSecondsLeft();
    _countdown = every(TICK_INTERVAL_MS, [this] { onTick(); });
}

/// The inventory knows better than a record, which may have been lying in the player's list for minutes.
void ChestSlot::showSecondsLeft() {
    const PlayerInventoryManager& inventory = PlayerInventoryManager::instance();
    if (const InventoryChest* chest = inventory.chest(_record->userChestId.value_or(0)))
        _secondsLeft = inventory.remaining(*chest);
    writeRibbon(std::max(0, _secondsLeft));
}

// Counts down by itself, but the inventory's figure replaces the count wherever the inventory
// knows the chest. From 3 seconds the slot shows 2, 1 and 0, and the third tick goes on to finish.
void ChestSlot::onTick() {
    --_secondsLeft;
    showSecondsLeft();
    if (_secondsLeft > 0)
        return;
    stopTimer();
    // With an inventory the slot only asks for fresh data and keeps its look until it is given a
    // new state. Without one it reports the elapsed unlock and turns itself ready.
    if (PlayerInventoryManager& inventory = PlayerInventoryManager::instance(); inventory.supported()) {
        inventory.refresh();
    } else {
        ChestTraffic::instance().unlockElapsed(_record->slot, _record->userChestId.value_or(0));
        setState(ChestState::Ready);
    }
}

// Serves the background and the button alike.
void ChestSlot::onTap() {
    if (!_record || _shownState == ChestState::Opened || _shownState == ChestState::Unknown)
        return;
    playSound("sfx_gui_click");
    if (_shownState == ChestState::Ready) {
        dispatch(CHEST_OPEN_REQUEST);
    } else {
        // The seconds go along only while the countdown runs; a locked chest sends none.
        dispatch(CHEST_OPEN_DETERMINE, _countdown.active() ? std::make_optional(_secondsLeft) : std::nullopt);
    }
}

}  // namespace brannoc

/*
 * Keeps the deck's cards in order, with the first `_handSize` of them in slots and the one after
 * shown as the next card. A new order, or showing the hand again, runs `layOut`, which ends
 * running motion and puts the cards at rest. A tap goes through `onKitTapped` to `request`, which
 * holds the choice as pending until a confirmation or a revert clears it. `onShoot` notes the
 * fired slot and the card due to fill it, and the next order uses that note to play the flight.
 */
#include "client/battle/view/console/WeaponHand.h"

#include <algorithm>

#include "battle/config/GameConfig.h"
#include "client/battle/view/console/EnergyIndicator.h"
#include "client/battle/view/console/HudArt.h"
#include "client/battle/view/console/NextWeaponIndicator.h"
#include "client/battle/view/console/WeaponKit.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/LocalStore.h"
#include "platform/controls/Callout.h"
#include "platform/controls/Label.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/ToggleButton.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr double GAP = 5;
constexpr double SLOT_STEP = WeaponKit::LAYOUT_WIDTH + GAP;
constexpr double ENERGY_Y = -5;
constexpr double NEXT_Y = 16;

constexpr double FLY_OFF_SECONDS = 0.25;
constexpr double FLY_OFF_RISE = 25;

// The refill: an icon flies from the next card's place to the slot, where the card grows under it as it fades.
constexpr double GHOST_FLIGHT_SECONDS = 0.3;
constexpr double GHOST_LANDING_SCALE = 0.95;
// The fade starts 0.02 s before the flight of 0.3 s ends and is over at 0.36 s; the card is at
// full size at 0.18 + 0.12 = 0.3 s.
constexpr double GHOST_FADE_DELAY = 0.28;
constexpr double GHOST_FADE_SECONDS = 0.08;
constexpr double KIT_GROW_DELAY = 0.18;
constexpr double KIT_START_SCALE = 0.85;
constexpr double REAPPEAR_SECONDS = 0.12;

constexpr double DESCRIPTION_MAX_WIDTH = 380;
constexpr double DESCRIPTION_GAP = 6;
constexpr Color DESCRIPTION_CHECK_COLOR = 0x00CEFF;

}  // namespace

WeaponHand::WeaponHand(int handSize, const std::vector<std::string>& deck)
    : _handSize(std::max(handSize, 0)),
      _energyIndicator(addChild(make<EnergyIndicator>())),
      _next(addChild(make<NextWeaponIndicator>())),
      _row(addChild(make<KitRow>())),
      _showWeaponShortDesc(LocalStore::readValue(StoreKey::WeaponShortDesc).asBool()) {
    _next->setName("next_weapon");
    _next->setPosition(-_handSize * SLOT_STEP - NextWeaponIndicator::LAYOUT_WIDTH / 2, NEXT_Y);
    _energyIndicator->setName("energy_indicator");
    _energyIndicator->setPosition(-layoutWidth() + EnergyIndicator::LAYOUT_WIDTH / 2, ENERGY_Y);
    listen(*_next, TRIGGERED, [this] { explainBriefly("next_weapon", *_next); });
    listen(*_energyIndicator, TRIGGERED, [this] { explainBriefly("energy", *_energyIndicator); });
    buildKits(deck);
    layOut();
}

double WeaponHand::layoutWidth() const {
    return _handSize * SLOT_STEP + NextWeaponIndicator::LAYOUT_WIDTH + GAP + EnergyIndicator::LAYOUT_WIDTH;
}

int WeaponHand::filledSlots() const {
    return std::min(_handSize, kitCount());
}

// Slots count from the left, but x is measured back from the hand's right edge at 0: with three
// cards 60 wide, slot 2 is centred at -30 and slot 0 at -2 * 65 - 30 = -160.
Point WeaponHand::slotPosition(int slot) const {
    return {-(_handSize - 1 - slot) * SLOT_STEP - WeaponKit::LAYOUT_WIDTH / 2, 0};
}

std::vector<std::string> WeaponHand::order() const {
    std::vector<std::string> ids;
    for (const auto& kit : _kits)
        ids.push_back(kit->id());
    return ids;
}

std::string WeaponHand::handOrderSignature() const {
    return join(order(), "|");
}

void WeaponHand::setHandOrder(const std::vector<std::string>& newOrder) {
    if (newOrder.empty())
        return;
    const std::vector<std::string> current = order();
    // The same cards in another order keep their kits; a different set, duplicates counted, gets
    // new ones. The search below needs this, as it takes for granted that each id is found.
    if (!std::is_permutation(current.begin(), current.end(), newOrder.begin(), newOrder.end()))
        buildKits(newOrder);
    auto place = _kits.begin();
    for (const std::string& id : newOrder) {
        // The search starts at `place`, so cards already placed are passed over and two cards with
        // one id are both used. From A B C D to D B C A, the first step gives D A B C.
        const auto kit = std::find_if(place, _kits.end(), [&id](const auto& each) { return each->id() == id; });
        std::rotate(place++, kit, kit + 1);
    }

    layOut();
    // Taken out in any case, so that it cannot play on a later order, and used only after
    // `layOut`, which would stop the flight. With three slots, A fired from slot 0 and D next,
    // only an order with D in slot 0 plays it.
    const std::optional<Refill> refill = std::exchange(_refill, std::nullopt);
    if (_offered && refill && refill->slot < kitCount() && _kits[refill->slot]->id() == refill->weaponID)
        playRefill(*refill);
    // `placeKit` deselects waiting cards and new kits have not been told the choice, so the
    // selection is set last.
    showChoice();
}

void WeaponHand::buildKits(const std::vector<std::string>& deck) {
    _row->disposeChildren();
    _kits.clear();
    for (const std::string& id : deck) {
        const battle::WeaponDefinition* weapon = gameConfig().weapons().find(id);
        // An id that the configuration lacks costs 0, so it is affordable at any energy from 0 up.
        WeaponKit* kit = _kits.emplace_back(_row->addChild(make<WeaponKit>(id, weapon ? weapon->energy : 0)));
        listen(*kit, TRIGGERED, [this, kit] { onKitTapped(*kit); });
    }
}

void WeaponHand::layOut() {
    stopRefill();
    _firedSlot.reset();
    for (int slot = 0; slot < kitCount(); ++slot)
        placeKit(slot);
    closeStrayDescription();
    updateKitStates();
    _next->showWeapon(kitCount() > _handSize ? _kits[_handSize]->id() : NO_WEAPON_CHOSEN);
}

void WeaponHand::placeKit(int slot) {
    WeaponKit& kit = *_kits[slot];
    // Motion must end first, or a fly-off or refill still running would overwrite the values set
    // here.
    removeTweens(kit);
    kit.setScale(1);
    kit.setAlpha(1);
    kit.setVisible(_offered && slot < _handSize);
    if (slot < _handSize) {
        kit.setPosition(slotPosition(slot));
    } else {
        kit.setSelected(false);
    }
}

// Relies on the cards being in their places already, since a card that stands elsewhere than when
// it was tapped loses its description; `layOut` therefore calls it after `placeKit`.
void WeaponHand::closeStrayDescription() {
    const WeaponKit* kit = _describedKit;
    if (!_offered || !kit || !kit->isVisible() || kit->position() != _describedAt)
        closeDescription();
}

void WeaponHand::closeDescription() {
    if (_description)
        _description->close();
}

// Only the first selected card in the hand flies. `_firedSlot` lets `setWeaponButtonEnabled` bring
// it back if no new order comes, and a refill is noted only when a card is waiting.
void WeaponHand::onShoot() {
    _refill.reset();
    for (int slot = 0; slot < filledSlots(); ++slot) {
        WeaponKit& kit = *_kits[slot];
        if (!kit.isSelected())
            continue;
        _firedSlot = slot;
        if (kitCount() > _handSize)
            _refill = Refill{slot, _kits[_handSize]->id()};
        removeTweens(kit);
        tween(kit, FLY_OFF_SECONDS).fadeTo(0).yTo(slotPosition(slot).y - FLY_OFF_RISE).ease(Ease::InBack);
        return;
    }
}

void WeaponHand::playRefill(const Refill& refill) {
    const Ref<Image> ghost = addChild(make<Image>(weaponIconArt(refill.weaponID)));
    _refillGhost = ghost;
    ghost->alignPivot();
    ghost->setTouchable(false);
    ghost->setPosition(_next->position());
    ghost->setScale(_next->scale());
    tween(*ghost, GHOST_FLIGHT_SECONDS).moveTo(slotPosition(refill.slot)).scaleTo(GHOST_LANDING_SCALE).ease(Ease::Out);
    tween(*ghost, GHOST_FADE_SECONDS).delay(GHOST_FADE_DELAY).fadeTo(0).thenDispose();

    _next->setAlpha(0);
    _next->setTouchable(false);
    tween(*_next, REAPPEAR_SECONDS).delay(GHOST_FADE_DELAY).fadeTo(1).ease(Ease::Out).onComplete([this] {
        _next->setTouchable(true);
    });

    WeaponKit& kit = *_kits[refill.slot];
    kit.setTakesTaps(false);
    kit.setAlpha(0);
    kit.setScale(KIT_START_SCALE);
    // The touch state is worked out anew on landing, as the buttons or the tutorial may have
    // changed during the flight.
    tween(kit, REAPPEAR_SECONDS).delay(KIT_GROW_DELAY).fadeTo(1).scaleTo(1).ease(Ease::OutBack).onComplete([this] {
        updateKitStates();
    });
}

void WeaponHand::stopRefill() {
    _refillGhost.disposeAndReset();
    removeTweens(*_next);
    _next->setAlpha(1);
    _next->setTouchable(_offered);
}

void WeaponHand::onKitTapped(WeaponKit& kit) {
    if (kit.energy() > _energy) {
        explainBriefly("not_enough_energy", kit);
        playSound("sfx_gui_fail");
        _energyIndicator->wiggle();
        return;
    }
    dispatch(WEAPON_CONSIDERED);
    // Read before `request`, which changes the shown choice and would turn the answer around.
    const bool putsBack = kit.id() == shownChoice();
    playSound(putsBack ? "sfx_gui_weapon_deselect" : "sfx_gui_weapon_select");
    request(putsBack ? NO_WEAPON_CHOSEN : kit.id());
    if (_showWeaponShortDesc)
        describe(kit);
}

void WeaponHand::describe(WeaponKit& kit) {
    const auto column = make<LayoutGroup>(VerticalLayout{.gap = DESCRIPTION_GAP, .hAlign = HAlign::Center});
    const auto text = column->addChild(make<Label>(TextManager::getString(concat("short_desc_", kit.id()))));
    text->setWordWrap(true);
    text->setMaxWidth(DESCRIPTION_MAX_WIDTH);

    Check* check = column->addChild(make<Check>(TextManager::getString("dont_show_again")));
    check->setName("dont_show_again");
    check->setTextFormat(KeshTheme::bodyFormat(KeshTheme::FONT_SIZE_REGULAR, DESCRIPTION_CHECK_COLOR));
    listen(*check, CHANGE, [this, check] {
        _showWeaponShortDesc = !check->isSelected();
        LocalStore::saveValue(StoreKey::WeaponShortDesc, _showWeaponShortDesc);
    });
    // Over the field, where the aim is drawn: it stands aside from what the player aims with and at, and stays
    // until a touch elsewhere.
    _describedKit = &kit;
    _describedAt = kit.position();
    _description = Callout::show(
        column, kit,
        {.sides = {Side::Top}, .keepClear = _descriptionClearance ? _descriptionClearance() : std::vector<Rect>()});
}

void WeaponHand::request(std::string weaponID) {
    if (weaponID == shownChoice())
        return;
    // Stored before the event goes out, so that a confirmation arriving during the dispatch can
    // clear it; stored afterwards, it would outlive its own answer.
    _pending = weaponID;
    showChoice();
    dispatch(CHANGE_WEAPON, std::move(weaponID));
}

void WeaponHand::showChoice() {
    for (const auto& kit : _kits)
        kit->setSelected(kit->id() == shownChoice());
}

// Goes by cost and slot order alone, without asking `mayTouch`: with energy 3 and costs 5, 2 and
// 1, it requests the second card.
void WeaponHand::selectAnAvailableWeapon() {
    for (int slot = 0; slot < filledSlots(); ++slot) {
        if (_kits[slot]->energy() <= _energy) {
            dispatch(WEAPON_CONSIDERED);
            request(_kits[slot]->id());
            return;
        }
    }
    request(NO_WEAPON_CHOSEN);
}

void WeaponHand::setConfirmedSelectedWeapon(std::string_view weaponID) {
    _confirmed = weaponID.empty() ? NO_WEAPON_CHOSEN : weaponID;
    // A confirmation replaces the pending choice even when the two differ.
    revertPendingWeaponSelection();
}

void WeaponHand::revertPendingWeaponSelection() {
    _pending.reset();
    showChoice();
}

void WeaponHand::deselectWeaponKits() {
    setConfirmedSelectedWeapon(NO_WEAPON_CHOSEN);
    dispatch(WEAPON_CONSIDERED);
}

bool WeaponHand::hasSelection() const {
    // Limited to the filled slots, since `showChoice` also marks a waiting card that has the
    // chosen id.
    return std::any_of(_kits.begin(), _kits.begin() + filledSlots(), [](const auto& kit) { return kit->isSelected(); });
}

void WeaponHand::setWeaponButtonEnabled(bool enabled) {
    _buttonsEnabled = enabled;
    // A fired card that keeps its slot gets no new order to bring it back, and must not be offered unseen.
    if (enabled && _firedSlot)
        placeKit(*std::exchange(_firedSlot, std::nullopt));
    updateKitStates();
}

void WeaponHand::setTutorialControls(std::optional<TutorialControls> controls) {
    _tutorialControls = std::move(controls);
    updateKitStates();
}

void WeaponHand::setOffered(bool offered) {
    if (std::exchange(_offered, offered) == offered)
        return;
    if (offered) {
        layOut();
        return;
    }
    stopRefill();
    // Cards may stop halfway through a motion here; showing the hand again runs `layOut`, which
    // puts them right.
    for (const auto& kit : _kits)
        removeTweens(*kit);
    closeStrayDescription();
    removeTweens(*_energyIndicator);
    _energyIndicator->setScale(1);
    // `setEnergy` leaves the shown number behind, so hiding brings it up to date.
    showEnergy();
    updateKitStates();
}

void WeaponHand::setEnergy(int energy) {
    _energy = energy;
    updateKitStates();
}

void WeaponHand::showEnergy() {
    _energyIndicator->setText(concat(_energy));
}

bool WeaponHand::mayTouch(const WeaponKit& kit) const {
    if (const auto& mask = _tutorialControls) {
        // With `weaponEnabled` false no card passes; otherwise an empty `weaponID` restricts
        // nothing, and a filled one admits that card alone.
        if (!mask->weaponEnabled || (!mask->weaponID.empty() && mask->weaponID != kit.id()))
            return false;
    }
    return _offered && kit.isVisible() && _buttonsEnabled;
}

void WeaponHand::updateKitStates() {
    for (const auto& kit : _kits) {
        // One that costs too much still takes taps, to say so.
        kit->setTakesTaps(mayTouch(*kit));
        kit->setLooksEnabled(kit->isTouchable() && kit->energy() <= _energy);
    }
}

void WeaponHand::cancelTouches() {
    for (const auto& kit : _kits)
        kit->cancelTouch();
}

// A card's bounds are in the coordinates of `_row`, the point in those of the hand; the two agree
// because the row is left at the origin. Moving the row would call for a conversion.
bool WeaponHand::covers(Point point) const {
    const auto isUnder = [point](const auto& part) { return part->isVisible() && part->bounds().contains(point); };
    return isUnder(_energyIndicator) || isUnder(_next) || std::any_of(_kits.begin(), _kits.end(), isUnder);
}

}  // namespace brannoc

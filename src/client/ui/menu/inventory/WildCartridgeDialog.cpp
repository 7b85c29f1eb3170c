/*
 * Runs the conversion of wild cards into copies of one card, from loading the card list to
 * counting up the received copies. Nearly everything on screen is derived anew in refresh, from
 * the player's collection, WildCartridgeManager and the local _error, so events just change the
 * state and call it. The confirm button serves three ends: to convert, to retry a pending
 * conversion, or to reload the list after a failed load. A successful result sets _completed,
 * after which refresh does nothing and the final view stays.
 */
#include "client/ui/menu/inventory/WildCartridgeDialog.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/manager/inventory/WildCartridgeManager.h"
#include "client/manager/inventory/WildCartridgeRules.h"
#include "client/server/model/CardName.h"
#include "client/server/model/PlayerCollection.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/stage/Assets.h"
#include "client/ui/general/PriceLabel.h"
#include "client/ui/general/TwoLineButton.h"
#include "client/ui/menu/component/cartridge/Cartridge.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/controls/PopUps.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"
#include "platform/display/particles/ParticleSystem.h"
#include "protocol/Inventory.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double DIALOG_WIDTH = 700;
constexpr double CONTENT_HEIGHT = 408;
constexpr double HEADER_ROOM = 72;
constexpr double CARTRIDGE_WIDTH = 160;
constexpr double CARD_SCALE = CARTRIDGE_WIDTH / Cartridge::WIDTH;
/// From the middle of the wild card to the middle of the target.
constexpr Rect FLOW_AREA{180, 24, 340, Cartridge::HEIGHT* CARD_SCALE};
constexpr double FLOW_MARGIN = 15;
// The two cards are centred at 180 and 520, evenly about the middle of the 700 wide dialog, so
// captions 280 wide leave 60 between them.
constexpr Point CAPTION_SIZE{280, 34};
constexpr double CAPTION_Y = FLOW_AREA.bottom() + 10;
constexpr Rect STATUS_AREA{30, 268, 640, 48};
constexpr Rect CANCEL_AREA{70, 326, 240, 66};
constexpr Rect CONFIRM_AREA{370, 326, 260, 66};
constexpr double PRICE_CENTER_Y = 44;
constexpr int SMALLEST_TEXT_SIZE = 13;
constexpr Color DISABLED_COLOR = 0x444444;
constexpr Color RECEIVED_COLOR = 0x7AFE4D;

constexpr double LOAD_TIMEOUT_MS = 10'000;
constexpr double COUNT_UP_SECONDS = 0.6;

// Serves both as a text key and as the mark in _error that turns the confirm button into a reload.
constexpr std::string_view LOAD_FAILED = "wild_load_failed";

WildCartridgeManager& wildCards() {
    return WildCartridgeManager::instance();
}

Ref<TextBox> makeText(const Rect& area, std::string text, int size) {
    return make<TextBox>(area, std::move(text), TextBoxFormat::body(size).centered().shrinkTo(SMALLEST_TEXT_SIZE));
}

Rect captionUnder(double centerX) {
    return {centerX - CAPTION_SIZE.x / 2, CAPTION_Y, CAPTION_SIZE.x, CAPTION_SIZE.y};
}

// The count selects the plural form, while the amount is passed separately as text, so that a dash
// can stand in for a number not yet known.
std::string withAmount(std::string_view key, double count, const std::string& amount) {
    return replaceFirst(TextManager::getPlural(key, count), "{amount}", StringUtil::getLocalDigits(amount));
}

}  // namespace

WildCartridgeDialog::WildCartridgeDialog(std::string cartridgeId, battle::Rarity rarity)
    : Alert({.title = TextManager::getString("wild_title"), .name = "wild_cartridge_dialog"}),
      _cartridgeId(std::move(cartridgeId)),
      _rarity(rarity) {}

Ref<WildCartridgeDialog> WildCartridgeDialog::open(std::string cartridgeId, battle::Rarity rarity) {
    return popUps().add(make<WildCartridgeDialog>(std::move(cartridgeId), rarity));
}

void WildCartridgeDialog::initialize() {
    setSize(DIALOG_WIDTH, CONTENT_HEIGHT + HEADER_ROOM);
    setPadding(0);
    setScrollPolicies(ScrollPolicy::Off, ScrollPolicy::Off);
    addParticles();
    addCards();
    addControls();

    // Listening starts once the controls exist, because each of these handlers can write to them.
    listen(wildCards(), CHANGE, &WildCartridgeDialog::refresh);
    listen(wildCards(), WILD_CARTRIDGE_RESULT, &WildCartridgeDialog::onResult);
    // Any update of the card list counts as the answer, even one that this dialog did not request.
    listen(Hub::events(), UPDATE_USER_CARTRIDGES, [this](const CartridgesUpdate& cards) { onLoaded(cards.success); });
    // Sounds, particles and closing on lock wait for the stage, so refresh has to run again on
    // arrival.
    listen(*this, ADDED_TO_STAGE, [this] {
        playSound("sfx_gui_select");
        refresh();
    });
    load();
}

void WildCartridgeDialog::onDispose() {
    // Closing first lets CLOSE reach its listeners even when the dialog is disposed of without a
    // dismiss.
    close();
    Alert::onDispose();
}

void WildCartridgeDialog::addCards() {
    const auto place = [this](const Ref<Cartridge>& card, double centerX) {
        card->setTouchable(false);
        card->setScale(CARD_SCALE);
        card->setPosition(centerX - CARTRIDGE_WIDTH / 2, FLOW_AREA.y);
        return addChild(card);
    };
    place(Cartridge::makeWild(_rarity), FLOW_AREA.x);
    _balance = addChild(makeText(captionUnder(FLOW_AREA.x), "", 24));

    // A card the player doesn't own has level 0 in need(), so it is raised to 1 here to build the
    // picture. refresh keeps that card hidden.
    const CardData target{.id = _cartridgeId,
                          .rarity = _rarity,
                          .level = std::max(1, need().level),
                          .selectedSkin = PlayerCollection::getCartridgeSelectedSkin(_cartridgeId)};
    _target = place(make<Cartridge>(target), FLOW_AREA.right());
    addChild(makeText(captionUnder(FLOW_AREA.right()), target.name(), 19));
}

void WildCartridgeDialog::addParticles() {
    ParticleConfig config = ParticleConfig::read(assetsKesh().object("wild_convert"));
    // Particles start within a band around the middle, FLOW_MARGIN short of either edge: an area
    // 200 high gives 100 - 15 = 85 each way.
    config.spread = {0, FLOW_AREA.height / 2 - FLOW_MARGIN};
    // A particle lives just long enough to cross from one card to the other: a speed of 170 gives
    // 340 / 170 = 2.
    config.lifespan = {FLOW_AREA.width / config.speed.value};
    for (const Texture& texture : assetsKesh().textures("particle_convert_")) {
        ParticleSystem& system = *_particles.emplace_back(addChild(make<ParticleSystem>(config, texture)));
        system.setEmitter({FLOW_AREA.x, FLOW_AREA.center().y});
        system.setClipRect(FLOW_AREA);
    }
}

void WildCartridgeDialog::addControls() {
    _status = addChild(makeText(STATUS_AREA, "", 17));
    _cancel = addChild(make<Button>());
    _cancel->setSize(CANCEL_AREA.width, CANCEL_AREA.height);
    _cancel->setPosition(CANCEL_AREA.topLeft());
    listen(*_cancel, TRIGGERED, &WildCartridgeDialog::dismiss);

    const TwoLineLook look{.grid = KeshTheme::REGULAR_BUTTON_SCALE9_GRID, .titleSize = 20};
    _confirm = addChild(make<TwoLineButton>(keshTexture("button_regular_up_green"), "", "", CONFIRM_AREA.width, look));
    _confirm->setName("wild_cartridge_confirm");
    _confirm->removeSecondLine();
    _confirm->setPosition(CONFIRM_AREA.topLeft());
    listen(*_confirm, TRIGGERED, &WildCartridgeDialog::onConfirm);
}

// Worked out afresh at each call, so it follows the collection and the balance. For a card that
// isn't owned all numbers are 0, which callers read as nothing to convert.
WildCartridgeDialog::Need WildCartridgeDialog::need() const {
    const OwnedCard* card = PlayerCollection::findCartridge(_cartridgeId);
    if (!card)
        return {};
    const int required = WildCartridgeRules::requiredCards(_rarity, card->level);
    return {true, card->level, card->cards, required,
            WildCartridgeRules::conversionAmount(wildCards().balance(_rarity), required, card->cards)};
}

// The manager holds one pending conversion, and it may belong to another card, which blocks this
// dialog without being its own to retry.
bool WildCartridgeDialog::isMinePending() const {
    const std::optional<WildConversion> pending = wildCards().pending();
    return pending && pending->cartridgeId == _cartridgeId;
}

void WildCartridgeDialog::load() {
    // The timer of an earlier load must not fail the new one.
    _loading.cancel();
    // Silence for ten seconds counts as a failure, which offers the reload button instead of
    // waiting on.
    _loading = after(LOAD_TIMEOUT_MS, [this] { onLoaded(false); });
    CartridgeTraffic::instance().requestUserCartridges();
    refresh();
}

void WildCartridgeDialog::onLoaded(bool success) {
    _loading.cancel();
    if (!success) {
        _error = LOAD_FAILED;
    } else if (_error == LOAD_FAILED) {
        // Clears just a load failure. A changed-state message set by onResult survives the
        // successful reload that it started, so the player can still read why the conversion
        // failed.
        _error.clear();
    }
    refresh();
}

void WildCartridgeDialog::refresh() {
    const WildCartridgeManager& wild = wildCards();
    // The result view must not be overwritten by a later CHANGE or list update.
    if (_completed)
        return;
    if (!wild.unlocked()) {
        // Off stage nothing is closed yet. The refresh on ADDED_TO_STAGE comes here again and
        // dismisses the dialog then.
        if (isOnStage())
            dismiss();
        return;
    }
    const Need card = need();
    _balance->setText(withAmount("wild_balance", wild.balance(_rarity),
                                 wild.ready() ? StringUtil::thousandSeparated(wild.balance(_rarity)) : "—"));
    _target->setVisible(card.owned);
    if (card.owned)
        _target->setProgress({card.cards, card.required}, card.level);
    showStatus(statusKey(card));
    _cancel->setLabel(TextManager::getString(wild.pending() ? "wild_close" : "cancel"));

    // Wanted means that the data is in, the feature is on and copies are missing. An unowned card
    // fails the last test with 0 > 0.
    const bool wanted = !_loading.active() && wild.ready() && wild.enabled() && card.required > card.cards;
    // Needs a positive quantity too: a card may lack copies while the wild cards have run out.
    const bool convertible = wanted && !wild.pending() && card.quantity > 0;
    showConfirm(card, convertible);
    // The stream invites to a possible conversion and goes on while this card's own is in flight.
    // It stops when the outcome is unknown, until a retry is sent.
    setFlowing(convertible || (wanted && isMinePending() && wild.inFlight()));
}

// The first match wins, so the order is the priority: a pending conversion hides any error, and an
// error hides the loading text. An empty key means that the conversion can be offered without
// remark.
std::string_view WildCartridgeDialog::statusKey(const Need& card) const {
    const WildCartridgeManager& wild = wildCards();
    if (isMinePending())
        return wild.inFlight() ? "wild_processing" : WILD_RESULT_UNKNOWN;
    if (wild.pending())
        return "wild_pending_other";
    if (!_error.empty())
        return _error;
    // Of the manager's reasons just these two are shown here; others fall through to the checks
    // below.
    if (wild.reason() == WILD_STORAGE_FAILED ||
        fromWireName<InventoryRefusal>(wild.reason()) == InventoryRefusal::WildStateChanged)
        return wild.reason();
    if (_loading.active())
        return "wild_loading";
    if (!wild.ready() || !card.owned)
        return "wild_unavailable";
    if (!wild.enabled())
        return "wild_disabled";
    if (card.required <= card.cards)
        return "wild_already_ready";
    return wild.balance(_rarity) == 0 ? "wild_empty" : "";
}

void WildCartridgeDialog::showStatus(std::string_view key) {
    std::string text = key.empty() ? "" : TextManager::getString(key);
    // Fills in the card's name for texts that mention the pending conversion. This matters most
    // when it belongs to another card.
    if (const std::optional<WildConversion> pending = wildCards().pending())
        text = replaceFirst(text, "{name}", cardName(pending->cartridgeId));
    _status->setText(text);

    const bool failure = key == LOAD_FAILED || key == WILD_RESULT_UNKNOWN || key == WILD_STORAGE_FAILED ||
                         key == wireName(InventoryRefusal::WildStateChanged);
    // The order of the tests counts. Off stage _lastStatus is left alone, so an earlier failure is
    // still heard on the first refresh on stage. On stage each status is recorded, so a repeated
    // refresh stays silent, but the same failure sounds again after a different status.
    if (isOnStage() && std::exchange(_lastStatus, key) != key && failure)
        playSound("sfx_gui_fail");
}

void WildCartridgeDialog::showConfirm(const Need& card, bool convertible) {
    const bool mine = isMinePending();
    const bool reloads = !wildCards().pending() && _error == LOAD_FAILED;
    // Nothing can be pressed while any conversion is in flight. Otherwise one of the three uses
    // must apply, and onConfirm tells them apart in the same order.
    const bool enabled = !wildCards().inFlight() && (mine || reloads || convertible);
    const Color color = enabled ? COLOR_BLACK : DISABLED_COLOR;
    _confirm->setEnabled(enabled);
    _confirm->setText(TextManager::getString(mine || reloads ? "retry" : "wild_convert"), "");
    _confirm->setTextColors(color, color);

    // The label is rebuilt on each refresh. The old one goes before the early return, so that a
    // reload button carries no price.
    _price.disposeAndReset();
    _confirm->setTitleAlone(reloads);
    if (reloads)
        return;
    // A retry shows the amount already asked for, since the card's present need may have changed
    // meanwhile.
    const double amount = mine ? wildCards().pending()->quantity : card.quantity;
    _price = _confirm->overlay().addChild(
        make<PriceLabel>(Price{amount, WireWord<Currency>::read(WildCartridgeRules::rewardKey(_rarity))}));
    _price->setColor(color);
    _price->alignPivot();
    _price->setPosition(CONFIRM_AREA.width / 2, PRICE_CENTER_Y);
}

void WildCartridgeDialog::setFlowing(bool flowing) {
    flowing = flowing && isOnStage();
    // Acts just on a change. refresh runs often, and restarting the systems each time would make
    // the stream jump.
    if (std::exchange(_flowing, flowing) == flowing)
        return;
    for (const Ref<ParticleSystem>& system : _particles) {
        if (flowing) {
            system->start();
            // Fills the stream at once, so it doesn't have to grow out from the wild card.
            system->populate();
        } else {
            system->clear();
        }
    }
}

void WildCartridgeDialog::onConfirm() {
    playSound("sfx_gui_click_wet");
    if (isMinePending()) {
        wildCards().retry();
    } else if (_error == LOAD_FAILED) {
        // Cleared before loading, since statusKey would otherwise keep showing the failure in
        // place of the loading text.
        _error.clear();
        load();
    } else {
        // The quantity is taken at the moment of the tap, not from the last refresh.
        wildCards().convert(_cartridgeId, _rarity, need().quantity);
    }
}

void WildCartridgeDialog::onResult(const WildConversionResult& result) {
    if (_completed || result.request.cartridgeId != _cartridgeId)
        return;
    if (result.success) {
        // A failure that leaves the conversion pending needs nothing here, as refresh then shows
        // its status and the retry. If it is no longer pending, the card list is loaded again,
        // because the numbers on screen may be out of date.
        showReceived(result);
    } else if (!wildCards().pending()) {
        _error = wireName(InventoryRefusal::WildStateChanged);
        load();
    }
}

void WildCartridgeDialog::showReceived(const WildConversionResult& result) {
    // Set first, so that neither a further result nor a refresh can disturb what follows.
    _completed = true;
    _loading.cancel();
    playSound("sfx_gui_event");
    setFlowing(false);

    // The amount reported in the result takes precedence over the one requested.
    const int quantity = result.conversion ? result.conversion->quantity : result.request.quantity;
    _status->setText(withAmount("wild_received", quantity, StringUtil::thousandSeparated(quantity)));
    _status->setColor(RECEIVED_COLOR);
    _confirm->setVisible(false);
    _cancel->setLabel(TextManager::getString("wild_done"));
    // With the confirm button hidden, the remaining one moves to the middle: (700 - 240) / 2 =
    // 230.
    _cancel->setX((DIALOG_WIDTH - CANCEL_AREA.width) / 2);

    const Need card = need();
    // Counting up makes sense just within one level. If the card has since reached another, or the
    // result has no details, the target keeps its last progress.
    if (!card.owned || !result.conversion || result.conversion->level != card.level)
        return;
    const auto show = [this, card](double cards) {
        _target->setProgress({roundToInt(cards), card.required}, card.level);
    };
    // Never starts above the present count, so the number can't run backwards: 30 before and 25
    // now starts at 25.
    const int before = std::min(result.conversion->cardsBefore, card.cards);
    show(before);
    // Starts fast and slows down: from 10 to 25, half the time gives 0.5 * 1.5 = 0.75 of the way,
    // 21.25, shown as 21.
    tween(*this, COUNT_UP_SECONDS).value(before, card.cards, show).ease([](double time) { return time * (2 - time); });
}

// Closes just the view. A pending conversion stays with the manager, which is why refresh labels
// this button as close instead of cancel in that case.
void WildCartridgeDialog::dismiss() {
    playSound(_completed ? "sfx_gui_click" : "sfx_gui_cancel");
    close();
}

}  // namespace brannoc

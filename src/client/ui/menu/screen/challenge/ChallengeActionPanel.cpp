/*
 * Shows a status text, a countdown strip and at most one action button, all derived from
 * ChallengeManager. The update method rereads the manager and fitInto takes a new space; both end
 * in arrange, which stacks the visible parts and scales the whole. A tap goes through onAction,
 * which asks the manager again instead of relying on what the buttons last showed. It then enters,
 * requests a search, asks for confirmation of a price or points to the shop.
 */
#include "client/ui/menu/screen/challenge/ChallengeActionPanel.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/manager/challenge/ChallengeManager.h"
#include "client/server/model/PlayerWallet.h"
#include "client/stage/Assets.h"
#include "client/stage/SearchData.h"
#include "client/ui/general/PriceLabel.h"
#include "client/ui/general/TwoLineButton.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/screen/challenge/ChallengeHotHourView.h"
#include "client/ui/menu/screen/challenge/ChallengeTexts.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/LayoutGroup.h"
#include "protocol/GameMode.h"

namespace brannoc {
namespace {

using ChallengeTexts::text;

constexpr double WIDTH = 527;
constexpr double MIN_HEIGHT = 131;
constexpr double BORDER = 24;
constexpr Point PADDING{24, 16};
constexpr double GAP = 8;
constexpr double STATUS_WIDTH = WIDTH - 2 * PADDING.x;
constexpr double STATUS_MIN_HEIGHT = 50;
constexpr double BUTTON_WIDTH = 360;
constexpr double CONTINUE_HEIGHT = 72;
// The height at which the price is centered on the paid button, as a share of the button's height
// measured from its top.
constexpr double PRICE_CENTER_SHARE = 0.65;
constexpr TwoLineLook ENTRY_LOOK{.titleColor = COLOR_BLACK, .valueColor = COLOR_BLACK, .titleSize = 16};
/// The usual red cannot be read on orange.
constexpr Color UNAFFORDABLE_COLOR = 0x98163F;
constexpr double CALLOUT_GAP = 12;

ChallengeManager& challenge() {
    return ChallengeManager::instance();
}

}  // namespace

void ChallengeActionPanel::initialize() {
    const Texture box = keshTexture("battle_box_bg");
    // The grid keeps a margin of 24 on each side of the texture unstretched, so the box's corners
    // hold their shape when arrange changes its height.
    _background = addChild(make<Image>(box, Rect(BORDER, BORDER, box.width() - 2 * BORDER, box.height() - 2 * BORDER)));
    _status =
        addChild(make<TextBox>(Rect(PADDING.x, PADDING.y, STATUS_WIDTH, 0), "", TextBoxFormat::body(17).centered()));
    _status->setName("challenge_status");
    _status->autoSizeVertically();
    _hotHour = addChild(make<ChallengeHotHourView>());
    _hotHour->layout(STATUS_WIDTH);
    _hotHour->setX(PADDING.x);

    const auto addAction = [this](auto button, const char* name) {
        addChild(button);
        button->setName(name);
        button->setX((WIDTH - BUTTON_WIDTH) / 2);
        listen(*button, TRIGGERED, [this, anchor = button.get()] { onAction(*anchor); });
        return button;
    };
    const auto makeEntry = [](std::string value) {
        return make<TwoLineButton>(keshTexture("button_regular_up_orange"), text("new_attempt"), value, BUTTON_WIDTH,
                                   ENTRY_LOOK);
    };
    _continue = addAction(make<Button>("", styles::CALL_TO_ACTION_STROKE_BUTTON), "challenge_continue");
    _continue->setSize(BUTTON_WIDTH, CONTINUE_HEIGHT);
    _freeEntry = addAction(makeEntry(text("free")), "challenge_free_entry");
    // The paid button gives up its own second line because updatePrice puts a PriceLabel with the
    // gem currency in that place.
    _paidEntry = addAction(makeEntry(""), "challenge_paid_entry");
    _paidEntry->removeSecondLine();
}

void ChallengeActionPanel::onDispose() {
    // The callout is held only by a weak reference and is not added as a child here, so the panel
    // closes it explicitly.
    _shortage.disposeAndReset();
}

// The order matters: arrange comes last because it reads the text's height and the visibility that
// the earlier steps set. A shortage callout is closed once the challenge is no longer open, since
// its offer has lapsed.
void ChallengeActionPanel::update() {
    const std::optional<HotHour> hot = challenge().hotHour();
    _hotHour->showCountdown(ChallengeTexts::hotHour(challenge()), hot && challenge().now() >= hot->startsAt);
    if (!challenge().open())
        _shortage.disposeAndReset();
    if (std::string status = ChallengeTexts::status(challenge()); status != _status->text())
        _status->setText(std::move(status));
    updateButtons();
    arrange();
}

// The three visibility conditions exclude each other. A pending entry or a run selects the
// continue button; otherwise a price of 0 selects the free entry and a price above 0 the paid one.
void ChallengeActionPanel::updateButtons() {
    const ChallengeManager& model = challenge();
    const bool continues = model.pendingEntry() || model.run();
    _continue->setVisible(model.open() && continues);
    // A pending entry can be recovered even when the player cannot queue, so either condition is
    // enough. An entry request under way blocks both, which prevents a second one from the same
    // button.
    _continue->setEnabled(!model.busy(ChallengeAction::Enter) && (model.pendingEntry() || model.canQueue()));
    _continue->setLabel(text(model.pendingEntry() ? "recover_entry" : "continue"));
    _freeEntry->setVisible(model.open() && !continues && model.entryPrice() == 0);
    _freeEntry->setEnabled(model.canEnter());
    _paidEntry->setVisible(model.open() && !continues && model.entryPrice() > 0);
    _paidEntry->setEnabled(model.canEnter());
    updatePrice();
}

void ChallengeActionPanel::updatePrice() {
    const int price = challenge().entryPrice();
    const std::pair shown{price, PlayerWallet::gem() >= price};
    // A price of 0 or less returns before the exchange, so the remembered pair still describes the
    // existing label. Otherwise the label is rebuilt only when the pair changes: at a price of 50,
    // going from 40 to 60 gems turns {50, false} into {50, true} and recolors it, while going from
    // 60 to 70 changes nothing. The initial -1 can match no positive price, so the first one is
    // always drawn.
    if (price <= 0 || std::exchange(_shownPrice, shown) == shown)
        return;
    _price.disposeAndReset();
    _price = _paidEntry->overlay().addChild(make<PriceLabel>(Price{static_cast<double>(price), Currency::Gem}, 22));
    _price->setColor(shown.second ? ENTRY_LOOK.valueColor : UNAFFORDABLE_COLOR);
    _price->alignPivot();
    _price->setPosition(BUTTON_WIDTH / 2, _paidEntry->localBounds().height * PRICE_CENTER_SHARE);
}

void ChallengeActionPanel::fitInto(const Rect& room) {
    _room = room;
    arrange();
}

double ChallengeActionPanel::hotHourRoom() const {
    return _hotHour->isVisible() ? ChallengeHotHourView::HEIGHT + GAP : 0;
}

// Stacks the visible parts from top to bottom in unscaled units, then fits the result into the
// room. Hidden parts take no space, so this must run again whenever a part appears, disappears or
// changes height.
void ChallengeActionPanel::arrange() {
    double cursor = PADDING.y;
    _status->setVisible(!_status->text().empty());
    if (_status->isVisible()) {
        // A short status is centered in a slot of at least 50, which keeps the button steady
        // between one line and two. A text 20 high gets y = 16 + (50 - 20) / 2 = 31, and the next
        // part starts at 16 + 50 + 8 = 74.
        const double room = std::max(STATUS_MIN_HEIGHT, _status->height());
        _status->setY(cursor + (room - _status->height()) / 2);
        cursor += room + GAP;
    }
    _hotHour->setY(cursor);
    cursor += hotHourRoom();
    for (DisplayObject* const button : std::initializer_list<DisplayObject*>{_continue, _freeEntry, _paidEntry}) {
        if (button->isVisible()) {
            button->setY(cursor);
            cursor += button->localBounds().height + GAP;
        }
    }
    // The last part has added a gap too many, which is taken off before the bottom padding. With
    // that 50 high slot and the continue button the cursor ends at 154, so the height is 154 - 8 +
    // 16 = 162.
    const double height = std::max(MIN_HEIGHT, cursor - GAP + PADDING.y);
    _background->setSize(WIDTH, height);
    // The panel shrinks but never grows. A room 400 wide gives at most 400 / 527, about 0.76.
    // Sides below 1 count as 1, so the scale stays above zero.
    setScale(std::min({1.0, std::max(1.0, _room.width) / WIDTH, std::max(1.0, _room.height) / height}));
    setPosition(_room.center().x - WIDTH * scale() / 2, _room.y);
}

// The tapped button serves only as the anchor for a callout; what happens depends on the manager's
// state at the time of the tap.
void ChallengeActionPanel::onAction(DisplayObject& button) {
    ChallengeManager& model = challenge();
    if (!model.open())
        return;
    // Recovering a pending entry comes first and skips the price check and the confirmation.
    // Queueing comes before a paid entry, so a player who can already play is not asked to pay.
    if (model.pendingEntry() || (model.canEnter() && model.entryPrice() == 0)) {
        playSound("sfx_gui_select");
        model.enter();
    } else if (model.canQueue()) {
        playSound("sfx_gui_select");
        bubble(CHANGE_SCENE, searchRequest({.mode = GameMode::Challenge}));
    } else if (model.canEnter()) {
        PlayerWallet::gem() < model.entryPrice() ? showGemShortage(button) : confirmRetry();
    }
}

void ChallengeActionPanel::confirmRetry() {
    playSound("sfx_gui_click");
    // The player agrees to this price for this event, and to no other.
    const auto offer = [] { return std::pair{challenge().state()->occurrenceId, challenge().entryPrice()}; };
    // The offer is read once when the alert opens and again on confirmation. If the price was 50
    // and is 60 by then, or another occurrence has begun, the confirmation does nothing.
    const auto confirm = guarded([offer, agreed = offer()] {
        if (challenge().canEnter() && offer() == agreed) {
            playSound("sfx_gui_select");
            challenge().enter();
        }
    });
    Alert::show({.title = challenge().eventName(),
                 .message = replaceFirst(ChallengeTexts::text("confirm_retry", challenge().entryPrice()), "{price}",
                                         StringUtil::getLocalDigits(challenge().entryPrice())),
                 .buttons = {{text("confirm"), confirm}, {text("back"), [] { playSound("sfx_gui_cancel"); }}}});
}

void ChallengeActionPanel::showGemShortage(DisplayObject& anchor) {
    playSound("sfx_gui_fail");
    const auto column = make<LayoutGroup>(VerticalLayout{.gap = CALLOUT_GAP, .hAlign = HAlign::Center});
    const std::string message = replaceFirst(ChallengeTexts::text("insufficient_gems", challenge().entryPrice()),
                                             "{price}", challenge().entryPrice());
    column->addChild(make<TextBox>(StringUtil::getLocalDigits(message), TextBoxFormat::body(18).centered()));
    const auto shop = column->addChild(make<Button>(TextManager::getString("title_shop"), styles::SIMPLE_BUTTON));
    listen(*shop, TRIGGERED, [this] {
        playSound("sfx_gui_click_wet");
        // The callout goes away before the request bubbles, so it does not stay behind over the
        // shop.
        _shortage.disposeAndReset();
        bubble(SCREEN_REQUEST, {SCREEN_ID_SHOP});
    });
    // A repeated tap replaces the earlier callout, as the member can track only one.
    _shortage.disposeAndReset();
    _shortage = Callout::show(column, anchor);
}

}  // namespace brannoc

/*
 * Shows the piggy bank button while the player has an active bank, and runs the purchase from its
 * popup. The bank's state is read from `PlayerPiggyBank`; the state event refreshes the button and
 * an open popup alike. Purchase events come from a controller that the button owns, and the popup
 * may be closed before they arrive, so each handler checks for it.
 */
#include "client/ui/menu/screen/battle/buttons/PiggyBankButton.h"

#include "client/lang/TextManager.h"
#include "client/server/model/PlayerPiggyBank.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/ui/menu/screen/shop/PiggyBankPopup.h"
#include "client/ui/menu/screen/shop/ShopPurchaseController.h"
#include "platform/controls/PopUps.h"
#include "platform/controls/Toast.h"
#include "platform/display/Touch.h"

namespace brannoc {

namespace {

using Phase = MvpPiggyBankState::Phase;

const std::optional<MvpPiggyBankState>& playersBank() {
    return PlayerPiggyBank::state();
}

// All four conditions are needed; the first also guards the others, as there may be no state at
// all.
bool hasBank() {
    return playersBank() && playersBank()->enabled && playersBank()->eligible &&
           playersBank()->state != Phase::Inactive;
}

}  // namespace

void PiggyBankButton::initialize() {
    SideButton::initialize();
    listen(Hub::events(), MVP_PIGGY_BANK_STATE, &PiggyBankButton::onState);

    _purchases = make<ShopPurchaseController>();
    listen(*_purchases, ShopPurchaseController::PENDING_CHANGED, [this](bool pending) {
        if (_popup)
            _popup->setPending(pending);
    });
    // The popup takes the state from the answer before its pending mark is lifted, so it does not
    // become usable with the old state.
    listen(*_purchases, ShopPurchaseController::SUCCEEDED, [this](const ShopPurchaseController::Success& success) {
        refresh();
        if (success.piggyBank && _popup)
            _popup->updateState(*success.piggyBank);
        if (_popup)
            _popup->setPending(false);
        // Its answer brings the bank as it is now, and the balances.
        StatsTraffic::instance().requestUserStats();
    });
    listen(*_purchases, ShopPurchaseController::FAILED, [this](const ShopPurchaseController::Failure& failure) {
        Toast::show(failure.toastText);
        if (_popup)
            _popup->setPending(false);
        // After a failure the shown bank may be out of date, so its state is requested again.
        ShopTraffic::instance().requestMvpPiggyBankState();
    });
}

void PiggyBankButton::onDispose() {
    _purchases->dispose();
    _popup.disposeAndReset();
}

void PiggyBankButton::refresh() {
    setPresent(hasBank());
    // A bank that is full or in its grace phase glows even if it cannot be purchased at the
    // moment.
    const bool calls = hasBank() && (playersBank()->canPurchase || playersBank()->state == Phase::Grace ||
                                     playersBank()->state == Phase::Full);
    calls ? startGlow() : stopGlow();
}

void PiggyBankButton::onState() {
    refresh();
    // The popup is updated even when the new state hides the button, so an open one can show that
    // the bank has ended.
    if (_popup && playersBank())
        _popup->updateState(*playersBank());
}

void PiggyBankButton::onTap() {
    if (_popup || !hasBank())
        return;
    // The popup opens with the state known now; a newer one reaches it through `onState`.
    ShopTraffic::instance().requestMvpPiggyBankState();
    _popup = popUps().add(make<PiggyBankPopup>(*playersBank()));
    listen(*_popup, TRIGGERED, [this] {
        // The popup's state is read at the moment of purchase, since it may have been updated
        // after opening.
        if (!_purchases->startContextPurchase(_popup->state()))
            Toast::show(TextManager::getString("purchase_fail"));
    });
}

}  // namespace brannoc

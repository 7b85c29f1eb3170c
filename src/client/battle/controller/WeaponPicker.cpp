/*
 * Keeps the player's weapon choice in step with the server, from the request through the answer or
 * a state snapshot to the confirmed weapon. While a request is pending the weapon and fire buttons
 * are disabled, and every way of settling it clears the request, closes the wait in SyncHealth and
 * refreshes the buttons. The deck order and the energy shown on the console are handled here too,
 * each remembered so that only changes are drawn.
 */
#include "client/battle/controller/WeaponPicker.h"

#include "battle/controller/LocalPlayer.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/ControlChannel.h"
#include "client/battle/controller/FireControl.h"
#include "client/battle/controller/StateTimer.h"
#include "client/battle/controller/SyncHealth.h"
#include "client/battle/view/console/CommandConsole.h"
#include "client/lang/TextManager.h"
#include "client/log/GameLog.h"
#include "client/server/battle/BattleEvents.h"
#include "client/server/battle/BattleSnapshot.h"
#include "client/server/battle/BattleTraffic.h"
#include "client/telemetry/TelemetryManager.h"
#include "platform/controls/Toast.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

constexpr double REFUSAL_TOAST_SECONDS = 1.5;

// A player without an entry gets an empty deck, which applyDeckOrder leaves unapplied.
std::vector<std::string> deckOf(const UserDecks& decks, int playerID) {
    const auto found = decks.find(playerID);
    return found == decks.end() ? std::vector<std::string>() : found->second;
}

void report(ClientIssue issue, std::string_view reason) {
    TelemetryManager::instance().clientIssue(issue, IssueStatus::Observed, reason);
}

}  // namespace

std::vector<std::string> WeaponPicker::startingDeck(const BattleSession& session) {
    std::vector<std::string> deck = deckOf(session.data().world().userDecks.value_or(UserDecks()), session.myID());
    GameLog::print("BATTLE DECK ::: starting deck", session.myID(), deck);
    return deck;
}

void WeaponPicker::setDecks(const UserDecks& decks) {
    _deck = deckOf(decks, _session.myID());
    GameLog::print("BATTLE DECK ::: server deck", _session.myID(), _deck);
    applyDeckOrder();
}

void WeaponPicker::applyDeckOrder() {
    if (_deck.empty())
        return;
    WeaponHand& hand = _session.console().hand();
    // Compares the hand with the order set last, before a new one goes in; afterwards, a deck that
    // has merely changed would look like a mismatch. The signature joins the ids with a bar, such
    // as "a|b".
    if (_session.isLive() && !_shownDeck.empty() && hand.handOrderSignature() != join(_shownDeck, "|"))
        report(ClientIssue::HandMismatch, "displayed_order");
    if (_deck != _shownDeck) {
        _shownDeck = _deck;
        hand.setHandOrder(_deck);
    }
}

void WeaponPicker::showEnergy(bool showAdded) {
    const int energy = _session.me().myCurrentEnergy();
    // A gain is shown only against a known earlier value: 40 to 55 shows one if asked to, while 55
    // to 30 or the first call just sets the number.
    if (energy != _shownEnergy)
        _session.console().updateEnergy(energy, showAdded && _shownEnergy && energy > *_shownEnergy);
    _shownEnergy = energy;
}

bool WeaponPicker::canFinishTurn() const {
    const battle::BattleState state = _session.state();
    // As in TurnMachine, time counts only in Aiming; in Moving the player may still fire after it
    // has run out.
    const bool hasTime = state == battle::BattleState::Moving ||
                         (state == battle::BattleState::Aiming && !_session.timer().hasExpired());
    return hasTime && _session.controls().canSend() && !isPending() && !_session.fire().isLocked() &&
           _session.me().isAlive();
}

void WeaponPicker::refreshInteractivity() {
    if (_session.isLive()) {
        _session.console().hand().setWeaponButtonEnabled(canFinishTurn());
        _session.console().setFireButtonEnabled(canFinishTurn());
    }
}

void WeaponPicker::request(const std::string& weaponID) {
    if (!_session.controls().canSend())
        return;
    // Set before the refresh, which then finds the request pending and disables the buttons until
    // it is settled.
    _requestedID = weaponID;
    _session.syncHealth().noteSelectionRequested();
    refreshInteractivity();
    BattleTraffic::instance().requestBattleWeaponSelect(weaponID);
}

void WeaponPicker::onAnswer(const WeaponSelection& answer) {
    // An answer that names no weapon stands for having none.
    const std::string weaponID = answer.cartridgeID.value_or(battle::NO_WEAPON_ID);
    // A weapon that this battle does not know cannot arm the tank, so such a confirmation counts as a refusal.
    if (!answer.success || !_session.me().knowsWeapon(weaponID)) {
        // The server's reason is reported, or a general one if it gave none; the toast appears
        // only with a reason of its own.
        report(ClientIssue::ControlRejected, answer.reason.value_or("weapon_select"));
        revert();
        if (answer.reason)
            Toast::show(TextManager::getString(*answer.reason), REFUSAL_TOAST_SECONDS);
        return;
    }
    // A different weapon is reported but still taken, as the server's word decides.
    if (isPending() && weaponID != _requestedID)
        report(ClientIssue::WeaponMismatch, "selection_confirmation");
    _session.syncHealth().noteHealthyCommunication();
    confirm(weaponID);
    settleRequest(true);
}

// Takes the weapon from a state snapshot. Unlike confirm, it leaves the player's tank alone and
// updates only the confirmed id and the hand.
void WeaponPicker::reconcile(const std::string& weaponID) {
    // The server armed the tank with something that the player neither had nor asked for.
    const bool asked = isPending() && weaponID == _requestedID;
    if (_session.isLive() && _confirmedID != battle::NO_WEAPON_ID && weaponID != _confirmedID && !asked)
        report(ClientIssue::WeaponMismatch, "state_snapshot");
    // Follows the check, which needs the old confirmed weapon; settling comes last because it
    // clears the request that was compared.
    _confirmedID = weaponID;
    _session.console().hand().setConfirmedSelectedWeapon(weaponID);
    settleRequest(true);
}

void WeaponPicker::confirm(std::string weaponID) {
    // The tank is armed first, since the id is moved away on the next line.
    _session.me().changeMyWeapon(weaponID);
    _confirmedID = std::move(weaponID);
    _session.console().hand().setConfirmedSelectedWeapon(_confirmedID);
}

void WeaponPicker::revert() {
    _session.console().hand().revertPendingWeaponSelection();
    settleRequest(false);
}

void WeaponPicker::settleRequest(bool accepted) {
    // Cleared before the refresh, or the request would still count as pending and the buttons
    // would stay disabled.
    _requestedID.reset();
    _session.syncHealth().acknowledgeSelection(accepted);
    refreshInteractivity();
}

// Does not refresh the buttons; when a state is entered, changeState does so afterwards.
void WeaponPicker::forgetRequest() {
    _requestedID.reset();
    _session.syncHealth().forgetSelection();
}

}  // namespace brannoc

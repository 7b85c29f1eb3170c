/*
 * Keeps the wild card balances of the current account and carries one conversion at a time from
 * request to answer. Each state that arrives passes through apply(), which fills a copy and puts
 * it in place only when it is valid and no older than the one held. convert() writes to the
 * journal before retry() sends, and receiveConversion() matches the answer to the journal by its
 * request id. The hook handlers go through instance() instead of a captured pointer, so that
 * journal and state belong to the current account before they are touched.
 */
#include "client/manager/inventory/WildCartridgeManager.h"

#include "client/manager/inventory/InventoryState.h"
#include "client/manager/inventory/WildCartridgeRules.h"
#include "client/server/hub/AccountScope.h"
#include "client/server/model/CarriedWildCards.h"
#include "client/server/model/Collection.h"
#include "client/server/model/PlayerCollection.h"
#include "client/server/model/PlayerProgress.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/ChallengeTraffic.h"
#include "client/server/traffic/ChestTraffic.h"
#include "platform/core/Runtime.h"
#include "protocol/BattlePass.h"
#include "protocol/Inventory.h"
#include "protocol/PlayerCards.h"
#include "protocol/WildCards.h"

namespace brannoc {
namespace {

using battle::Rarity;

constexpr char TEMPORARY_FAILURE[] = "wild_temporary_failure";

// Walks the collectible rarities, not the map, so a missing one throws and a name beyond them is
// ignored.
std::map<Rarity, int> checkedBalances(const WildBalances& counts) {
    std::map<Rarity, int> balances;
    for (const Rarity rarity : battle::COLLECTIBLE_RARITIES) {
        const auto count = counts.find(nameOf(rarity));
        if (count == counts.end())
            throw InvalidInventory("Invalid Wild balance");
        balances[rarity] = count->second;
    }
    return balances;
}

bool sendConversion(const Value& entry) {
    return ChestTraffic::instance().requestWildCartridgeConversion(readStoredWildConversion(entry));
}

}  // namespace

WildCartridgeManager& WildCartridgeManager::instance() {
    auto& manager = service<WildCartridgeManager>();
    // The state must go with the account: its revision, if kept, would make apply() drop the next
    // account's lower ones as outdated.
    if (manager._journal.bindAccount(accountScope())) {
        manager._state = {};
        manager._reason.clear();
    }
    return manager;
}

WildCartridgeManager::WildCartridgeManager()
    : _journal(
          {.storeName = "bq_wild_conversions", .idPrefix = "wild_", .send = sendConversion, .onUnanswered = [this] {
               setReason(WILD_RESULT_UNKNOWN);
           }}) {
    EventDispatcher& hub = Hub::events();
    // Without an account apply() takes nothing, which says nothing about the list, so hasAccount()
    // then lets it through.
    hook::CARTRIDGES_ARRIVING.answer(*this, hub, [](const CarriedWildCards& carried) {
        // Only stale balances make the list stale.
        return hook::refuseIf(!instance().receiveBalances(carried) && hasAccount());
    });
    // A conversion still waiting in the journal goes out again here, once the cards are in.
    listen(hub, hook::AFTER_USER_CARTRIDGES, [] { instance().retry(); });
    hook::WILD_CONVERSION_ARRIVING.answer(*this, hub, [](const hook::WildConversionArrival& arrival) {
        return hook::refuseIf(!instance().receiveConversion(arrival.answer, arrival.wild));
    });
    hook::CHALLENGE_CLAIM_ARRIVING.answer(*this, hub, [](const hook::ChallengeClaim& claim) {
        try {
            instance().receiveChallenge(claim.wild);
        } catch (const InvalidInventory&) {
            return hook::Admission::Refuse;
        }
        return hook::Admission::Admit;
    });
}

int WildCartridgeManager::balance(Rarity rarity) const {
    return _state.balances.contains(rarity) ? _state.balances.at(rarity) : 0;
}

// Level 0 means unknown; without the first test every player would pass the second.
bool WildCartridgeManager::unlocked() const {
    return unlockLevel() > 0 && PlayerProgress::level() >= unlockLevel();
}

std::optional<WildConversion> WildCartridgeManager::pending() const {
    if (!_journal.hasPending())
        return std::nullopt;
    WildConversionRequest stored = readStoredWildConversion(_journal.pending());
    return WildConversion{std::move(stored.cartridgeId), stored.quantity};
}

void WildCartridgeManager::convert(const std::string& cartridgeId, Rarity rarity, int amount) {
    using namespace WildCartridgeRules;
    if (pending() || !ready() || !enabled() || rarity == Rarity::None || amount <= 0)
        return;
    const OwnedCard* card = PlayerCollection::findCartridge(cartridgeId);
    // The amount is worked out again from the present balance and card. With a balance of 5, 20
    // required and 17 collected only 3 is accepted; a view that still asks for 5 is told that the
    // state has changed.
    if (!card || amount != conversionAmount(balance(rarity), requiredCards(rarity, card->level), card->cards))
        return setReason(std::string(wireName(InventoryRefusal::WildStateChanged)));
    // Nothing is sent unless the journal holds it, or a lost answer would leave no trace of the
    // conversion.
    if (!_journal.record(storedWildConversion({.cartridgeId = cartridgeId, .quantity = amount}, nameOf(rarity))))
        return setReason(WILD_STORAGE_FAILED);
    retry();
}

void WildCartridgeManager::retry() {
    if (!_journal.isWaiting())
        return;
    // Cleared before the send, so that a reason set while sending is not wiped.
    _reason.clear();
    _journal.send();
    dispatch(CHANGE);
}

bool WildCartridgeManager::receiveState(const CarriedWildCards& carried) {
    // First, so that a card list that fails to read leaves the wild cards as they were too.
    const std::optional<std::vector<OwnedCard>>& cards = carried.cardList();
    // An outdated state stops here and leaves the collection alone. CHANGE comes last, when both
    // cards and balances are in place.
    if (!apply(carried.state, carried.listsCards))
        return false;
    if (cards)
        CartridgeTraffic::instance().applyCards(*cards);
    dispatch(CHANGE);
    return true;
}

bool WildCartridgeManager::receiveBalances(const CarriedWildCards& carried) {
    return receiveWild(carried.state, carried.listsCards);
}

void WildCartridgeManager::receiveUnified(const InventoryHoldings& inventory) {
    // The balances start as an empty map and not as absent, so that an inventory lacking a rarity
    // fails in checkedBalances() instead of passing as a state without balances.
    WildCardState wild{.balances = WildBalances(),
                       .revision = inventory.wildRevision,
                       .unlockLevel = inventory.wildUnlockLevel,
                       .conversionEnabled = false};
    for (const SnapshotItem& item : inventory.items.value_or(std::vector<SnapshotItem>())) {
        if (const auto rarity = WildCartridgeRules::rarityForRewardKey(item.id)) {
            if (item.quantity)
                (*wild.balances)[std::string(nameOf(*rarity))] = *item.quantity;
            wild.conversionEnabled = item.usable;
        }
    }
    receiveWild(wild, false);
}

void WildCartridgeManager::receiveBattlePass(const PassClaimReceipt& receipt) {
    // The unlock level is always filled in here, so the test in receiveChallenge() lets each
    // receipt through, and a level below 1 throws.
    receiveChallenge({.balances = receipt.wildCards,
                      .revision = receipt.wildRevision,
                      .unlockLevel = static_cast<int>(receipt.wildUnlockLevel),
                      .conversionEnabled = receipt.wildEnabled});
}

void WildCartridgeManager::receiveChallenge(const WildCardState& wild) {
    // With neither balances nor a level there is nothing to take, and no CHANGE is raised.
    if (wild.balances || wild.unlockLevel)
        receiveWild(wild, false);
}

bool WildCartridgeManager::receiveWild(const WildCardState& wild, bool withCardList) {
    const bool applied = apply(wild, withCardList);
    if (applied)
        dispatch(CHANGE);
    return applied;
}

bool WildCartridgeManager::apply(const WildCardState& wild, bool withCardList) {
    if (!hasAccount())
        return false;
    // Work goes on in a copy: a throw or an early return below leaves the held state whole.
    State next = _state;
    if (wild.unlockLevel) {
        next.unlockLevel = *wild.unlockLevel;
        if (next.unlockLevel < 1)
            throw InvalidInventory("Invalid Wild unlock level");
    }
    if (wild.balances) {
        if (!wild.revision || *wild.revision < 1)
            throw InvalidInventory("Invalid Wild revision");
        // An equal revision is taken again. With 7 held, 7 is applied and 6 is dropped, together
        // with the unlock level that came with it.
        if (*wild.revision < _state.revision)
            return false;
        next.revision = *wild.revision;
        next.balances = checkedBalances(*wild.balances);
        next.ready = true;
    } else if (withCardList || wild.unlockLevel) {
        // The cards or the level have moved on without the balances, so the old balances no longer
        // count as known and convert() is blocked until new ones arrive.
        next.ready = next.switchedOn = false;
    }
    // A state silent on this keeps the earlier switch, unless the branch above has just turned it
    // off.
    next.switchedOn = wild.conversionEnabled.value_or(next.switchedOn);
    _state = std::move(next);
    return true;
}

bool WildCartridgeManager::receiveConversion(const WildConversionAnswer& read, const CarriedWildCards& carried) {
    // An answer to anything but the pending conversion changes nothing, and the hook refuses it.
    if (!_journal.isPending(read.clientRequestId))
        return false;
    const bool success = read.success;
    // The request is copied now, as pending() is empty once the journal is settled. A failure
    // without a code counts as temporary.
    WildConversionResult result{success, *pending(), std::nullopt,
                                success ? "" : read.reasonCode.value_or(TEMPORARY_FAILURE)};
    if (success) {
        // While it still counts as in flight, so that no view takes the new state for an unanswered conversion.
        try {
            receiveState(carried);
        } catch (const InvalidAnswer&) {
            // A state that cannot be read confirms nothing: the conversion waits to be sent again, as after a time-out.
            _journal.stopWaiting();
            setReason(WILD_RESULT_UNKNOWN);
            throw;
        }
        result.conversion = read.conversion;
    }
    // A temporary failure keeps the conversion in the journal for another try; any other outcome,
    // success included, ends it and makes room for the next.
    if (result.reason == TEMPORARY_FAILURE) {
        _journal.stopWaiting();
    } else {
        _journal.settle();
    }
    setReason(result.reason);
    // Raised after the journal and the reason are up to date, so that a listener may read both.
    dispatch(WILD_CARTRIDGE_RESULT, result);
    return success;
}

void WildCartridgeManager::connectionLost() {
    _journal.stopWaiting();
    // Even when the reason stays the same, setReason() raises CHANGE, which tells views that
    // nothing is in flight now.
    setReason(pending() ? WILD_RESULT_UNKNOWN : _reason);
}

void WildCartridgeManager::setReason(std::string reason) {
    _reason = std::move(reason);
    dispatch(CHANGE);
}

}  // namespace brannoc

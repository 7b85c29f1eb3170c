#include "client/manager/inventory/WildCartridgeManager.h"

#include "client/manager/inventory/InventoryState.h"
#include "client/manager/inventory/WildCartridgeRules.h"
#include "client/server/hub/AccountScope.h"
#include "client/server/model/PassReceipts.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/ChallengeTraffic.h"
#include "client/server/traffic/ChestTraffic.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "protocol/Common.h"
#include "protocol/Inventory.h"
#include "protocol/Player.h"
#include "protocol/Reading.h"

namespace brannoc {
namespace {

using battle::Rarity;

constexpr char RESULT_UNKNOWN[] = "wild_result_unknown";
constexpr char TEMPORARY_FAILURE[] = "wild_temporary_failure";
// The journal's own keys for a conversion, beside its request id.
constexpr char STORED_CARTRIDGE[] = "cartridgeId";
constexpr char STORED_RARITY[] = "rarity";
constexpr char STORED_QUANTITY[] = "quantity";

std::map<Rarity, int> readBalances(const Value& source) {
    const Value counts = source.isText() ? tryParseJson(source.asText()) : source;
    std::map<Rarity, int> balances;
    for (const Rarity rarity : battle::COLLECTIBLE_RARITIES) {
        const std::optional<int> count = readCount(counts[nameOf(rarity)]);
        if (!count)
            throw InvalidInventory("Invalid Wild balance");
        balances[rarity] = *count;
    }
    return balances;
}

bool sendConversion(const Value& entry) {
    return ChestTraffic::instance().requestWildCartridgeConversion(
        {.clientRequestId = entry[KEY_OPERATION_REQUEST_ID].asText(),
         .cartridgeId = entry[STORED_CARTRIDGE].asText(),
         .quantity = entry[STORED_QUANTITY].asInt()});
}

}  // namespace

WildCartridgeManager& WildCartridgeManager::instance() {
    auto& manager = service<WildCartridgeManager>();
    if (manager._journal.bindAccount(accountScope())) {
        manager._state = {};
        manager._reason.clear();
    }
    return manager;
}

WildCartridgeManager::WildCartridgeManager()
    : _journal(
          {.storeName = "bq_wild_conversions", .idPrefix = "wild_", .send = sendConversion, .onUnanswered = [this] {
               setReason(RESULT_UNKNOWN);
           }}) {
    EventDispatcher& hub = Hub::events();
    listen(hub, hook::CARTRIDGES_ARRIVING, [](const hook::Arrival& cards) {
        // Only stale balances make the list stale.
        if (!instance().receiveBalances(cards.params) && UserData::instance().userID() > 0)
            cards.refused = true;
    });
    listen(hub, hook::AFTER_USER_CARTRIDGES, [] { instance().retry(); });
    listen(hub, hook::WILD_CONVERSION_ARRIVING,
           [](const hook::Arrival& answer) { answer.refused = !instance().receiveConversion(answer.params); });
    listen(hub, hook::CHALLENGE_CLAIM_ARRIVING, [](const hook::ChallengeClaim& claim) {
        try {
            instance().receiveChallenge(claim.data);
        } catch (const InvalidInventory&) {
            claim.refused = true;
        }
    });
}

int WildCartridgeManager::balance(Rarity rarity) const {
    return _state.balances.contains(rarity) ? _state.balances.at(rarity) : 0;
}

bool WildCartridgeManager::unlocked() const {
    return unlockLevel() > 0 && UserData::instance().getCurrentUserLevel() >= unlockLevel();
}

std::optional<WildConversion> WildCartridgeManager::pending() const {
    if (!_journal.hasPending())
        return std::nullopt;
    return WildConversion{_journal.pending()[STORED_CARTRIDGE].asText(), _journal.pending()[STORED_QUANTITY].asInt()};
}

void WildCartridgeManager::convert(const std::string& cartridgeId, Rarity rarity, int amount) {
    using namespace WildCartridgeRules;
    if (pending() || !ready() || !enabled() || rarity == Rarity::None || amount <= 0)
        return;
    const OwnedCard* card = UserData::instance().findCartridge(cartridgeId);
    if (!card || amount != conversionAmount(balance(rarity), requiredCards(rarity, card->level), card->cards))
        return setReason(INVENTORY_REFUSED_WILD_STATE_CHANGED);
    if (!_journal.record(Value::object(
            {{STORED_CARTRIDGE, cartridgeId}, {STORED_RARITY, nameOf(rarity)}, {STORED_QUANTITY, amount}})))
        return setReason("wild_storage_failed");
    retry();
}

void WildCartridgeManager::retry() {
    if (!_journal.isWaiting())
        return;
    _reason.clear();
    _journal.send();
    dispatch(CHANGE);
}

bool WildCartridgeManager::receiveState(const TypedObject& answer) {
    // Read first, so that a card list that fails to read leaves the wild cards as they were too.
    std::optional<std::vector<OwnedCard>> cards;
    if (const auto list = answer.optString(KEY_USER_CARTRIDGES))
        cards = parseOwnedCards(*list);
    if (!apply(answer.toValue()))
        return false;
    if (cards)
        CartridgeTraffic::instance().applyCards(std::move(*cards));
    dispatch(CHANGE);
    return true;
}

bool WildCartridgeManager::receiveBalances(const TypedObject& answer) {
    return receiveKeys(answer.toValue());
}

void WildCartridgeManager::receiveUnified(const InventoryHoldings& inventory) {
    Value balances = Value::object();
    bool usable = false;
    for (const SnapshotItem& item : inventory.items.value_or(std::vector<SnapshotItem>())) {
        if (const auto rarity = WildCartridgeRules::rarityForRewardKey(item.id)) {
            balances.set(nameOf(*rarity), item.quantity);
            usable = item.usable;
        }
    }
    receiveKeys(Value::object({{KEY_WILD_CARTRIDGES, balances},
                               {KEY_WILD_CARTRIDGES_REVISION, inventory.wildRevision},
                               {KEY_WILD_CARTRIDGES_UNLOCK_LEVEL, inventory.wildUnlockLevel},
                               {KEY_WILD_CARTRIDGES_CONVERSION_ENABLED, usable}}));
}

void WildCartridgeManager::receiveBattlePass(const PassClaimReceipt& receipt) {
    receiveChallenge(Value::object({{KEY_WILD_CARTRIDGES, receipt.wildCards},
                                    {KEY_WILD_CARTRIDGES_REVISION, receipt.wildRevision},
                                    {KEY_WILD_CARTRIDGES_UNLOCK_LEVEL, receipt.wildUnlockLevel},
                                    {KEY_WILD_CARTRIDGES_CONVERSION_ENABLED, receipt.wildEnabled}}));
}

void WildCartridgeManager::receiveChallenge(const Value& data) {
    if (data.has(KEY_WILD_CARTRIDGES) || data.has(KEY_WILD_CARTRIDGES_UNLOCK_LEVEL))
        receiveKeys(data);
}

bool WildCartridgeManager::receiveKeys(const Value& keys) {
    const bool applied = apply(keys);
    if (applied)
        dispatch(CHANGE);
    return applied;
}

bool WildCartridgeManager::apply(const Value& keys) {
    if (UserData::instance().userID() <= 0)
        return false;
    State next = _state;
    if (keys.has(KEY_WILD_CARTRIDGES_UNLOCK_LEVEL)) {
        next.unlockLevel = keys[KEY_WILD_CARTRIDGES_UNLOCK_LEVEL].asInt();
        if (next.unlockLevel < 1)
            throw InvalidInventory("Invalid Wild unlock level");
    }
    if (keys.has(KEY_WILD_CARTRIDGES)) {
        next.revision = keys[KEY_WILD_CARTRIDGES_REVISION].asInt64();
        if (!keys[KEY_WILD_CARTRIDGES_REVISION].isInteger() || next.revision < 1)
            throw InvalidInventory("Invalid Wild revision");
        if (next.revision < _state.revision)
            return false;
        next.balances = readBalances(keys[KEY_WILD_CARTRIDGES]);
        next.ready = true;
    } else if (keys.has(KEY_USER_CARTRIDGES) || keys.has(KEY_WILD_CARTRIDGES_UNLOCK_LEVEL)) {
        next.ready = next.switchedOn = false;
    }
    next.switchedOn = keys[KEY_WILD_CARTRIDGES_CONVERSION_ENABLED].boolOr(next.switchedOn);
    _state = std::move(next);
    return true;
}

bool WildCartridgeManager::receiveConversion(const TypedObject& answer) {
    if (!_journal.isPending(answer.getString(KEY_OPERATION_REQUEST_ID)))
        return false;
    const bool success = answer.getBool(KEY_SUCCESS);
    WildConversionResult result{success, *pending(), std::nullopt,
                                success ? "" : answer.getString(KEY_REASON_CODE, TEMPORARY_FAILURE)};
    if (success) {
        // While it still counts as in flight, so that no view takes the new state for an unanswered conversion.
        try {
            receiveState(answer);
        } catch (const InvalidAnswer&) {
            // A state that cannot be read confirms nothing: the conversion waits to be sent again, as after a time-out.
            _journal.stopWaiting();
            setReason(RESULT_UNKNOWN);
            throw;
        }
        if (const Value done = answer.getJson(WILD_CONVERSION); done.isObject())
            result.conversion = {done[CONVERSION_QUANTITY].asInt(), done[CONVERSION_LEVEL].asInt(),
                                 done[CONVERSION_CARDS_BEFORE].asInt()};
    }
    if (result.reason == TEMPORARY_FAILURE) {
        _journal.stopWaiting();
    } else {
        _journal.settle();
    }
    setReason(result.reason);
    dispatch(WILD_CARTRIDGE_RESULT, result);
    return success;
}

void WildCartridgeManager::connectionLost() {
    _journal.stopWaiting();
    setReason(pending() ? RESULT_UNKNOWN : _reason);
}

void WildCartridgeManager::setReason(std::string reason) {
    _reason = std::move(reason);
    dispatch(CHANGE);
}

}  // namespace brannoc

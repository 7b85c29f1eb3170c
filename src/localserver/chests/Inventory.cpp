#include "localserver/chests/Inventory.h"

#include <algorithm>
#include <limits>

#include "battle/config/GameConfig.h"
#include "platform/core/Json.h"
#include "protocol/Chests.h"

namespace brannoc::localserver {
namespace {

constexpr char LEGACY_FAULT[] = "legacy-chests";
constexpr char REQUEST_ID[] = "clientRequestId";

Value describeItem(const std::string& id, int quantity, int reserved) {
    return Value::object(
        {{"id", id}, {"quantity", quantity}, {"reserved", reserved}, {"available", quantity - reserved}});
}

Value describeLobbyChests(const Holdings& holdings, Millis now) {
    Value chests = Value::array();
    for (const Chest& chest : holdings.chests) {
        if (!isLobbyChestSlot(chest.slot))
            continue;
        chests.push(Value::object({{"userChestId", chest.id},
                                   {"slot", chest.slot},
                                   {"chestId", chest.kind.id},
                                   {"state", chest.stateName()},
                                   {"lane", chest.laneName()},
                                   {"queued", holdings.isQueued(chest)},
                                   {"finishAtMs", chest.finishAt},
                                   {"remainingSeconds", chest.remainingSeconds(now)},
                                   {"gemCost", chest.gemCost(now)}}));
    }
    return chests;
}

}  // namespace

Inventory::Inventory(Server& server) : Feature(server) {
    answer(REQ_PLAYER_INVENTORY, CMD_PLAYER_INVENTORY, &Inventory::onRequest).echo({REQUEST_ID});
    answer(REQ_WILD_CARTRIDGE_CONVERT, CMD_WILD_CARTRIDGE_CONVERT, [this](const Request& request) {
        TypedObject result = once(request, request.params.getString(REQUEST_ID), {KEY_CARTRIDGE_ID, "quantity"},
                                  [&] { return convertWildCards(request); });
        return result.merge(_players.collection(request.user)).merge(envelope(request.user));
    }).echo({REQUEST_ID});

    _players.addRewardKind(BOOST_REWARD_PREFIX, std::bind_front(&Inventory::grantBoost, this));
    faults().declare(LEGACY_FAULT, "Serves chests as a server without an inventory does.");

    on(hooks().wildCardsChanged, [this](UserId user) { edit(user); });
    on(hooks().signedIn, [this](UserId user) { _online.insert(user); });
    on(hooks().signedOut, [this](UserId user) { _online.erase(user); });
    on(hooks().clockAdvanced, &Inventory::announceFinishedChests);
    every(SECOND_MS, &Inventory::announceFinishedChests);
}

const Holdings& Inventory::get(UserId user) {
    return _holdings.get(user).isDue(now()) ? edit(user) : _holdings.get(user);
}

Holdings& Inventory::edit(UserId user) {
    Holdings& holdings = _holdings.edit(user);
    holdings.settle(now());
    ++holdings.revision;
    return holdings;
}

Value Inventory::snapshot(UserId user) {
    const Holdings& holdings = get(user);
    return Value::object(
        {{"inventory", Value::object({{"version", INVENTORY_VERSION},
                                      {"revision", holdings.revision},
                                      {"items", describeItems(user)},
                                      {"unlocked", isUnlocked(user)},
                                      {"wildUnlockLevel", WILD_CARDS_UNLOCK_LEVEL},
                                      {"wildRevision", _players.get(user).wildRevision}})},
         {"chests", describeLobbyChests(holdings, now())},
         {"nightShift", Value::object({{"active", !holdings.nightShift.empty()}, {"pending", holdings.nightShift}})},
         {"boostsEnabled", true},
         {"serverTimeMs", now()}});
}

TypedObject Inventory::envelope(UserId user) {
    return faults().isOn(LEGACY_FAULT) ? TypedObject() : TypedObject{{"data", toJson(snapshot(user))}};
}

TypedObject Inventory::onRequest(const Request& request) {
    const std::string action = request.params.getString("action");
    if (action == INVENTORY_ACTION_STATE)
        return envelope(request.user);

    const TypedObject receipt =
        once(request, request.params.getString(REQUEST_ID), {"action", "userChestId", KEY_CHEST_SLOT}, [&] {
            return TypedObject{{"operation", toJson(operate(request, action))}};
        });
    const Player& player = _players.get(request.user);
    Value answer = snapshot(request.user);
    answer.set("operation", receipt.getJson("operation"));
    answer.set("balances", Value::object({{"gem", player.gems}, {"coin", player.coins}}));
    return {{"data", toJson(answer)}};
}

Value Inventory::operate(const Request& request, const std::string& action) {
    const UserId user = request.user;
    const int userChestId = request.params.getInt("userChestId");
    Holdings& holdings = edit(user);
    const auto target = [&]() -> Chest& {
        Chest* chest = holdings.find(userChestId);
        require(chest && chest->slot == request.params.getInt(KEY_CHEST_SLOT, -1), "chest_target_changed");
        return *chest;
    };
    require(std::ranges::count(BOOST_IDS, action) == 0 || isUnlocked(user), "inventory_level_required");

    Value operation = Value::object({{"action", action}, {"userChestId", userChestId}});
    if (action == INVENTORY_ACTION_START) {
        holdings.start(target(), now());
    } else if (action == INVENTORY_ACTION_GEM_SKIP) {
        const int cost = target().gemCost(now());
        require(cost <= request.params.getInt("maxGems"), "chest_price_changed");
        _players.spendGems(user, cost);
        holdings.finish(target(), now());
    } else if (action == BOOST_EXTRA_CREW) {
        holdings.useExtraCrew(target(), now());
        operation.set("itemSpent", action);
    } else if (action == BOOST_MASTER_KEY) {
        if (holdings.useMasterKey(target(), now()))
            operation.set("itemSpent", action);
        else
            operation.set("reason", "chest_already_ready");
    } else if (action == BOOST_NIGHT_SHIFT) {
        holdings.beginNightShift(now());
    } else {
        require(action == INVENTORY_ACTION_END_NIGHT_SHIFT, "inventory_item_unknown");
        holdings.endNightShift();
    }
    return operation;
}

TypedObject Inventory::convertWildCards(const Request& request) {
    const std::string id = request.params.getString(KEY_CARTRIDGE_ID);
    const Player& player = _players.get(request.user);
    require(isUnlocked(request.user), "inventory_level_required");
    require(player.cards.contains(id), "card_not_owned");

    const OwnedCard card = player.card(id);
    const battle::Rarity rarity = config().getCartridgeRarity(id);
    const int missing = config().upgrades().requiredCartridges(rarity, card.level) - card.copies;
    const int quantity = std::min(missing, player.wildCardsOf(rarity));
    require(quantity > 0 && quantity == request.params.getInt("quantity"), "wild_state_changed");

    _players.grant(request.user, {{concat(WILD_REWARD_PREFIX, nameOf(rarity)), -quantity}, {id, quantity}});
    return {{"conversion",
             toJson(Value::object({{"quantity", quantity}, {"level", card.level}, {"cardsBefore", card.copies}}))}};
}

Value Inventory::describeItems(UserId user) {
    const Holdings& holdings = get(user);
    Value items = Value::array();
    for (const char* boost : BOOST_IDS)
        items.push(describeItem(boost, holdings.boostsOwned(boost), holdings.boostsReserved(boost)));
    for (const battle::Rarity rarity : battle::COLLECTIBLE_RARITIES) {
        const int balance = _players.get(user).wildCardsOf(rarity);
        items.push(describeItem(concat(WILD_REWARD_PREFIX, nameOf(rarity)), balance, 0).set("usable", true));
    }
    return items;
}

bool Inventory::isUnlocked(UserId user) {
    return _players.level(user) >= WILD_CARDS_UNLOCK_LEVEL;
}

void Inventory::grantBoost(UserId user, const std::string& boost, int amount) {
    require(std::ranges::count(BOOST_IDS, boost) > 0, "unknown_reward");
    Holdings& holdings = edit(user);
    const std::int64_t total = std::int64_t{holdings.boostsOwned(boost)} + amount;
    holdings.boosts[boost] = static_cast<int>(
        std::clamp<std::int64_t>(total, holdings.boostsReserved(boost), std::numeric_limits<int>::max()));
}

void Inventory::announceFinishedChests() {
    for (const UserId user : _online) {
        if (_holdings.get(user).isDue(now()))
            send(user, CMD_PLAYER_INVENTORY_CHANGED, envelope(user));
    }
}

}  // namespace brannoc::localserver

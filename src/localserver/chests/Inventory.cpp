/*
 * Keeps each player's holdings current by settling them whenever they are read or edited, and
 * answers requests with a snapshot of the result. An operation runs inside once() under the
 * client's request id and leaves a receipt; the snapshot around that receipt is built afterwards,
 * so it shows the state after the change. Boosts and chests live in the holdings, while gems,
 * coins and wild cards live with the player, and the snapshot joins the two. A timer and the clock
 * hook send the same snapshot to signed-in players whose chests have come due.
 */
#include "localserver/chests/Inventory.h"

#include <algorithm>
#include <limits>

#include "battle/config/GameConfig.h"
#include "platform/core/Json.h"
#include "protocol/Chests.h"
#include "protocol/Inventory.h"
#include "protocol/InventorySnapshot.h"
#include "protocol/Player.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerRequests.h"
#include "protocol/Rewards.h"
#include "protocol/WildCards.h"

namespace brannoc::localserver {
namespace {

constexpr char LEGACY_FAULT[] = "legacy-chests";

// Reserved items still count as owned: 3 owned with 1 reserved gives 2 available.
SnapshotItem describeItem(std::string id, int quantity, int reserved) {
    return {.id = std::move(id), .quantity = quantity, .reserved = reserved, .available = quantity - reserved};
}

std::vector<InventoryChest> describeLobbyChests(const Holdings& holdings, Millis now) {
    std::vector<InventoryChest> chests;
    for (const Chest& chest : holdings.chests) {
        // Chests in other slots stay in the holdings but are left out of this list.
        if (!isLobbyChestSlot(chest.slot))
            continue;
        chests.push_back({.userChestId = chest.id,
                          .slot = chest.slot,
                          .chestId = chest.kind.id,
                          .state = chest.shownState(),
                          .lane = chest.lane(),
                          .queued = holdings.isQueued(chest),
                          .finishAtMs = chest.finishAt,
                          .remainingSeconds = chest.remainingSeconds(now),
                          .gemCost = chest.gemCost(now)});
    }
    return chests;
}

}  // namespace

Inventory::Inventory(Server& server) : Feature(server) {
    answer(REQ_PLAYER_INVENTORY, CMD_PLAYER_INVENTORY, &Inventory::onRequest).echo(inventoryRequestEcho());
    answer(REQ_WILD_CARTRIDGE_CONVERT, CMD_WILD_CARTRIDGE_CONVERT, [this](const Request& request) {
        const WildConversionRequest conversion = readWildConversionRequest(request.params);
        // Only the conversion runs inside once(). The collection and the inventory are merged in
        // outside it, so they are read after the conversion.
        TypedObject result = once(request, conversion.clientRequestId, wildConversionIdentity(),
                                  [&] { return convertWildCards(request.user, conversion); });
        return result.merge(_players.collection(request.user)).merge(envelope(request.user));
    }).echo(inventoryRequestEcho());

    _players.addRewardKind(BOOST_REWARD_PREFIX, std::bind_front(&Inventory::grantBoost, this));
    faults().declare(LEGACY_FAULT, "Serves chests as a server without an inventory does.");

    // Called only for its effect on the revision. Wild cards are stored with the player but listed
    // among the snapshot's items, so a change to them must make the snapshot's revision grow as
    // well.
    on(hooks().wildCardsChanged, [this](UserId user) { edit(user); });
    on(hooks().signedIn, [this](UserId user) { _online.insert(user); });
    on(hooks().signedOut, [this](UserId user) { _online.erase(user); });
    // An advance of the clock can make chests due between two ticks, so it announces them itself
    // and does not wait for the next tick.
    on(hooks().clockAdvanced, &Inventory::announceFinishedChests);
    every(SECOND_MS, &Inventory::announceFinishedChests);
}

const Holdings& Inventory::get(UserId user) {
    // Reading goes through edit() only when something is due. A plain read therefore leaves the
    // revision alone, while one that settles a finished chest raises it.
    return _holdings.get(user).isDue(now()) ? edit(user) : _holdings.get(user);
}

Holdings& Inventory::edit(UserId user) {
    Holdings& holdings = _holdings.edit(user);
    // Settling comes first, so the caller changes holdings whose finished chests are already
    // accounted for. The revision grows by one per call, before the caller's own change is made
    // through the reference.
    holdings.settle(now());
    ++holdings.revision;
    return holdings;
}

InventorySnapshot Inventory::snapshot(UserId user) {
    // This must come before the fields are filled in: get() may settle the holdings and raise the
    // revision that is reported below.
    const Holdings& holdings = get(user);
    return {.inventory = {.format = INVENTORY_VERSION,
                          .revision = holdings.revision,
                          .items = describeItems(user),
                          .unlocked = isUnlocked(user),
                          .wildUnlockLevel = WILD_CARDS_UNLOCK_LEVEL,
                          .wildRevision = _players.get(user).wildRevision},
            .chests = describeLobbyChests(holdings, now()),
            .nightShift = NightShiftState{.active = !holdings.nightShift.empty(), .pending = holdings.nightShift},
            .boostsEnabled = true,
            .serverTimeMs = now()};
}

TypedObject Inventory::envelope(UserId user) {
    return faults().isOn(LEGACY_FAULT) ? TypedObject() : carriedInventoryDocument(snapshot(user));
}

TypedObject Inventory::onRequest(const Request& request) {
    const InventoryRequest operation = readInventoryRequest(request.params);
    if (operation.action == InventoryAction::State)
        return envelope(request.user);

    const TypedObject receipt = once(request, operation.clientRequestId, inventoryOperationIdentity(), [&] {
        return TypedObject{{SNAPSHOT_OPERATION, toJson(inventoryOperationDocument(operate(request.user, operation)))}};
    });
    // Read after the operation, so the balances already lack the gems that a skip has cost.
    const Player& player = _players.get(request.user);
    InventorySnapshot answer = snapshot(request.user);
    answer.operation = readInventoryOperation(receipt.getJson(SNAPSHOT_OPERATION));
    answer.balances = InventoryBalances{.gem = player.gems, .coin = player.coins};
    return carriedInventoryDocument(answer);
}

InventoryOperationDone Inventory::operate(UserId user, const InventoryRequest& request) {
    const std::optional<InventoryAction> action = request.action;
    Holdings& holdings = edit(user);
    // The id and the slot must both match, or the client was looking at an outdated lobby. The
    // check runs only in the branches that call it, because the two night shift actions name no
    // chest.
    const auto target = [&]() -> Chest& {
        Chest* chest = holdings.find(request.userChestId);
        require(chest && chest->slot == request.slot, InventoryRefusal::TargetChanged);
        return *chest;
    };
    // An action that could not be read passes this test without being dereferenced, matches no
    // branch below, and is refused at the end as an unknown item.
    require(!action || !usesBoost(*action) || isUnlocked(user), InventoryRefusal::LevelRequired);

    InventoryOperationDone operation{.action = action, .userChestId = request.userChestId};
    if (action == InventoryAction::Start) {
        holdings.start(target(), now());
    } else if (action == InventoryAction::GemSkip) {
        // The price is worked out now, and the client's figure is only a ceiling. With maxGems at
        // 12, a cost of 10 charges 10, and a cost of 13 is refused. The gems are spent before the
        // chest is finished, so a refused payment leaves the chest as it was.
        const int cost = target().gemCost(now());
        require(cost <= request.maxGems, InventoryRefusal::PriceChanged);
        _players.spendGems(user, cost);
        holdings.finish(target(), now());
    } else if (action == InventoryAction::ExtraCrew) {
        holdings.useExtraCrew(target(), now());
        operation.itemSpent = BOOST_EXTRA_CREW;
    } else if (action == InventoryAction::MasterKey) {
        // A chest that is ready already is no refusal here: the operation succeeds, names no spent
        // item and gives the reason instead.
        if (holdings.useMasterKey(target(), now()))
            operation.itemSpent = BOOST_MASTER_KEY;
        else
            operation.reason = wireName(InventoryRefusal::AlreadyReady);
    } else if (action == InventoryAction::NightShift) {
        holdings.beginNightShift(now());
    } else {
        require(action == InventoryAction::EndNightShift, InventoryRefusal::ItemUnknown);
        holdings.endNightShift();
    }
    return operation;
}

TypedObject Inventory::convertWildCards(UserId user, const WildConversionRequest& request) {
    const std::string& id = request.cartridgeId;
    const Player& player = _players.get(user);
    require(isUnlocked(user), InventoryRefusal::LevelRequired);
    require(player.cards.contains(id), CollectionRefusal::CardNotOwned);

    // A copy, because the grant below changes the player's cards and the answer must tell the
    // number held before it.
    const OwnedCard card = player.card(id);
    const battle::Rarity rarity = config().getCartridgeRarity(id);
    // If the next level takes 20 copies and the player holds 14, 6 are missing; with 4 wild cards
    // the quantity is 4. A card that already has enough copies gives zero or less and is refused.
    // The client must have asked for exactly this number, so one that counted from older state is
    // refused, not given a different amount.
    const int missing = config().upgrades().requiredCartridges(rarity, card.level) - card.copies;
    const int quantity = std::min(missing, player.wildCardsOf(rarity));
    require(quantity > 0 && quantity == request.quantity, InventoryRefusal::WildStateChanged);

    // Both sides go into one grant, the wild cards as a negative amount, so the number taken
    // equals the number of copies given.
    _players.grant(user, {{concat(WILD_REWARD_PREFIX, nameOf(rarity)), -quantity}, {id, quantity}});
    return wildConversionAnswerDocument({.quantity = quantity, .level = card.level, .cardsBefore = card.copies});
}

std::vector<SnapshotItem> Inventory::describeItems(UserId user) {
    const Holdings& holdings = get(user);
    std::vector<SnapshotItem> items;
    for (const char* boost : BOOST_IDS)
        items.push_back(describeItem(boost, holdings.boostsOwned(boost), holdings.boostsReserved(boost)));
    for (const battle::Rarity rarity : battle::COLLECTIBLE_RARITIES) {
        // Nothing reserves wild cards, so the whole quantity is available.
        SnapshotItem wild =
            describeItem(concat(WILD_REWARD_PREFIX, nameOf(rarity)), _players.get(user).wildCardsOf(rarity), 0);
        wild.usable = true;
        items.push_back(std::move(wild));
    }
    return items;
}

bool Inventory::isUnlocked(UserId user) {
    return _players.level(user) >= WILD_CARDS_UNLOCK_LEVEL;
}

void Inventory::grantBoost(UserId user, const std::string& boost, int amount) {
    require(std::ranges::count(BOOST_IDS, boost) > 0, RewardRefusal::Unknown);
    Holdings& holdings = edit(user);
    // Added in 64 bits, since the sum may not fit an int. A negative amount cannot take boosts
    // that are reserved: 2 owned, 1 reserved and an amount of -5 make -3, which is raised to 1. At
    // the top the count stops at the largest int.
    const std::int64_t total = std::int64_t{holdings.boostsOwned(boost)} + amount;
    holdings.boosts[boost] = static_cast<int>(
        std::clamp<std::int64_t>(total, holdings.boostsReserved(boost), std::numeric_limits<int>::max()));
}

void Inventory::announceFinishedChests() {
    for (const UserId user : _online) {
        // This check only looks. Building the snapshot is what settles the holdings, through
        // get(). Players who are not signed in are passed over, and their chests settle at the
        // next read or edit.
        if (_holdings.get(user).isDue(now()))
            send(user, CMD_PLAYER_INVENTORY_CHANGED, envelope(user));
    }
}

}  // namespace brannoc::localserver

/*
 * Gives players chests for wins, for new levels and by command, and answers the requests that
 * list, unlock and open them. A chest in a lobby slot starts locked and becomes ready through
 * unlock() or skipUnlock(), while one in another slot is ready from the start. claim() accepts
 * only a ready chest, removes it and lets ChestLoot roll and grant its contents. The chests
 * themselves live in the player's Holdings, which also keep the rules of unlocking.
 */
#include "localserver/chests/Chests.h"

#include <algorithm>

#include "localserver/accounts/Accounts.h"
#include "protocol/ChestCatalog.h"
#include "protocol/ChestSlots.h"
#include "protocol/Chests.h"
#include "protocol/RewardSlots.h"
#include "protocol/Rewards.h"

namespace brannoc::localserver {
Chests::Chests(Server& server) : Feature(server) {
    answer(REQ_USER_CHESTS, CMD_SET_USER_CHESTS, [this](const Request& request) { return list(request.user); });
    answer(REQ_CHEST_UNLOCK, CMD_CHEST_START_UNLOCK, &Chests::unlock).echo(chestSlotEcho());
    answer(REQ_CHEST_SKIP_UNLOCK, CMD_CHEST_SKIP_UNLOCK, &Chests::skipUnlock).echo(chestSlotEcho());
    answer(REQ_CHEST_REWARD, CMD_CHEST_REWARD, &Chests::claim).echo(chestSlotEcho());

    on(hooks().battleFinished, &Chests::rewardWinners);
    on(hooks().levelReached, [this](UserId user, int) { give(user, CHEST_SLOT_LEVEL_UP, CHEST_ID_LEVEL_UP); });
    command("chest USER KIND [slot=N] [grade=N]", "Gives a chest, by default in the first free lobby slot.",
            &Chests::giveByCommand);
}

// The arena is fixed here, so a chest keeps the loot of the arena in which it was given. Ids come
// from a counter that only rises, so the id of a claimed chest does not return.
int Chests::give(UserId user, int slot, int chestId, int grade) {
    require(_loot.exists(chestId), RewardRefusal::UnknownChest);
    // Only lobby slots are limited to one chest; elsewhere several may share a slot.
    require(slot >= 0 && !(isLobbyChestSlot(slot) && holds(user, slot)), RewardRefusal::ChestSlotTaken);
    Holdings& holdings = _inventory.edit(user);
    holdings.chests.push_back({.id = ++holdings.lastChestId,
                               .slot = slot,
                               .kind = {chestId, _players.arena(user), grade},
                               .state = isLobbyChestSlot(slot) ? Chest::State::Received : Chest::State::Ready,
                               .unlockSeconds = std::max(1, _loot.unlockSeconds(chestId))});
    return holdings.lastChestId;
}

void Chests::award(BattleParticipant& winner, int chestId) {
    const std::optional<int> slot = freeSlot(winner.user);
    // Returning here leaves chestsWon as it was, so a win without a free slot does not use up a
    // step of the cycle.
    if (!slot)
        return;
    const int id = give(winner.user, *slot, chestId);
    winner.chest = WonChest{winner.user, chestId, *slot};
    if (chestId == CHEST_ID_TRAINING)
        return;

    // A newcomer's chests unlock within a battle or two.
    Holdings& holdings = _inventory.edit(winner.user);
    // The counter rises after it is read, so the first chest won takes entry 0. Where the table
    // has no number the chest keeps its own time, and the minimum ensures that an entry can
    // shorten the wait but not lengthen it.
    const Value& shortened = data("chests")["firstUnlockSeconds"][static_cast<std::size_t>(holdings.chestsWon++)];
    int& seconds = holdings.find(id)->unlockSeconds;
    seconds = std::min(seconds, shortened.intOr(seconds));
}

bool Chests::holds(UserId user, int slot) {
    return std::ranges::count(_inventory.get(user).chests, slot, &Chest::slot) > 0;
}

TypedObject Chests::list(UserId user) {
    const Holdings& holdings = _inventory.get(user);
    std::vector<ChestRecord> records;
    for (const Chest& chest : holdings.chests) {
        records.push_back({.slot = chest.slot,
                           .arena = chest.kind.arena,
                           .chestId = chest.kind.id,
                           .state = chest.shownState(),
                           .remainingSeconds = chest.remainingSeconds(now()),
                           .catalog = std::make_shared<const ChestCatalogTables>(_loot.catalog(chest.kind)),
                           .userChestId = chest.id,
                           .unlockLane = chest.lane(),
                           .finishAtMs = chest.finishAt,
                           .queued = holdings.isQueued(chest)});
    }
    return _inventory.envelope(user).merge(chestListDocument(records));
}

TypedObject Chests::unlock(const Request& request) {
    // A chest that is already ready is left alone and the request still succeeds, for instance
    // when its time ran out just before.
    if (Chest& chest = chestOf(request); chest.state != Chest::State::Ready)
        _inventory.edit(request.user).start(chest, now());
    return {};
}

TypedObject Chests::skipUnlock(const Request& request) {
    Chest& chest = chestOf(request);
    // The price must be taken before finish(), because a ready chest costs 0. Paying first also
    // means that a refusal there leaves the chest locked.
    _players.spendGems(request.user, chest.gemCost(now()));
    _inventory.edit(request.user).finish(chest, now());
    return chestSkipDocument({.gem = _players.get(request.user).gems});
}

TypedObject Chests::claim(const Request& request) {
    // A copy, because erasing from the vector below would leave a reference dangling.
    const Chest chest = chestOf(request);
    require(chest.state == Chest::State::Ready, InventoryRefusal::StateInvalid);
    // Matches by id, since several chests may wait in the same slot.
    std::erase_if(_inventory.edit(request.user).chests, [&](const Chest& each) { return each.id == chest.id; });
    const Loot loot = _loot.open(request.user, chest.kind);

    // Neither the cards nor the balances travel with it: the opening shows what is new, and counts the coins up after.
    // The player's grants keep a record of their own, which stored claims hold.
    std::vector<brannoc::CardConversion> conversions;
    for (const CardConversion& conversion : loot.conversions)
        conversions.push_back({conversion.cartridgeId, conversion.cardAmount, conversion.coinAmount});
    TypedObject answer = chestRewardDocument({.reward = readRewardAmounts(toRewardMap(loot.rewards)),
                                              .id = chest.kind.id,
                                              .userChestId = chest.id,
                                              .conversions = std::move(conversions)});
    return answer.merge(_players.wildCardState(request.user)).merge(_inventory.envelope(request.user));
}

// Without a chest id in the request, 0 stands for any chest, and the first one in the slot is
// taken. The reference points into the player's vector of chests, so it must not be used after one
// is added or erased.
Chest& Chests::chestOf(const Request& request) {
    const ChestSlotRequest asked = readChestSlotRequest(request.params);
    Chest* chest = _inventory.edit(request.user).findInSlot(asked.slot, asked.userChestId.value_or(0));
    require(chest, InventoryRefusal::TargetChanged);
    return *chest;
}

std::optional<int> Chests::freeSlot(UserId user) {
    for (int slot = 0; slot < LOBBY_CHEST_SLOTS; ++slot) {
        if (!holds(user, slot))
            return slot;
    }
    return std::nullopt;
}

void Chests::rewardWinners(BattleReport& report) {
    if (!report.isRanked() || report.mode == brannoc::GameMode::Challenge)
        return;
    const std::vector<int> cycle = data("chests")["winCycle"].asInts();
    for (BattleParticipant& participant : report.participants) {
        if (participant.isBot() || participant.outcome != Outcome::Win || participant.surrendered)
            continue;
        // With a cycle of 4 entries, a player who has won 5 chests gets entry 5 % 4 = 1. The count
        // is read before award() raises it.
        const auto won = static_cast<std::size_t>(_inventory.get(participant.user).chestsWon);
        award(participant, cycle[won % cycle.size()]);
    }
}

std::string Chests::giveByCommand(const Arguments& arguments) {
    const UserId user = feature<Accounts>().named(arguments.text(0));
    // When every lobby slot is taken this falls back to slot 0, and give() then refuses.
    const int slot = arguments.numberOption("slot", freeSlot(user).value_or(0));
    give(user, slot, arguments.number(1), arguments.numberOption("grade"));
    send(user, CMD_SET_USER_CHESTS, list(user));
    return {};
}

}  // namespace brannoc::localserver

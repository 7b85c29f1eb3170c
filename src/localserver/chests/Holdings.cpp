/*
 * Moves one player's chests from received through unlocking to ready. There are two lanes, the
 * normal one and the crew's, and each unlocks one chest at a time. The night shift is a queue of
 * chest ids for the normal lane: whenever a chest finishes, by time, gems or key, finish() lets
 * advanceQueue() start the next if that lane is free. Time is passed in by the caller, and
 * settle() catches up on whatever has run out since.
 */
#include "localserver/chests/Holdings.h"

#include <algorithm>
#include <cmath>

#include "localserver/startup/Welcome.h"
#include "platform/core/Numbers.h"
#include "protocol/Chests.h"
#include "protocol/Inventory.h"
#include "protocol/Rewards.h"

namespace brannoc::localserver {
namespace {

using State = Chest::State;

// The pointer is null when nothing matches, and holds only until the vector changes.
template <typename Test>
Chest* findIf(std::vector<Chest>& chests, Test test) {
    const auto found = std::ranges::find_if(chests, test);
    return found == chests.end() ? nullptr : &*found;
}

bool takesBoosts(const Chest& chest) {
    return isLobbyChestSlot(chest.slot) && chest.kind.id != CHEST_ID_TRAINING;
}

bool hasRunOut(const Chest& chest, Millis now) {
    return chest.state == State::Unlocking && chest.finishAt <= now;
}

void requireLocked(const Chest& chest) {
    require(chest.state != State::Ready, InventoryRefusal::AlreadyReady);
    require(chest.state != State::Unlocking, InventoryRefusal::AlreadyUnlocking);
}

}  // namespace

ChestState Chest::shownState() const {
    if (state == State::Received)
        return ChestState::Received;
    return state == State::Unlocking ? ChestState::Unlocking : ChestState::Ready;
}

UnlockLane Chest::lane() const {
    return byCrew ? UnlockLane::Crew : UnlockLane::Normal;
}

int Chest::remainingSeconds(Millis now) const {
    if (state == State::Ready)
        return 0;
    return state == State::Unlocking ? secondsUntil(finishAt, now) : unlockSeconds;
}

int Chest::gemCost(Millis now) const {
    // The square root makes long waits relatively cheaper: if GEM_PER_SECOND were 100, 3600
    // seconds would cost 6 gems and 14400 only 12. A chest that is not ready costs at least 1.
    return state == State::Ready ? 0 : std::max(1, floorToInt(std::sqrt(remainingSeconds(now) / GEM_PER_SECOND)));
}

Chest* Holdings::find(int userChestId) {
    return findIf(chests, [&](const Chest& chest) { return chest.id == userChestId; });
}

Chest* Holdings::findInSlot(int slot, int userChestId) {
    return findIf(chests, [&](const Chest& chest) {
        return chest.slot == slot && (userChestId == 0 || chest.id == userChestId);
    });
}

bool Holdings::isQueued(const Chest& chest) const {
    return std::ranges::count(nightShift, chest.id) > 0;
}

int Holdings::boostsOwned(const std::string& boost) const {
    return boosts.contains(boost) ? boosts.at(boost) : 0;
}

int Holdings::boostsReserved(const std::string& boost) const {
    // A shift that has begun but is not yet paid for holds back one boost, so that requireBoost()
    // does not count it as available.
    return fromWireName<ChestBoost>(boost) == ChestBoost::NightShift && !nightShift.empty() && !nightShiftPaid ? 1 : 0;
}

bool Holdings::isDue(Millis now) const {
    return std::ranges::any_of(chests, [&](const Chest& chest) { return hasRunOut(chest, now); });
}

void Holdings::settle(Millis now) {
    // Each chest finishes at its own time, not at now, so the queue loses nothing while nobody
    // looks. If one ends at second 100 and the next needs 50, settling at second 200 finishes
    // both, and a third starts from 150.
    while (Chest* chest = findIf(chests, [&](const Chest& each) { return hasRunOut(each, now); }))
        finish(*chest, chest->finishAt);
}

void Holdings::start(Chest& chest, Millis now) {
    requireLocked(chest);
    require(!unlocking(false), InventoryRefusal::LaneBusy);
    beginUnlocking(chest, false, now);
}

void Holdings::finish(Chest& chest, Millis now) {
    // The state must change before advanceQueue(), which would otherwise still find the lane busy.
    // Leaving the queue keeps a chest that was opened early from being started again.
    chest.state = State::Ready;
    chest.byCrew = false;
    std::erase(nightShift, chest.id);
    advanceQueue(now);
}

void Holdings::useExtraCrew(Chest& chest, Millis now) {
    requireBoost(BOOST_EXTRA_CREW);
    require(takesBoosts(chest), InventoryRefusal::NotBoostable);
    requireLocked(chest);
    // While the normal lane is free, a plain start would do, so the boost is not spent.
    require(unlocking(false), InventoryRefusal::StartIsFree);
    require(!unlocking(true), InventoryRefusal::CrewActive);
    --boosts[BOOST_EXTRA_CREW];
    beginUnlocking(chest, true, now);
}

bool Holdings::useMasterKey(Chest& chest, Millis now) {
    require(takesBoosts(chest), InventoryRefusal::NotBoostable);
    // A ready chest needs no key, so none is required or spent.
    if (chest.state == State::Ready)
        return false;
    requireBoost(BOOST_MASTER_KEY);
    --boosts[BOOST_MASTER_KEY];
    finish(chest, now);
    return true;
}

void Holdings::beginNightShift(Millis now) {
    require(nightShift.empty(), InventoryRefusal::ShiftActive);
    requireBoost(BOOST_NIGHT_SHIFT);
    for (int slot = 0; slot < LOBBY_CHEST_SLOTS; ++slot) {
        if (const Chest* chest = findInSlot(slot); chest && takesBoosts(*chest) && chest->state == State::Received)
            nightShift.push_back(chest->id);
    }
    // With the lane free, the first chest starts at once and leaves the queue.
    if (!nightShift.empty() && !unlocking(false))
        beginUnlocking(*find(nightShift.front()), false, now);
    require(!nightShift.empty(), InventoryRefusal::NothingToQueue);
    nightShiftPaid = false;
}

Chest* Holdings::unlocking(bool byCrew) {
    return findIf(chests,
                  [&](const Chest& chest) { return chest.state == State::Unlocking && chest.byCrew == byCrew; });
}

void Holdings::beginUnlocking(Chest& chest, bool byCrew, Millis at) {
    chest.state = State::Unlocking;
    chest.byCrew = byCrew;
    chest.finishAt = at + chest.unlockSeconds * SECOND_MS;
    std::erase(nightShift, chest.id);
}

void Holdings::advanceQueue(Millis at) {
    if (nightShift.empty() || unlocking(false))
        return;
    // The boost is spent once per shift, when the queue first starts a chest here. The one that
    // beginNightShift() starts itself does not spend it.
    if (!std::exchange(nightShiftPaid, true))
        --boosts[BOOST_NIGHT_SHIFT];
    // A chest leaves the queue when it starts or finishes, and claiming takes only ready ones, so
    // the id at the front still has its chest.
    beginUnlocking(*find(nightShift.front()), false, at);
}

void Holdings::requireBoost(const std::string& boost) const {
    require(boostsOwned(boost) > boostsReserved(boost), InventoryRefusal::InsufficientItems);
}

}  // namespace brannoc::localserver

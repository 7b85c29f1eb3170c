#pragma once

// One player's chests and boosts, and the rules by which chests unlock. An operation that breaks a rule is refused.

#include "localserver/chests/ChestLoot.h"
#include "protocol/ChestStates.h"

namespace brannoc::localserver {

struct Chest {
    enum class State { Received, Unlocking, Ready };

    /// As the client is told of it.
    ChestState shownState() const;
    UnlockLane lane() const;
    int remainingSeconds(Millis now) const;
    int gemCost(Millis now) const;

    int id = 0;
    int slot = 0;
    ChestKind kind;
    State state = State::Received;
    int unlockSeconds = 0;
    /// It stays when the time has run out: a client that was counting down to it then opens the chest.
    Millis finishAt = 0;
    bool byCrew = false;
    STORED_FIELDS(id, slot, kind, state, unlockSeconds, finishAt, byCrew)
};

struct Holdings {
    Chest* find(int userChestId);
    /// The oldest in the slot, or the one of that id.
    Chest* findInSlot(int slot, int userChestId = 0);
    bool isQueued(const Chest& chest) const;
    int boostsOwned(const std::string& boost) const;
    int boostsReserved(const std::string& boost) const;

    bool isDue(Millis now) const;
    /// Finishes what has run out, and starts each queued chest at the moment when the one before it finished.
    void settle(Millis now);

    void start(Chest& chest, Millis now);
    void finish(Chest& chest, Millis now);
    void useExtraCrew(Chest& chest, Millis now);
    /// False when the chest was ready already, which costs no key.
    bool useMasterKey(Chest& chest, Millis now);
    /// The item stays reserved until the shift first starts a chest that the player could not have started now.
    void beginNightShift(Millis now);
    void endNightShift() { nightShift.clear(); }

    std::vector<Chest> chests;
    std::map<std::string, int> boosts;
    /// The ids of the queued chests.
    std::vector<int> nightShift;
    bool nightShiftPaid = false;
    int lastChestId = 0;
    int chestsWon = 0;
    std::int64_t revision = 1;
    STORED_FIELDS(chests, boosts, nightShift, nightShiftPaid, lastChestId, chestsWon, revision)

private:
    Chest* unlocking(bool byCrew);
    void beginUnlocking(Chest& chest, bool byCrew, Millis at);
    void advanceQueue(Millis at);
    void requireBoost(const std::string& boost) const;
};

}  // namespace brannoc::localserver

#pragma once

// Gives chests, lists them and opens them. Wins fill the lobby's slots, and every new level brings a chest.

#include "localserver/chests/Inventory.h"

namespace brannoc::localserver {

class Chests final : public Feature {
public:
    explicit Chests(Server& server);

    /// A chest of the player's arena, and its user chest id. In a reward slot it is ready, behind any that wait there;
    /// in a lobby slot, which must be free, it is locked.
    int give(UserId user, int slot, int chestId, int grade = 0);
    /// Into the winner's first free lobby slot, and into the battle's result. Nothing when all are taken.
    void award(BattleParticipant& winner, int chestId);
    bool holds(UserId user, int slot);

    /// What CMD_SET_USER_CHESTS carries.
    TypedObject list(UserId user);

private:
    TypedObject unlock(const Request& request);
    TypedObject skipUnlock(const Request& request);
    TypedObject claim(const Request& request);
    Chest& chestOf(const Request& request);
    std::optional<int> freeSlot(UserId user);
    void rewardWinners(BattleReport& report);
    std::string giveByCommand(const Arguments& arguments);

    Players& _players = feature<Players>();
    ChestLoot& _loot = feature<ChestLoot>();
    Inventory& _inventory = feature<Inventory>();
};

}  // namespace brannoc::localserver

#pragma once

// Counts the battles that a player gives up in a row, and bars them from new ones for a while after too many.

#include "localserver/Feature.h"
#include "protocol/BattleAccess.h"

namespace brannoc::localserver {

class Surrenders final : public Feature {
public:
    explicit Surrenders(Server& server);

    bool isBlocked(UserId user);
    /// Throws a Rejection for `SearchRefusal::SurrenderCooldown`, with the state.
    void requireUnblocked(UserId user);
    /// The count, the limit and the block.
    BattleAccess access(UserId user);
    /// The same as every message about them carries it.
    TypedObject state(UserId user) { return battleAccessDocument(access(user)); }
    /// True if this one brought a block.
    bool count(UserId user);

private:
    struct Record {
        int inARow = 0;
        Millis blockedUntil = 0;
        STORED_FIELDS(inARow, blockedUntil)
    };

    Record current(UserId user);
    void forgive(const BattleReport& report);

    int _limit;
    int _blockMinutes;
    Documents<Record> _records{db(), "surrenders"};
};

}  // namespace brannoc::localserver

/*
 * Keeps a stored count of surrenders for each player, and a block once the count reaches the
 * limit. Reads go through current(), which treats a served block as a fresh record without
 * touching the stored one; the next count() overwrites it.
 */
#include "localserver/battle/Surrenders.h"

#include "protocol/Matchmaking.h"
#include "protocol/PlayerStats.h"

namespace brannoc::localserver {

Surrenders::Surrenders(Server& server)
    : Feature(server),
      _limit(data("battles")["surrender"]["limit"].asInt()),
      _blockMinutes(data("battles")["surrender"]["blockMinutes"].asInt()) {
    on(hooks().statsAnswer, [this](UserId user, TypedObject& stats) { stats.merge(state(user)); });
    on(hooks().battleFinished, &Surrenders::forgive);
}

bool Surrenders::isBlocked(UserId user) {
    return current(user).blockedUntil != 0;
}

void Surrenders::requireUnblocked(UserId user) {
    if (isBlocked(user))
        throw Rejection(wireName(SearchRefusal::SurrenderCooldown), state(user));
}

BattleAccess Surrenders::access(UserId user) {
    const Record record = current(user);
    return {.consecutiveSurrenders = record.inARow,
            .surrenderLimit = _limit,
            .surrenderBlockMinutes = _blockMinutes,
            .blockedUntil = record.blockedUntil,
            .cooldownRemaining = secondsUntil(record.blockedUntil, now())};
}

bool Surrenders::count(UserId user) {
    Record record = current(user);
    // With a limit of 3, the third surrender in a row sets the block. One more during the block
    // starts its full length again.
    if (++record.inARow >= _limit)
        record.blockedUntil = now() + _blockMinutes * MINUTE_MS;
    _records.edit(user) = record;
    return record.blockedUntil != 0;
}

/// A block that has been served wipes the count.
Surrenders::Record Surrenders::current(UserId user) {
    const Record& record = _records.get(user);
    return record.blockedUntil != 0 && record.blockedUntil <= now() ? Record() : record;
}

void Surrenders::forgive(const BattleReport& report) {
    for (const BattleParticipant& participant : report.participants) {
        // A ranked battle seen through clears the count, but a running block stays until its time
        // is up.
        if (report.isRanked() && !participant.surrendered && !isBlocked(participant.user))
            _records.erase(participant.user);
    }
}

}  // namespace brannoc::localserver

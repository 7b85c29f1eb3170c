#include "localserver/battle/Surrenders.h"
#include "protocol/Common.h"
#include "protocol/Player.h"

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
        throw Rejection(COOLDOWN, state(user));
}

TypedObject Surrenders::state(UserId user) {
    const Record record = current(user);
    return {{KEY_CONSECUTIVE_SURRENDERS, record.inARow},
            {KEY_SURRENDER_LIMIT, _limit},
            {KEY_SURRENDER_BLOCK_MINUTES, _blockMinutes},
            {KEY_BATTLE_BLOCKED_UNTIL, record.blockedUntil},
            {KEY_COOLDOWN_REMAINING, secondsUntil(record.blockedUntil, now())}};
}

bool Surrenders::count(UserId user) {
    Record record = current(user);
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
        if (report.isRanked() && !participant.surrendered && !isBlocked(participant.user))
            _records.erase(participant.user);
    }
}

}  // namespace brannoc::localserver

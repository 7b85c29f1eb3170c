#include "localserver/progress/Missions.h"

#include "localserver/chests/Chests.h"
#include "platform/core/Calendar.h"
#include "protocol/Chests.h"
#include "protocol/Player.h"
#include "protocol/Progress.h"

#include <algorithm>

namespace brannoc::localserver {

Missions::Missions(Server& server) : Feature(server) {
    answer(REQ_DAILY_MISSIONS_REWARD, CMD_DAILY_MISSIONS_REWARD, &Missions::claim);
    on(hooks().statsAnswer, [this](UserId user, TypedObject& stats) { stats.merge(status(user)); });
}

TypedObject Missions::claim(const Request& request) {
    if (_claims.get(request.user).day == today())
        throw Refusal("reward_already_claimed", status(request.user));
    _claims.edit(request.user).day = today();
    feature<Chests>().give(request.user, CHEST_SLOT_MISSIONS, CHEST_ID_DAILY, rewardTier(request.user));
    return status(request.user).put(KEY_CHEST_SLOT, CHEST_SLOT_MISSIONS);
}

TypedObject Missions::status(UserId user) {
    return {{KEY_MISSION_DAY_KEY, today()},
            {KEY_MISSIONS_REWARD_CLAIMED_TODAY, _claims.get(user).day == today()},
            {KEY_MISSIONS_RESET_AT, (now() / DAY_MS + 1) * DAY_MS},
            {KEY_ARENA, _players.arena(user)},
            {KEY_DAILY_MISSION_REWARD_TIER, rewardTier(user)}};
}

std::string Missions::today() const {
    return dateText(utcDateTime(now()));
}

int Missions::rewardTier(UserId user) {
    return std::min((_players.arena(user) + 1) / 2, MAX_CHEST_GRADE);
}

}  // namespace brannoc::localserver

/*
 * Gives one chest per UTC day and adds the state of that chest to each stats answer. The stored
 * day of the last claim is compared with today's date, so nothing has to be reset at midnight.
 */
#include "localserver/progress/Missions.h"

#include "localserver/chests/Chests.h"
#include "platform/core/Calendar.h"
#include "protocol/Chests.h"
#include "protocol/Progress.h"
#include "protocol/RewardSlots.h"
#include "protocol/Rewards.h"

#include <algorithm>

namespace brannoc::localserver {

Missions::Missions(Server& server) : Feature(server) {
    answer(REQ_DAILY_MISSIONS_REWARD, CMD_DAILY_MISSIONS_REWARD, &Missions::claim);
    on(hooks().statsAnswer,
       [this](UserId user, TypedObject& stats) { stats.merge(missionRewardStatusFields(status(user))); });
}

TypedObject Missions::claim(const Request& request) {
    // The refusal carries the status too, so the client learns when the next chest is due.
    if (_claims.get(request.user).day == today())
        throw Refusal(wireName(RewardRefusal::AlreadyClaimed), missionRewardStatusFields(status(request.user)));
    _claims.edit(request.user).day = today();
    feature<Chests>().give(request.user, CHEST_SLOT_MISSIONS, CHEST_ID_DAILY, rewardTier(request.user));
    return missionsRewardDocument({.slot = CHEST_SLOT_MISSIONS, .status = status(request.user)});
}

MissionRewardStatus Missions::status(UserId user) {
    return {.dayKey = today(),
            .rewardClaimedToday = _claims.get(user).day == today(),
            .resetAt = (now() / DAY_MS + 1) * DAY_MS,
            .arena = _players.arena(user),
            .rewardTier = rewardTier(user)};
}

std::string Missions::today() const {
    return dateText(utcDateTime(now()));
}

int Missions::rewardTier(UserId user) {
    // Two arenas share a tier, up to the highest chest grade: arenas 1 and 2 give tier 1, arenas 3
    // and 4 give tier 2.
    return std::min((_players.arena(user) + 1) / 2, MAX_CHEST_GRADE);
}

}  // namespace brannoc::localserver

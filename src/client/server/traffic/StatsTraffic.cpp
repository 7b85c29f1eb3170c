/*
 * Asks the server for the player's stats and hands the answer on. The answer arrives by the route
 * set in the constructor, is shared out among the piggy bank, the account's review and `UserData`,
 * and is then announced in two steps.
 */
#include "client/server/traffic/StatsTraffic.h"

#include "client/server/model/UserData.h"
#include "client/server/traffic/AccountTraffic.h"
#include "client/server/traffic/ShopTraffic.h"
#include "platform/core/Runtime.h"
#include "protocol/Common.h"
#include "protocol/PiggyBank.h"
#include "protocol/Player.h"
#include "protocol/PlayerRequests.h"
#include "protocol/Progress.h"
#include "protocol/Shop.h"

namespace brannoc {
namespace {

constexpr int STATS_TIMEOUT_MS = 15'000;

UserStats readStats(const TypedObject& params) {
    const PlayerStatsAnswer own = readStatsAnswer(params);
    UserStats stats{{own.balances.gems, own.balances.coins, own.balances.xp}};
    stats.medal = own.medals;
    stats.medalAth = own.mostMedals;
    stats.totalBattles = own.totalBattles;
    stats.battleAccess = readBattleAccess(params);
    stats.soloBotOnlyMatchmaking = readBotsOnlyStats(params);
    stats.interstitialAdsDisabled = readAdsRemovedStats(params);
    stats.nameChanges = readNameChangeQuota(params);
    stats.missions = readMissionRewardStatus(params);
    return stats;
}

}  // namespace

StatsTraffic& StatsTraffic::instance() {
    return service<StatsTraffic>();
}

StatsTraffic::StatsTraffic() {
    route(CMD_SET_USER_STATS, &StatsTraffic::onStats);
}

void StatsTraffic::requestUserStats() {
    TypedObject params;
    // Timing is what fills `params`. Without a reachable lobby the request is neither timed nor
    // given parameters, but is sent all the same.
    if (canReachLobby())
        timeRequest(params, REQ_USER_STATS, STATS_TIMEOUT_MS);
    sendRequest(REQ_USER_STATS, params.empty() ? std::nullopt : std::make_optional(params));
}

void StatsTraffic::onStats(const TypedObject& params) {
    // An incomplete answer is reported, and still delivered.
    requireKeys(CMD_SET_USER_STATS, params, missingStatsFields(params));
    // The piggy bank and the review are handed over before the events below, so that a listener to
    // those finds both already delivered.
    if (carriesPiggyBank(params))
        ShopTraffic::instance().receivePiggyBank(params);
    AccountTraffic::instance().receiveStatsReview(params);
    // `applyStats` runs before the event is raised, as its result is the event's argument.
    publish(UPDATE_USER_STATS, UserData::instance().applyStats(readStats(params)));
    publish(hook::AFTER_USER_STATS);
}

}  // namespace brannoc

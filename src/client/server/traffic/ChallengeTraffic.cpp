#include "client/server/traffic/ChallengeTraffic.h"

#include "client/server/battle/BattleEntryCoordinator.h"
#include "client/server/model/PlayerStats.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/telemetry/TelemetryManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/Challenge.h"
#include "protocol/GameModes.h"
#include "protocol/WildCards.h"

#include <algorithm>
#include <stdexcept>

namespace brannoc {
namespace {

using enum ChallengeAction;

std::int64_t checkedId(std::int64_t id) {
    if (id < 0 || id > MAX_FEATURE_ID)
        throw std::invalid_argument("Invalid challenge ID");
    return id;
}

/// The fields that each action carries, beside the token.
TypedObject paramsOf(ChallengeAction action, const ChallengeRequest& request) {
    switch (action) {
        case Enter:
            return {{KEY_CHALLENGE_REQUEST_ID, request.requestId},
                    {KEY_CHALLENGE_OCCURRENCE_ID, checkedId(request.occurrenceId)}};
        case Rewards: return {{KEY_CHALLENGE_AFTER_ID, checkedId(request.afterId)}};
        case Claim: return {{KEY_CHALLENGE_REWARD_ID, checkedId(request.rewardId)}};
        case Leaderboard: return {{KEY_CHALLENGE_OCCURRENCE_ID, checkedId(request.occurrenceId)}};
        case Queue:
            return {{KEY_CHALLENGE_RUN_ID, checkedId(request.runId)},
                    {KEY_CHALLENGE_OCCURRENCE_ID, checkedId(request.occurrenceId)},
                    {KEY_CHALLENGE_TICKET_ID, request.ticketId}};
        case Cancel:
        case Heartbeat: return {{KEY_CHALLENGE_TICKET_ID, request.ticketId}};
        case Changed: throw std::invalid_argument("Invalid challenge action");
        default: return {};
    }
}

ChallengeAnswer readAnswer(ChallengeAction action, const TypedObject& params, const Value& data) {
    ChallengeAnswer answer{FeatureAnswer::read(params, data, std::string(wireName(action)), CHALLENGE_UNAVAILABLE),
                           action};
    if (action == Changed) {
        answer.push = ChallengePush::read(data);
        return answer;
    }
    if (!answer.success)
        return answer;
    switch (action) {
        case Summary: answer.summary = ChallengeSummary::read(data); break;
        case State: answer.state = ChallengeState::read(data); break;
        case Enter: answer.entry = ChallengeEntryReceipt::read(data); break;
        case Rewards: answer.rewards = readChallengeRewards(data); break;
        case Claim: answer.claim = ChallengeClaimReceipt::read(data); break;
        case Leaderboard:
            answer.leaderboard = ChallengeLeaderboard::read(data);
            answer.leaderboardDocument = data;
            break;
        default: answer.ticket = ChallengeTicket::read(data);
    }
    return answer;
}

}  // namespace

ChallengeTraffic& ChallengeTraffic::instance() {
    return service<ChallengeTraffic>();
}

ChallengeTraffic::ChallengeTraffic() {
    for (const ChallengeAction action : allWireValues<ChallengeAction>()) {
        route(concat(CHALLENGE_RESPONSE_PREFIX, wireName(action)),
              [this, action](const TypedObject& params) { onAnswer(action, params); });
    }
}

bool ChallengeTraffic::requestChallenge(ChallengeAction action, const ChallengeRequest& request,
                                        std::string_view token) {
    if ((action == Enter || action == Queue) && entryCoordinator().owns())
        return false;
    TypedObject params{{KEY_CHALLENGE_TOKEN, token}};
    for (const TypedField& field : paramsOf(action, request))
        params.put(field.key, field.value);
    params.putIf(KEY_CHALLENGE_OFFSET, request.offset);
    if (!canReachLobby())
        return false;
    if (action == Queue)
        TelemetryManager::instance().battleAttempt(VAL_GAME_MODE_CHALLENGE, VAL_GAME_MODE_CHALLENGE);
    return sendRequest(concat(CHALLENGE_REQUEST_PREFIX, wireName(action)), params);
}

void ChallengeTraffic::applyChallengeBalances(const ChallengeBalances& balances) {
    publish(UPDATE_USER_BALANCES,
            UserData::instance().applyBalances({.gem = balances.gem, .coin = balances.coin, .xp = balances.xp}));
}

void ChallengeTraffic::onAnswer(ChallengeAction action, const TypedObject& params) {
    const Value data = featureData(params);
    ChallengeAnswer answer = readAnswer(action, params, data);
    if (answer.success && action == Claim) {
        const WildCardState wild = readWildCardState(data);
        answer.success = hook::CHALLENGE_CLAIM_ARRIVING.admits(hub(), {wild});
    }
    publish(CHALLENGE, std::move(answer));
}

}  // namespace brannoc

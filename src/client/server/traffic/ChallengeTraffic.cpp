/*
 * Sends the challenge's requests and turns each answer into one CHALLENGE event, whatever its
 * action. The action links the two directions: its wire name completes both the request's name and
 * the response's, and it decides which record is read from the answer's data. A successful claim
 * must also pass a gate that takes its wild cards before the event is raised.
 */
#include "client/server/traffic/ChallengeTraffic.h"

#include "client/server/battle/BattleEntryCoordinator.h"
#include "client/server/model/PlayerStats.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/telemetry/TelemetryManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/Challenge.h"
#include "protocol/FeatureEnvelope.h"
#include "protocol/GameMode.h"
#include "protocol/WildCards.h"

#include <algorithm>

namespace brannoc {
namespace {

using enum ChallengeAction;

ChallengeAnswer readAnswer(ChallengeAction action, const FeatureEnvelope& envelope) {
    const Value& data = envelope.data;
    ChallengeAnswer answer{
        FeatureAnswer::read(envelope, std::string(wireName(action)), wireName(ChallengeRefusal::Unavailable)), action};
    // Read before the returns below, so that pushes and failures carry it too.
    answer.refusal = WireWord<ChallengeRefusal>::read(answer.reason);
    if (action == Changed) {
        answer.push = readChallengePush(data);
        return answer;
    }
    // A failure leaves every record empty, so a listener must check before it uses one.
    if (!answer.success)
        return answer;
    switch (action) {
        case Summary: answer.summary = readChallengeSummary(data); break;
        case State: answer.state = readChallengeState(data); break;
        case Enter: answer.entry = readChallengeEntry(data); break;
        case Rewards: answer.rewards = readChallengeRewards(data); break;
        case Claim:
            answer.claim = readChallengeClaim(data);
            answer.document = data;
            break;
        case Leaderboard:
            answer.leaderboard = readChallengeLeaderboard(data);
            answer.document = data;
            break;
        // The actions without a case of their own are answered with a ticket.
        default: answer.ticket = readChallengeTicket(data);
    }
    return answer;
}

}  // namespace

ChallengeTraffic& ChallengeTraffic::instance() {
    return service<ChallengeTraffic>();
}

ChallengeTraffic::ChallengeTraffic() {
    // One route for each action, with the action captured by value because the handler runs long
    // after the loop has ended.
    for (const ChallengeAction action : allWireValues<ChallengeAction>()) {
        route(concat(CHALLENGE_RESPONSE_PREFIX, wireName(action)),
              [this, action](const TypedObject& params) { onAnswer(action, params); });
    }
}

bool ChallengeTraffic::requestChallenge(ChallengeAction action, const ChallengeRequest& request,
                                        std::string_view token) {
    // Neither entering nor queueing may start while the coordinator owns a battle entry; the other
    // actions are not held back by it.
    if ((action == Enter || action == Queue) && entryCoordinator().owns())
        return false;
    // The separate `token` replaces whatever token the caller's request holds.
    ChallengeRequest asked = request;
    asked.token = token;
    // Built before the lobby check, so an action or id that cannot be sent throws even when the
    // lobby is out of reach.
    const TypedObject params = challengeRequestFields(action, asked);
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
    const FeatureEnvelope envelope = readFeatureEnvelope(params);
    ChallengeAnswer answer = readAnswer(action, envelope);
    if (answer.success && action == Claim) {
        const WildCardState wild = readWildCardState(envelope.data);
        // The gate's verdict becomes the answer's success, so the event below is raised either
        // way.
        answer.success = hook::CHALLENGE_CLAIM_ARRIVING.admits(hub(), {wild});
    }
    publish(CHALLENGE, std::move(answer));
}

}  // namespace brannoc

#include "client/server/traffic/ChallengeTraffic.h"

#include "client/manager/TelemetryManager.h"
#include "client/manager/inventory/InventoryState.h"
#include "client/manager/inventory/WildCartridgeManager.h"
#include "client/server/battle/BattleEntryCoordinator.h"
#include "client/server/traffic/PlayerTraffic.h"
#include "platform/core/Runtime.h"
#include "protocol/Challenge.h"
#include "protocol/Literature.h"

#include <algorithm>
#include <stdexcept>

namespace brannoc {
namespace {

using enum ChallengeAction;

struct WireName {
    ChallengeAction action;
    std::string_view name;
    std::string_view request;  // empty: only ever pushed
    std::string_view response;
};

constexpr WireName WIRE_NAMES[] = {
    {Summary, "summary", REQ_CHALLENGE_SUMMARY, CMD_CHALLENGE_SUMMARY},
    {State, "state", REQ_CHALLENGE_STATE, CMD_CHALLENGE_STATE},
    {Enter, "enter", REQ_CHALLENGE_ENTER, CMD_CHALLENGE_ENTER},
    {Rewards, "rewards", REQ_CHALLENGE_REWARDS, CMD_CHALLENGE_REWARDS},
    {Claim, "claim", REQ_CHALLENGE_CLAIM, CMD_CHALLENGE_CLAIM},
    {Leaderboard, "leaderboard", REQ_CHALLENGE_LEADERBOARD, CMD_CHALLENGE_LEADERBOARD},
    {Queue, "queue_join", REQ_CHALLENGE_QUEUE_JOIN, CMD_CHALLENGE_QUEUE_JOIN},
    {Cancel, "queue_cancel", REQ_CHALLENGE_QUEUE_CANCEL, CMD_CHALLENGE_QUEUE_CANCEL},
    {Heartbeat, "queue_heartbeat", REQ_CHALLENGE_QUEUE_HEARTBEAT, CMD_CHALLENGE_QUEUE_HEARTBEAT},
    {Changed, "changed", "", CMD_CHALLENGE_CHANGED}};

}  // namespace

ChallengeTraffic& ServerManager::challenges() {
    return service<ChallengeTraffic>();
}

ChallengeTraffic::ChallengeTraffic() {
    for (const WireName& each : WIRE_NAMES) {
        route(each.response, [this, each](const TypedObject& params) { onAnswer(each.action, each.name, params); });
    }
}

bool ChallengeTraffic::requestChallenge(ChallengeAction action, const TypedObject& values, std::string_view token) {
    if ((action == Enter || action == Queue) && entryCoordinator().owns())
        return false;
    if (action == Changed)
        throw std::invalid_argument("Invalid challenge action");
    TypedObject params{{"token", token}};
    for (const TypedField& field : values) {
        if (field.key == "requestId" || field.key == "ticketId") {
            params.put(field.key, field.value.toValue().asText());
        } else if (field.key == "offset") {
            params.put(field.key, field.value.asInt());
        } else {
            params.put(field.key, featureId(field.value, "Invalid challenge ID"));
        }
    }
    if (!canReachLobby())
        return false;
    if (action == Queue)
        TelemetryManager::instance().battleAttempt(VAL_GAME_MODE_CHALLENGE, VAL_GAME_MODE_CHALLENGE);
    const std::string_view request = std::ranges::find(WIRE_NAMES, action, &WireName::action)->request;
    return sendRequest(request, params);
}

void ChallengeTraffic::applyChallengeBalances(const Value& balances) {
    publish(UPDATE_USER_BALANCES,
            {.gem = balances["gem"].asInt(), .coin = balances["coin"].asInt(), .xp = balances["xp"].asInt()});
}

void ChallengeTraffic::onAnswer(ChallengeAction action, std::string_view name, const TypedObject& params) {
    ChallengeAnswer answer{FeatureAnswer::read(params, std::string(name), CHALLENGE_UNAVAILABLE), action};
    if (answer.success && action == Claim) {
        try {
            WildCartridgeManager::instance().receiveChallenge(answer.data);
        } catch (const InvalidInventory&) {
            answer.success = false;
        }
    }
    publish(CHALLENGE, std::move(answer));
}

}  // namespace brannoc

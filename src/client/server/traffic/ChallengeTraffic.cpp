#include "client/server/traffic/ChallengeTraffic.h"

#include "client/manager/TelemetryManager.h"
#include "client/manager/inventory/InventoryState.h"
#include "client/manager/inventory/WildCartridgeManager.h"
#include "client/server/battle/BattleEntryCoordinator.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/PlayerTraffic.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/Challenge.h"
#include "protocol/Literature.h"

#include <algorithm>
#include <stdexcept>

namespace brannoc {
namespace {

using enum ChallengeAction;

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
    return sendRequest(concat(CHALLENGE_REQUEST_PREFIX, wireName(action)), params);
}

void ChallengeTraffic::applyChallengeBalances(const Value& balances) {
    publish(UPDATE_USER_BALANCES,
            UserData::instance().applyBalances(
                {.gem = balances["gem"].asInt(), .coin = balances["coin"].asInt(), .xp = balances["xp"].asInt()}));
}

void ChallengeTraffic::onAnswer(ChallengeAction action, const TypedObject& params) {
    ChallengeAnswer answer{FeatureAnswer::read(params, std::string(wireName(action)), CHALLENGE_UNAVAILABLE), action};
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

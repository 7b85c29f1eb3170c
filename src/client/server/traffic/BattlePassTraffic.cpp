#include "client/server/traffic/BattlePassTraffic.h"

#include "platform/core/Runtime.h"
#include "protocol/BattlePass.h"
#include "protocol/Literature.h"

namespace brannoc {
namespace {

std::int64_t passId(std::int64_t id) {
    return featureId(id, "Invalid pass ID");
}

}  // namespace

BattlePassTraffic& BattlePassTraffic::instance() {
    return service<BattlePassTraffic>();
}

BattlePassTraffic::BattlePassTraffic() {
    route(CMD_BATTLE_PASS, [this](const TypedObject& params) {
        publish(BATTLE_PASS, FeatureAnswer::read(params, params.getString("action"), PASS_UNAVAILABLE));
    });
}

bool BattlePassTraffic::requestState(std::int64_t seasonId, std::string_view token) {
    return requestBattlePass(PASS_ACTION_STATE, {{"seasonId", passId(seasonId)}}, token);
}

bool BattlePassTraffic::requestClaim(std::int64_t rewardId, std::string_view optionId, std::string_view token) {
    return requestBattlePass(PASS_ACTION_CLAIM, {{"rewardId", passId(rewardId)}, {"optionId", optionId}}, token);
}

bool BattlePassTraffic::requestClanGift(std::int64_t purchaseId, std::string_view token) {
    return requestBattlePass(PASS_ACTION_CLAN_GIFT, {{"purchaseId", passId(purchaseId)}}, token);
}

bool BattlePassTraffic::requestBattlePass(std::string_view action, TypedObject values, std::string_view token) {
    return canReachLobby() && sendRequest(REQ_BATTLE_PASS, values.merge({{"action", action}, {"token", token}}));
}

}  // namespace brannoc

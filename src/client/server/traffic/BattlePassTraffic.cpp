#include "client/server/traffic/BattlePassTraffic.h"

#include "client/server/model/BattlePassRules.h"
#include "platform/core/Runtime.h"
#include "protocol/BattlePass.h"

namespace brannoc {
namespace {

std::int64_t passId(std::int64_t id) {
    return featureId(id, "Invalid pass ID");
}

PassAnswer readAnswer(const TypedObject& params) {
    const Value data = featureData(params);
    PassAnswer answer{FeatureAnswer::read(params, data, params.getString(KEY_PASS_ACTION), PASS_UNAVAILABLE)};
    if (!answer.success)
        return answer;
    if (answer.action == PASS_ACTION_STATE)
        answer.state = PassState::read(data);
    else if (answer.action == PASS_ACTION_CLAIM)
        answer.receipt = BattlePassRules::receipt(data);
    else if (answer.action == PASS_ACTION_CLAN_GIFT)
        answer.clanGift = BattlePassRules::clanGiftReceipt(data);
    return answer;
}

}  // namespace

BattlePassTraffic& BattlePassTraffic::instance() {
    return service<BattlePassTraffic>();
}

BattlePassTraffic::BattlePassTraffic() {
    route(CMD_BATTLE_PASS, [this](const TypedObject& params) { publish(BATTLE_PASS, readAnswer(params)); });
}

bool BattlePassTraffic::requestState(std::int64_t seasonId, std::string_view token) {
    return requestBattlePass({.action = PASS_ACTION_STATE, .token = std::string(token), .seasonId = passId(seasonId)});
}

bool BattlePassTraffic::requestClaim(std::int64_t rewardId, std::string_view optionId, std::string_view token) {
    return requestBattlePass({.action = PASS_ACTION_CLAIM,
                              .token = std::string(token),
                              .rewardId = passId(rewardId),
                              .optionId = std::string(optionId)});
}

bool BattlePassTraffic::requestClanGift(std::int64_t purchaseId, std::string_view token) {
    return requestBattlePass(
        {.action = PASS_ACTION_CLAN_GIFT, .token = std::string(token), .purchaseId = passId(purchaseId)});
}

bool BattlePassTraffic::requestBattlePass(const PassRequest& request) {
    TypedObject params{{KEY_PASS_ACTION, request.action}, {KEY_PASS_TOKEN, request.token}};
    if (request.action == PASS_ACTION_STATE)
        params.put(KEY_PASS_SEASON_ID, request.seasonId);
    if (request.action == PASS_ACTION_CLAIM)
        params.merge({{KEY_PASS_REWARD_ID, request.rewardId}, {KEY_PASS_OPTION_ID, request.optionId}});
    if (request.action == PASS_ACTION_CLAN_GIFT)
        params.put(KEY_PASS_PURCHASE_ID, request.purchaseId);
    return canReachLobby() && sendRequest(REQ_BATTLE_PASS, params);
}

}  // namespace brannoc

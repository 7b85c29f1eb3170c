/*
 * Carries the battle pass's three actions over a single command in each direction. Each public
 * sender fills in the fields of its own action and goes through requestBattlePass. Answers come in
 * by one route, are read according to the action they name, and are published with at most one
 * record filled in.
 */
#include "client/server/traffic/BattlePassTraffic.h"

#include "client/server/model/BattlePassRules.h"
#include "platform/core/Runtime.h"
#include "protocol/BattlePass.h"
#include "protocol/FeatureEnvelope.h"

namespace brannoc {
namespace {

// This runs while a request is still being put together, so a bad id throws before anything is
// sent.
std::int64_t passId(std::int64_t id) {
    return featureId(id, "Invalid pass ID");
}

PassAnswer readAnswer(const TypedObject& params) {
    const FeatureEnvelope envelope = readFeatureEnvelope(params);
    const Value& data = envelope.data;
    const WireWord<PassAction> action = readPassAnswerAction(params);
    // The action is kept both as the received word and as a known value. An unknown word therefore
    // still reaches the answer as text, while its kind stays empty.
    PassAnswer answer{FeatureAnswer::read(envelope, std::string(action.word()), wireName(PassRefusal::Unavailable)),
                      action.value()};
    // A refusal or an unknown action is published without a record, and its data is not parsed.
    // The test also guards the dereference of the kind below.
    if (!answer.success || !answer.kind)
        return answer;
    switch (*answer.kind) {
        case PassAction::State: answer.state = PassState::read(data); break;
        case PassAction::Claim: answer.receipt = BattlePassRules::receipt(data); break;
        case PassAction::ClanGift: answer.clanGift = BattlePassRules::clanGiftReceipt(data); break;
    }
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
    return requestBattlePass({.action = PassAction::State, .token = std::string(token), .seasonId = passId(seasonId)});
}

// Only the reward's id is checked here; the option is passed on as the text it is.
bool BattlePassTraffic::requestClaim(std::int64_t rewardId, std::string_view optionId, std::string_view token) {
    return requestBattlePass({.action = PassAction::Claim,
                              .token = std::string(token),
                              .rewardId = passId(rewardId),
                              .optionId = std::string(optionId)});
}

bool BattlePassTraffic::requestClanGift(std::int64_t purchaseId, std::string_view token) {
    return requestBattlePass(
        {.action = PassAction::ClanGift, .token = std::string(token), .purchaseId = passId(purchaseId)});
}

bool BattlePassTraffic::requestBattlePass(const PassRequest& request) {
    const TypedObject params = passRequestFields(request);
    // When the lobby cannot be reached, the send is skipped and the answer is false. The fields
    // are built before that, so an error in building them shows even without a connection.
    return canReachLobby() && sendRequest(REQ_BATTLE_PASS, params);
}

}  // namespace brannoc

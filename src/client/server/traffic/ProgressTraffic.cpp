#include "client/server/traffic/ProgressTraffic.h"

#include "client/server/model/UserData.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "protocol/Common.h"
#include "protocol/DailyLogin.h"
#include "protocol/Matchmaking.h"
#include "protocol/PlayerStats.h"
#include "protocol/Progress.h"

namespace brannoc {
namespace {

MedalPathClaim readMedalPathClaim(const TypedObject& params) {
    return {Outcome::read(params), params.getInt(KEY_MEDAL)};
}

RetentionRewards readRetentionRewards(const TypedObject& params) {
    std::optional<std::vector<std::vector<DailyPrize>>> calendar;
    if (const Value days = tryParseJson(params.getString(KEY_RETENTION_REWARDS)); days.isArray()) {
        calendar.emplace();
        for (const Value& day : days.items())
            calendar->push_back(readDailyPrizes(day));
    }
    return {.prizeArray = readDailyPrizes(TypedValue(params.getArray(KEY_PRIZE_ARRAY)).toValue()),
            .rewards = std::move(calendar),
            .claimCount = params.getInt(KEY_RETENTION_CLAIMS_COUNT),
            .canClaim = params.getBool(KEY_RETENTION_CAN_CLAIM),
            .isFinished = params.getBool(KEY_IS_FINISHED)};
}

GameModeRotation readGameModes(const TypedObject& params) {
    return {params.getStrings(KEY_BATTLE_GAME_MODE), params.getStrings(KEY_UPCOMING_BATTLE_GAME_MODE),
            params.getInt(KEY_REM_TIME)};
}

}  // namespace

ProgressTraffic& ProgressTraffic::instance() {
    return service<ProgressTraffic>();
}

ProgressTraffic::ProgressTraffic() {
    route(CMD_USER_MEDAL_PATH, &ProgressTraffic::onMedalPath);
    relay(CMD_CLAIM_MEDAL_PATH_REWARD, MEDAL_PATH_REWARD_CLAIM, readMedalPathClaim);
    relay(CMD_RETENTION_REWARDS, RECEIVE_RETENTION_REWARD, readRetentionRewards);
    relay(CMD_UPDATE_GAME_MODES, UPDATE_GAME_MODES, readGameModes);
}

void ProgressTraffic::requestUserMedalPath() {
    sendRequest(REQ_USER_MEDAL_PATH);
}

void ProgressTraffic::requestMedalPathRewardClaim(int medal, int index) {
    sendRequest(REQ_CLAIM_MEDAL_PATH_REWARD, medalPathClaimRequest({medal, index}));
}

void ProgressTraffic::requestRetentionReward(RetentionPurpose purpose) {
    sendRequest(REQ_RETENTION_REWARDS,
                TypedObject{{KEY_PURPOSE, purpose == RetentionPurpose::Claim ? "claim" : "status"}});
}

void ProgressTraffic::requestGameModes() {
    sendRequest(REQ_GAME_MODES);
}

void ProgressTraffic::onMedalPath(const TypedObject& params) {
    if (!params.getBool(KEY_SUCCESS))
        return;
    std::vector<MedalPathReward> rewards = readMedalPath(params);
    UserData::instance().applyMedalPath(rewards);
    publish(MEDAL_PATH_DATA_RECEIVED, std::move(rewards));
}

}  // namespace brannoc

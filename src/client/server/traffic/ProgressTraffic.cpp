/*
 * Requests the medal path, its gifts, the login rewards and the game modes, and publishes what
 * comes back. Only the medal path has a handler of its own, as it is also stored in `UserData`;
 * the other answers are read and relayed as they are.
 */
#include "client/server/traffic/ProgressTraffic.h"

#include "client/server/model/UserData.h"
#include "platform/core/Runtime.h"
#include "protocol/DailyLogin.h"
#include "protocol/Matchmaking.h"
#include "protocol/Progress.h"

namespace brannoc {
namespace {

/// The answer names the gift as its request did.
MedalPathClaim readMedalPathClaim(const TypedObject& params) {
    // The request's reader is reused here, and only its medal is kept; the chosen option is left
    // out of the event.
    return {Outcome::read(params), readMedalPathClaimRequest(params).medal};
}

}  // namespace

ProgressTraffic& ProgressTraffic::instance() {
    return service<ProgressTraffic>();
}

ProgressTraffic::ProgressTraffic() {
    route(CMD_USER_MEDAL_PATH, &ProgressTraffic::onMedalPath);
    relay(CMD_CLAIM_MEDAL_PATH_REWARD, MEDAL_PATH_REWARD_CLAIM, readMedalPathClaim);
    relay(CMD_RETENTION_REWARDS, RECEIVE_RETENTION_REWARD, readRetentionRewards);
    relay(CMD_UPDATE_GAME_MODES, UPDATE_GAME_MODES, readGameModeRotation);
}

void ProgressTraffic::requestUserMedalPath() {
    sendRequest(REQ_USER_MEDAL_PATH);
}

void ProgressTraffic::requestMedalPathRewardClaim(int medal, int index) {
    sendRequest(REQ_CLAIM_MEDAL_PATH_REWARD, medalPathClaimRequest({medal, index}));
}

void ProgressTraffic::requestRetentionReward(RetentionPurpose purpose) {
    sendRequest(REQ_RETENTION_REWARDS, retentionRequest(purpose));
}

void ProgressTraffic::requestGameModes() {
    sendRequest(REQ_GAME_MODES);
}

void ProgressTraffic::onMedalPath(const TypedObject& params) {
    // A failed answer changes nothing and raises no event, so listeners cannot count on a reply to
    // each request.
    if (!Outcome::read(params).success)
        return;
    std::vector<MedalPathReward> rewards = readMedalPath(params);
    // Must precede the publishing, which moves the list away.
    UserData::instance().applyMedalPath(rewards);
    publish(MEDAL_PATH_DATA_RECEIVED, std::move(rewards));
}

}  // namespace brannoc

#pragma once

// The medal path, the daily login rewards and the game modes on offer.

#include "client/server/hub/Traffic.h"
#include "protocol/DailyLogin.h"
#include "protocol/GameModes.h"
#include "protocol/Outcome.h"

namespace brannoc {

struct MedalPathReward;

/// Raised only for a successful answer.
inline constexpr EventType<std::vector<MedalPathReward>> MEDAL_PATH_DATA_RECEIVED{"MEDAL_PATH_REWARDS_RECEIVED"};

struct MedalPathClaim : Outcome {
    int medal = 0;
};
inline constexpr EventType<MedalPathClaim> MEDAL_PATH_REWARD_CLAIM{"MEDAL_PATH_REWARD_CLAIM"};

inline constexpr EventType<RetentionRewards> RECEIVE_RETENTION_REWARD{"RECEIVE_RETENTION_REWARD"};

inline constexpr EventType<GameModeRotation> UPDATE_GAME_MODES{"UPDATE_GAME_MODES"};

class ProgressTraffic final : public Traffic {
public:
    static ProgressTraffic& instance();
    ProgressTraffic();

    void requestUserMedalPath();
    /// `index` is the chosen option of a gift that offers a choice.
    void requestMedalPathRewardClaim(int medal, int index = -1);
    void requestRetentionReward(RetentionPurpose purpose);
    void requestGameModes();

private:
    void onMedalPath(const TypedObject& params);
};

}  // namespace brannoc

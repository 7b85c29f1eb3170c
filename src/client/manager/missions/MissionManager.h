#pragma once

// The daily missions. The client draws them, counts their progress and stores it; the server only names the day, and
// says whether its reward has been claimed. The manager is the one writer of all of it: it takes the answer to a claim
// itself, whoever asked, and then tells.

#include "client/manager/missions/Mission.h"
#include "platform/core/EventDispatcher.h"

namespace brannoc {

struct MissionRewardStatus;
struct MissionsRewardResult;

inline constexpr EventType<> MISSIONS_CHANGED{"missionsChanged"};
inline constexpr EventType<Mission> MISSION_COMPLETE{"MISSION_COMPLETE"};

class MissionManager final : public EventDispatcher {
public:
    static MissionManager& instance();
    MissionManager();

    /// False, changing nothing, for a status that lacks the day or the claim flag.
    bool applyServerRewardStatus(const MissionRewardStatus& status);
    /// Loads the day's missions or draws them, once the day, the player and the player's cards are known.
    void checkMissions();
    /// Advances one mission at most.
    void progressMission(const MissionReport& report);

    const std::vector<Mission>& missions() const { return _missions; }
    /// Empty until the server has named it.
    const std::string& currentMissionDayKey() const { return _dayKey; }
    bool areAllCompleted() const;

    bool hasClaimedReward() const { return _hasClaimedReward; }
    bool canClaimReward() const { return areAllCompleted() && !_hasClaimedReward; }
    int rewardArena() const { return _rewardArena; }
    int rewardTier() const { return _rewardTier; }
    /// 0 when unknown.
    int getSecondsToNextReset() const;

private:
    void onRewardResult(const MissionsRewardResult& result);
    void generate();
    void save() const;

    std::vector<Mission> _missions;
    std::string _dayKey;
    bool _hasClaimedReward = false;
    std::int64_t _resetAtMs = 0;
    int _rewardArena = 1;
    int _rewardTier = 1;
};

}  // namespace brannoc

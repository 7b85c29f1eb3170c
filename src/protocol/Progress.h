#pragma once

// The medal path and the daily missions. The leaderboards are in Leaderboards.h.

#include "protocol/MissionRewardStatus.h"
#include "protocol/WireKeys.h"
#include "protocol/WireNames.h"

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

class TypedObject;

// Requests
inline constexpr char REQ_USER_MEDAL_PATH[] = "req_user_medal_path";
inline constexpr char REQ_CLAIM_MEDAL_PATH_REWARD[] = "req_claim_medal_path_reward";
inline constexpr char REQ_DAILY_MISSIONS_REWARD[] = "req_daily_missions_reward";

// Answers
inline constexpr char CMD_USER_MEDAL_PATH[] = "cmd_user_medal_path";
inline constexpr char CMD_CLAIM_MEDAL_PATH_REWARD[] = "cmd_claim_medal_path_reward";
inline constexpr char CMD_DAILY_MISSIONS_REWARD[] = "cmd_daily_missions_reward";

// Daily missions, as the player's stats carry them
inline constexpr char KEY_MISSION_DAY_KEY[] = "key_mission_day_key";
inline constexpr char KEY_MISSIONS_REWARD_CLAIMED_TODAY[] = "key_missions_reward_claimed_today";
inline constexpr char KEY_MISSIONS_RESET_AT[] = "key_missions_reset_at";
inline constexpr char KEY_DAILY_MISSION_REWARD_TIER[] = "key_daily_mission_reward_tier";

/// Of the player's stats and of the reward's answer.
TypedObject missionRewardStatusFields(const MissionRewardStatus& status);
MissionRewardStatus readMissionRewardStatus(const TypedObject& fields);

/// The answer to a claim of the daily missions' reward, whose success the server's router writes.
struct MissionsRewardResult {
    bool operator==(const MissionsRewardResult&) const = default;

    bool success = false;
    /// The slot of the chest that it gave.
    std::optional<int> slot;
    MissionRewardStatus status;
};
/// The status, then the slot.
TypedObject missionsRewardDocument(const MissionsRewardResult& result);
MissionsRewardResult readMissionsReward(const TypedObject& answer);

// Medal path
inline constexpr char KEY_MEDAL_PATH_STATE[] = "key_medal_path_state";
inline constexpr char KEY_MEDAL_PATH_REWARDS[] = "key_medal_path_rewards";

/// Where the player stands with one gift of the medal path. `NotReached` has no name, and a state outside the table
/// reads as it: the path lists only the gifts reached.
enum class MedalPathState { NotReached, Reached, Claimed };
template <>
struct WireNames<MedalPathState> {
    static constexpr auto NAMES = wireTable<MedalPathState::Claimed>("", "Reached", "Claimed");
};

struct MedalPathReward {
    using State = MedalPathState;
    bool operator==(const MedalPathReward&) const = default;

    /// The gift's threshold, which identifies it, under `KEY_MEDAL` of PlayerStats.h.
    int medal = 0;
    State state = State::NotReached;
};
/// The answer to REQ_USER_MEDAL_PATH, which the server's router deems a success.
TypedObject medalPathDocument(const std::vector<MedalPathReward>& rewards);
std::vector<MedalPathReward> readMedalPath(const TypedObject& answer);

/// A claim of the gift of a threshold, with the option chosen of a choice.
struct MedalPathClaimRequest {
    bool operator==(const MedalPathClaimRequest&) const = default;

    int medal = 0;
    /// -1 for none.
    int index = -1;
};
TypedObject medalPathClaimRequest(const MedalPathClaimRequest& request);
MedalPathClaimRequest readMedalPathClaimRequest(const TypedObject& params);
/// The key of a claim that every answer to it repeats, refusals included.
WireKeys medalPathClaimEcho();

}  // namespace brannoc

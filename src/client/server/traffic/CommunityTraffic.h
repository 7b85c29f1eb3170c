#pragma once

// Other players: their profiles, the leaderboards, and reports of their names.

#include "client/server/hub/Traffic.h"
#include "client/server/model/PlayerProfile.h"
#include "platform/core/Value.h"
#include "protocol/AccountRequests.h"
#include "protocol/Leaderboards.h"
#include "protocol/Outcome.h"

namespace brannoc {

struct ProfileResult : Outcome {
    /// Absent unless the answer succeeded and carries one.
    std::optional<PlayerProfile> profile;
};
inline constexpr EventType<ProfileResult> RECEIVE_USER_PROFILE{"RECEIVE_USER_PROFILE"};

struct LeagueBoardAnswer : Outcome, LeagueBoard {};
struct TopPlayersAnswer : Outcome {
    std::vector<LeaderboardRow> entries;
};
inline constexpr EventType<LeagueBoardAnswer> RECEIVE_USER_LEADERBOARD{"RECEIVE_USER_LEADERBOARD"};
inline constexpr EventType<TopPlayersAnswer> RECEIVE_TOP_PLAYERS_LEADERBOARD{"RECEIVE_TOP_PLAYERS_LEADERBOARD"};

/// Whose name is reported. It takes an id or a tag; the rest may be empty.
struct UsernameReportResult : Outcome, NameReportAnswer {};
inline constexpr EventType<UsernameReportResult> REPORT_USERNAME_RESULT{"REPORT_USERNAME_RESULT"};

class CommunityTraffic final : public Traffic {
public:
    static CommunityTraffic& instance();
    CommunityTraffic();

    /// An id wins over a tag; with neither, the server answers for the player.
    void requestUserProfile(std::string_view targetPlayerTag = {}, int targetUserId = 0);
    void requestUserLeaderboard();
    void requestTopPlayersLeaderboard();
    void requestReportUsername(const NameReport& report);

private:
    void onTopPlayers(const TypedObject& params);
};

}  // namespace brannoc

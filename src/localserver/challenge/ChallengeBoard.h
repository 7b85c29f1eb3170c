#pragma once

// Ranks everybody's best run. Residents and guests play theirs out over the days, by dice that the occurrence seeds.

#include "localserver/Feature.h"
#include "protocol/ProfileAchievements.h"

namespace brannoc::localserver {

struct ChallengeOccurrence;

class ChallengeBoard final : public Feature {
public:
    explicit ChallengeBoard(Server& server);

    /// What a profile shows of the player's challenges: the best run, and the places won in final rankings.
    std::vector<ChallengeAchievement> honours(UserId user);

private:
    struct Standing {
        UserId user = 0;  // negative for a guest
        int wins = 0;
        int losses = 0;
        Millis reachedAt = 0;
    };

    TypedObject leaderboard(const Request& request);
    /// The most wins first, then the fewest losses, then who got there first.
    std::vector<Standing> ranking(const ChallengeOccurrence& occurrence);
    Standing simulate(const ChallengeOccurrence& occurrence, UserId user) const;
    std::string nameOf(UserId user);
};

}  // namespace brannoc::localserver

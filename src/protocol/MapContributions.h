#pragma once

// What each member of the player's clan has done on the territory map this season, apart from the map's other words so
// that only the clan's contributions name a clan's member.

#include "protocol/ClanRecords.h"
#include "protocol/Ladder.h"

namespace brannoc {

// The clan's members as the map counts them, best first, under `CONTRIBUTION_MEMBERS`
inline constexpr char CONTRIBUTION_MEMBERS[] = "members";
inline constexpr char CONTRIBUTION_RANK[] = "rank";
inline constexpr char CONTRIBUTION_USER_ID[] = "userId";
inline constexpr char CONTRIBUTION_USERNAME[] = "username";
inline constexpr char CONTRIBUTION_PLAYER_TAG[] = "playerTag";
inline constexpr char CONTRIBUTION_ROLE[] = "role";
inline constexpr char CONTRIBUTION_SCORE[] = "score";
inline constexpr char CONTRIBUTION_BATTLES[] = "battleCount";

/// What a member of the player's clan has done on the map this season.
struct MapContribution {
    int rank = 0;
    /// Its name, tag as sent, and role.
    ClanMember member;
    double score = 0;
    int battleCount = 0;
};
struct MapContributions : LadderAnswer {
    /// Best first.
    std::vector<MapContribution> members;
};
/// Each member's rank, id, name, tag, role, score and battles.
Value mapContributionsDocument(const std::vector<MapContribution>& members);
/// A score that is no number reads as 0.
MapContributions readMapContributions(const Value& record);
/// Of the answer as it came, its document read from its payload.
MapContributions readMapContributionsAnswer(const TypedObject& answer);

}  // namespace brannoc

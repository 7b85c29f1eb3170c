#pragma once

// A player's public profile, as the profile's answer has it, in the words of the views.

#include "battle/config/GameConfig.h"
#include "protocol/ProfileAchievements.h"
#include "protocol/Relationship.h"

namespace brannoc {

struct ProfileRecord;

struct PlayerProfile {
    static PlayerProfile of(const ProfileRecord& record);

    /// Whether the id, or the tag with or without its "#", is this player's.
    bool isOf(int otherId, std::string_view otherTag) const;

    /// 0 when the answer names none.
    int userId = 0;
    std::string playerTag;
    std::string username;
    /// None where the answer names none.
    Relationship relationship = Relationship::None;
    bool canInviteToClan = false;
    std::string clanName;
    std::string clanTag;
    std::string clanBadgeId;
    /// Absent when the answer says nothing of it; empty for a player who shows none.
    std::optional<std::string> league;
    bool inBattle = false;
    bool online = false;

    int medals = 0;
    int level = 1;
    int battlesWon = 0;
    int totalDonations = 0;
    int arena = 1;
    /// Among all players; 0 for none.
    int rank = 0;

    /// The profile shows those that it has a badge for.
    ProfileAchievements achievements;
    /// A part that was left out has no id.
    std::optional<battle::TankParts> tank;
    std::vector<battle::PartChoice> deck;
};

}  // namespace brannoc

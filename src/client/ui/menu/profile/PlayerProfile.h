#pragma once

/// A player's public profile.

#include "battle/config/GameConfig.h"
#include "client/ui/menu/profile/Achievement.h"

namespace brannoc {

struct PlayerProfile {
    static PlayerProfile read(const Value& profile);

    /// Whether the id, or the tag with or without its "#", is this player's.
    bool isOf(int otherId, std::string_view otherTag) const;

    int userId = 0;
    std::string playerTag;
    std::string username;
    std::string relationship;
    bool canInviteToClan = false;
    std::string clanName;
    std::string clanTag;
    std::string clanBadgeId;
    std::string league;
    bool inBattle = false;
    bool online = false;

    int medals = 0;
    int level = 1;
    int battlesWon = 0;
    int totalDonations = 0;
    int arena = 1;
    /// Among all players; 0 for none.
    int rank = 0;

    std::vector<Achievement> achievements;
    /// A part that was left out has no id.
    std::optional<battle::TankParts> tank;
    std::vector<battle::PartChoice> deck;
};

}  // namespace brannoc

#pragma once

// What players see of each other, as both ends read and write it: the card that lists show of a player, and the
// whole profile that the profile's answer carries under `KEY_PROFILE`. The keys of a profile and its achievements are
// in ProfileAchievements.h.

#include "protocol/ClanRecords.h"
#include "protocol/ProfileAchievements.h"

namespace brannoc {

enum class Relationship;

/// A player as a list or a profile starts: who they are, and their clan.
struct PlayerCard {
    bool operator==(const PlayerCard&) const = default;

    int userId = 0;
    std::string username;
    /// With its "#".
    std::string playerTag;
    /// Its identity; none for a player outside any clan.
    std::optional<Clan> clan;
};

/// A card that a profile shows of the player's tank or deck.
struct ShowcaseCard {
    bool operator==(const ShowcaseCard&) const = default;

    std::string cartridgeId;
    int level = 1;
    /// Empty for none.
    std::string skin;
    /// A part of the tank's type, "base", "cannon" or "hero"; empty for a card of the deck.
    std::string partType;
    /// A card of the deck's place in it.
    int index = 0;
};

/// A player's profile as another player, or the player, sees it. What the other features add is absent where none
/// of them said it.
struct ProfileRecord {
    bool operator==(const ProfileRecord&) const = default;

    PlayerCard card;
    /// Nothing for a name that the set lacks.
    std::optional<Relationship> relationship;
    int medals = 0;
    int level = 1;
    int arena = 1;
    int battlesWon = 0;
    /// Among all players; 0 for none.
    int rank = 0;
    ProfileAchievements achievements;
    std::vector<ShowcaseCard> tank;
    std::vector<ShowcaseCard> deck;
    // Of the leagues: empty for a player who shows none.
    std::optional<std::string> league;
    // Of the friends
    std::optional<bool> online;
    std::optional<bool> inBattle;
    // Of the clans
    std::optional<bool> canInviteToClan;
    std::optional<int> totalDonations;
};

/// A field that is absent reads as its fallback: a card's clan is there when its id is.
PlayerCard readPlayerCard(const TypedObject& fields);
TypedObject playerCardFields(const PlayerCard& card);
ProfileRecord readProfileRecord(const TypedObject& profile);
TypedObject profileRecordFields(const ProfileRecord& profile);
/// The answer to a profile's request, which holds the profile under `KEY_PROFILE`; none where it holds no object.
TypedObject profileAnswerDocument(const ProfileRecord& profile);
std::optional<ProfileRecord> readProfileAnswer(const TypedObject& answer);

}  // namespace brannoc

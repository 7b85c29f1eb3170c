#pragma once

// Everything that the client knows of the player's clan, as the rest of the game reads it. `ClanData.h` is its
// writers'.

#include "client/server/model/ClanRecords.h"
#include "protocol/ClanChat.h"

namespace brannoc {

/// The hub writes it before it raises an answer's event; it sends and raises nothing.
class PlayerClan {
public:
    /// Nothing until the first successful answer.
    const std::optional<ClanState>& state() const { return _state; }
    bool unlocked() const { return _state && _state->unlocked; }
    bool hasClan() const { return _state && _state->hasClan; }
    /// Null without one.
    const Clan* clan() const { return _state && _state->clan ? &*_state->clan : nullptr; }
    std::int64_t clanId() const { return clan() ? clan()->id : 0; }
    /// The player's; "member" when the server has not said.
    WireWord<ClanRole> currentRole() const;
    bool isAdmin() const { return hasClan() && currentRole() == ClanRole::Admin; }
    bool isOnline(int userId) const;
    /// What is left of a new member's wait.
    int benefitsRemainingSeconds() const;

    /// Those that wait for the clan's decision: the last list, also one that came before any state, which it joins.
    const std::vector<ClanJoinRequest>& joinRequests() const { return _joinRequests; }

    /// The messages to show: without completed donation requests, and with a message for each open one that has none.
    std::vector<ClanChatMessage> displayedChatMessages() const;
    std::int64_t latestChatMessageId() const;
    bool isChatOpen() const { return chatEnabled && !chatRestricted; }
    int unreadCount() const { return _unreadCount; }

    /// The code of the limit that one more copy would break, or "".
    std::string donationCapReason(const DonationRequest& request) const;

    bool chatEnabled = true;
    bool chatRestricted = false;
    std::vector<Clan> recommended;
    std::vector<Clan> searchResults;
    std::vector<ClanChatMessage> chatMessages;
    std::vector<DonationRequest> donationRequests;
    std::vector<DonationBudget> donationDailyUsage;
    std::optional<DonationConfig> donationConfig;

protected:
    int _userId = 0;
    std::optional<ClanState> _state;
    std::vector<ClanJoinRequest> _joinRequests;
    int _unreadCount = 0;
};

/// The signed-in player's; it is emptied when another account has signed in.
const PlayerClan& playerClan();

}  // namespace brannoc

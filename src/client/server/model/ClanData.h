#pragma once

#include "client/server/model/ClanRecords.h"
#include "protocol/ClanChat.h"

namespace brannoc {

/// Everything that the client knows of the player's clan. The hub writes it before it raises an answer's event; the
/// store itself sends and raises nothing.
class ClanData {
public:
    /// It is emptied when another account has signed in.
    static ClanData& instance();

    /// Nothing until the first successful answer.
    const std::optional<ClanState>& state() const { return _state; }
    /// The chat and donations of a former clan go.
    void setState(ClanState state);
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
    /// False, and nothing changes, for another clan than the player's.
    bool applyPresence(std::int64_t clanId, int onlineCount, const std::vector<int>& onlineUserIds);

    /// Those that wait for the clan's decision: the last list, also one that came before any state, which it joins.
    const std::vector<ClanJoinRequest>& joinRequests() const { return _joinRequests; }
    void setJoinRequests(std::vector<ClanJoinRequest> requests);
    void removeJoinRequest(std::int64_t requestId);
    /// 0 clears any.
    void clearPendingJoinRequest(std::int64_t requestId = 0);

    /// Replaces the message of that id, or appends it and forgets the oldest. False for a completed donation request,
    /// which is removed instead.
    bool applyChatMessage(const ClanChatMessage& message);
    void markClanGiftClaimed(std::int64_t purchaseId);
    /// The messages to show: without completed donation requests, and with a message for each open one that has none.
    std::vector<ClanChatMessage> displayedChatMessages() const;
    std::int64_t latestChatMessageId() const;
    bool isChatOpen() const { return chatEnabled && !chatRestricted; }
    int unreadCount() const { return _unreadCount; }
    void setUnreadCount(int count);

    /// Also in its chat message. A completed one is removed with that.
    void upsertDonationRequest(const DonationRequest& request);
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

private:
    void trimChat();

    int _userId = 0;
    std::optional<ClanState> _state;
    std::vector<ClanJoinRequest> _joinRequests;
    int _unreadCount = 0;
};

}  // namespace brannoc

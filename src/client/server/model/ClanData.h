#pragma once

// The clan's writers' header: the clans' traffics alone include it; the rest of the game reads the clan through
// `PlayerClan.h`.

#include "client/server/model/PlayerClan.h"

namespace brannoc {

class ClanData final : public PlayerClan {
public:
    /// It is emptied when another account has signed in.
    static ClanData& instance();

    /// The chat and donations of a former clan go.
    void setState(ClanState state);
    /// False, and nothing changes, for another clan than the player's.
    bool applyPresence(std::int64_t clanId, int onlineCount, const std::vector<int>& onlineUserIds);

    void setJoinRequests(std::vector<ClanJoinRequest> requests);
    void removeJoinRequest(std::int64_t requestId);
    /// 0 clears any.
    void clearPendingJoinRequest(std::int64_t requestId = 0);

    /// Replaces the message of that id, or appends it and forgets the oldest. False for a completed donation request,
    /// which is removed instead.
    bool applyChatMessage(const ClanChatMessage& message);
    void markClanGiftClaimed(std::int64_t purchaseId);
    void setUnreadCount(int count);

    /// Also in its chat message. A completed one is removed with that.
    void upsertDonationRequest(const DonationRequest& request);

private:
    void trimChat();
};

}  // namespace brannoc

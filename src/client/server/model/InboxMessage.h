#pragma once

#include "protocol/ClanRecords.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brannoc {

class TypedObject;

struct InboxClanInvite {
    std::int64_t id = 0;
    /// Nothing for a status outside the set, which can no longer be answered.
    std::optional<ClanInviteStatus> status = ClanInviteStatus::Pending;
    bool canAccept = true;
    bool canReject = true;
    std::string clanName;
    std::string badgeId;
    std::string frameId;
};

/// A message from the operators, perhaps with a link and a reward, or an invitation to a clan. Times are in
/// milliseconds, and 0 for never.
struct InboxMessage {
    static InboxMessage read(const TypedObject& message);

    bool isRead() const { return readAt > 0; }
    /// By this device's clock.
    bool isExpired() const;
    bool hasReward() const { return rewardCoin > 0 || rewardGem > 0 || rewardChestId > 0; }
    bool canClaim() const { return claimedAt == 0 && !isExpired() && hasReward(); }
    bool canResolveClanInvite() const;
    /// For an invitation.
    std::string clanInviteStatusKey() const;

    std::int64_t campaignId = 0;
    std::string title;
    std::string body;
    std::string linkUrl;
    std::string linkLabel;
    /// Of the title and the body.
    std::string language;
    int rewardCoin = 0;
    int rewardGem = 0;
    int rewardChestId = 0;
    std::optional<InboxClanInvite> clanInvite;
    /// When it reached the player, or else when it was written.
    std::int64_t receivedAt = 0;
    std::int64_t startAt = 0;
    std::int64_t createdAt = 0;
    std::int64_t expiresAt = 0;
    std::int64_t readAt = 0;
    std::int64_t claimedAt = 0;
};

}  // namespace brannoc

#pragma once

#include "protocol/Inbox.h"

#include <string>

namespace brannoc {

/// A message of the inbox as the player's inbox holds it.
struct InboxMessage : InboxEntry {
    static InboxMessage read(const TypedObject& message) { return {readInboxEntry(message)}; }

    bool isRead() const { return readAt > 0; }
    /// By this device's clock.
    bool isExpired() const;
    bool hasReward() const { return rewardCoin > 0 || rewardGem > 0 || rewardChestId > 0; }
    bool canClaim() const { return claimedAt == 0 && !isExpired() && hasReward(); }
    bool canResolveClanInvite() const;
    /// For an invitation.
    std::string clanInviteStatusKey() const;
};

}  // namespace brannoc

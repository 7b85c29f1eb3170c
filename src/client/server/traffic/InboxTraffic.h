#pragma once

// The player's inbox, and the campaigns with which an admin fills other players'.

#include "client/server/hub/Traffic.h"
#include "client/server/model/InboxMessage.h"
#include "protocol/Inbox.h"
#include "protocol/Outcome.h"

namespace brannoc {

struct InboxSync : Outcome {
    std::vector<InboxMessage> messages;
};
inline constexpr EventType<InboxSync> INBOX_SYNC_RESULT{"INBOX_SYNC_RESULT"};

struct InboxUpdate : Outcome {
    std::int64_t campaignId = 0;
    /// After a claim, the message as it now is.
    std::optional<InboxMessage> updated;
};
inline constexpr EventType<InboxUpdate> INBOX_UPDATE_RESULT{"INBOX_UPDATE_RESULT"};
inline constexpr EventType<InboxUpdate> INBOX_CLAIM_RESULT{"INBOX_CLAIM_RESULT"};

struct CampaignResult : Outcome, CampaignAnswer {};
inline constexpr EventType<CampaignResult> ADMIN_INBOX_CAMPAIGN_RESULT{"ADMIN_INBOX_CAMPAIGN_RESULT"};

struct CampaignTarget {
    CampaignAudience type = CampaignAudience::All;
    /// Sent for that audience alone.
    CampaignUsers users = {};
    CampaignSegment segment = {};
};

struct Campaign {
    CampaignContent content;
    std::string defaultLanguage = "en";
    CampaignTarget target;
    int rewardCoin = 0;
    int rewardGem = 0;
    int rewardChestId = 0;
    int delayMinutes = 0;
    int durationMinutes = 1;
};

/// Each sender says whether its request left.
class InboxTraffic final : public Traffic {
public:
    static InboxTraffic& instance();
    InboxTraffic();

    bool requestInboxSync();
    bool requestInboxMarkRead(std::int64_t campaignId);
    bool requestInboxClaim(std::int64_t campaignId);
    bool requestAdminInboxPreview(const CampaignTarget& target);
    bool requestAdminInboxCreate(const Campaign& campaign);
};

}  // namespace brannoc

/*
 * Syncs the player's inbox, marks and claims messages, and sends an admin's campaigns for preview
 * or creation. Answers are read into the event types and relayed without being stored here. A
 * preview and a creation use the same command and come back as the same event, and both take their
 * audience criteria from criteriaOf.
 */
#include "client/server/traffic/InboxTraffic.h"

#include "client/server/model/PlayerSettings.h"
#include "platform/core/Calendar.h"
#include "platform/core/Runtime.h"
#include "platform/core/Value.h"

namespace brannoc {
namespace {

InboxSync readSync(const TypedObject& params) {
    std::vector<InboxMessage> messages;
    // The entries are taken by mutable reference so that each can be moved into its message
    // instead of copied.
    for (InboxEntry& entry : readInboxSync(params))
        messages.push_back({std::move(entry)});
    return {Outcome::read(params), std::move(messages)};
}

InboxUpdate readUpdate(const TypedObject& params) {
    InboxMessageUpdate update = readInboxMessageUpdate(params);
    // The message is wrapped when the answer carries one; otherwise the update holds just the
    // campaign id and the outcome.
    return {Outcome::read(params), update.campaignId,
            update.message ? std::optional(InboxMessage{std::move(*update.message)}) : std::nullopt};
}

CampaignResult readCampaignResult(const TypedObject& params) {
    return {Outcome::read(params), readCampaignAnswer(params)};
}

// Picks the document that matches the audience type, so users filled in for a segment campaign are
// not sent. An audience that is neither users nor a segment gets an empty object.
Value criteriaOf(const CampaignTarget& target) {
    switch (target.type) {
        case CampaignAudience::Users: return campaignUsersDocument(target.users);
        case CampaignAudience::Segment: return campaignSegmentDocument(target.segment);
        default: return Value::object();
    }
}

}  // namespace

InboxTraffic& InboxTraffic::instance() {
    return service<InboxTraffic>();
}

InboxTraffic::InboxTraffic() {
    relay(CMD_INBOX_SYNC, INBOX_SYNC_RESULT, readSync);
    relay(CMD_INBOX_UPDATE, INBOX_UPDATE_RESULT, readUpdate);
    relay(CMD_INBOX_CLAIM, INBOX_CLAIM_RESULT, readUpdate);
    relay(CMD_ADMIN_INBOX_CAMPAIGN, ADMIN_INBOX_CAMPAIGN_RESULT, readCampaignResult);
}

bool InboxTraffic::requestInboxSync() {
    return sendToZone(REQ_INBOX_SYNC, TypedObject());
}

bool InboxTraffic::requestInboxMarkRead(std::int64_t campaignId) {
    // An id of 0 or below returns false before anything is sent; claiming follows the same rule.
    return campaignId > 0 && sendToZone(REQ_INBOX_MARK_READ, inboxMessageReferenceFields({campaignId}));
}

bool InboxTraffic::requestInboxClaim(std::int64_t campaignId) {
    return campaignId > 0 && sendToZone(REQ_INBOX_CLAIM, inboxMessageReferenceFields({campaignId}));
}

bool InboxTraffic::requestAdminInboxPreview(const CampaignTarget& target) {
    return sendToZone(REQ_ADMIN_INBOX_CAMPAIGN, campaignRequestFields({.action = CampaignAction::Preview,
                                                                       .audience = target.type,
                                                                       .criteria = criteriaOf(target)}));
}

bool InboxTraffic::requestAdminInboxCreate(const Campaign& campaign) {
    const std::int64_t serverTime = PlayerSettings::databaseTimestamp();
    // The stored database timestamp is the base when it is above 0, otherwise this device's clock.
    // A negative delay counts as 0. Expiry is reckoned from the start, not from now, and the
    // duration is at least one minute: a delay of 5 and a duration of 0 give a start 5 minutes
    // after the base and an expiry 6 minutes after it.
    const std::int64_t start =
        (serverTime > 0 ? serverTime : wallMs()) + std::max(0, campaign.delayMinutes) * MINUTE_MS;
    return sendToZone(
        REQ_ADMIN_INBOX_CAMPAIGN,
        campaignRequestFields({.action = CampaignAction::Create,
                               .audience = campaign.target.type,
                               .criteria = criteriaOf(campaign.target),
                               .content = campaign.content,
                               .defaultLanguage = campaign.defaultLanguage.empty() ? "en" : campaign.defaultLanguage,
                               .rewardCoin = std::max(0, campaign.rewardCoin),
                               .rewardGem = std::max(0, campaign.rewardGem),
                               .rewardChestId = std::max(0, campaign.rewardChestId),
                               .startAt = start,
                               .expiresAt = start + std::max(1, campaign.durationMinutes) * MINUTE_MS}));
}

}  // namespace brannoc

#include "client/server/traffic/InboxTraffic.h"

#include "client/server/model/UserData.h"
#include "platform/core/Calendar.h"
#include "platform/core/Runtime.h"
#include "platform/core/Value.h"
#include "protocol/Common.h"

namespace brannoc {
namespace {

InboxSync readSync(const TypedObject& params) {
    return {Outcome::read(params), readObjectsOnly(params, KEY_INBOX_MESSAGES, InboxMessage::read)};
}

InboxUpdate readUpdate(const TypedObject& params) {
    const TypedValue& message = params[KEY_MESSAGE];
    return {Outcome::read(params), params.getLong(KEY_CAMPAIGN_ID),
            message.isObject() ? std::optional(InboxMessage::read(message.asObject())) : std::nullopt};
}

CampaignResult readCampaignResult(const TypedObject& params) {
    return {Outcome::read(params), fromWireName<CampaignAction>(params.getString(KEY_ACTION)),
            params.getInt(KEY_MATCH_COUNT, -1), params.getLong(KEY_CAMPAIGN_ID)};
}

Value criteriaOf(const CampaignTarget& target) {
    switch (target.type) {
        case CampaignAudience::Users: return campaignUsersDocument(target.users);
        case CampaignAudience::Segment: return campaignSegmentDocument(target.segment);
        default: return Value::object();
    }
}

TypedObject campaignRequest(CampaignAction action, const CampaignTarget& target) {
    return {{KEY_ACTION, wireName(action)},
            {KEY_TARGET_TYPE, wireName(target.type)},
            {KEY_TARGET, TypedObject::fromValue(criteriaOf(target))}};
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
    return campaignId > 0 && sendToZone(REQ_INBOX_MARK_READ, TypedObject{{KEY_CAMPAIGN_ID, campaignId}});
}

bool InboxTraffic::requestInboxClaim(std::int64_t campaignId) {
    return campaignId > 0 && sendToZone(REQ_INBOX_CLAIM, TypedObject{{KEY_CAMPAIGN_ID, campaignId}});
}

bool InboxTraffic::requestAdminInboxPreview(const CampaignTarget& target) {
    return sendToZone(REQ_ADMIN_INBOX_CAMPAIGN, campaignRequest(CampaignAction::Preview, target));
}

bool InboxTraffic::requestAdminInboxCreate(const Campaign& campaign) {
    const std::int64_t serverTime = UserData::instance().databaseTimestamp();
    const std::int64_t start =
        (serverTime > 0 ? serverTime : wallMs()) + std::max(0, campaign.delayMinutes) * MINUTE_MS;
    return sendToZone(REQ_ADMIN_INBOX_CAMPAIGN,
                      campaignRequest(CampaignAction::Create, campaign.target)
                          .merge({{KEY_CONTENT, TypedObject::fromValue(campaignContentDocument(campaign.content))},
                                  {KEY_DEFAULT_LANGUAGE,
                                   campaign.defaultLanguage.empty() ? std::string("en") : campaign.defaultLanguage},
                                  {KEY_REWARD_COIN, std::max(0, campaign.rewardCoin)},
                                  {KEY_REWARD_GEM, std::max(0, campaign.rewardGem)},
                                  {KEY_REWARD_CHEST_ID, std::max(0, campaign.rewardChestId)},
                                  {KEY_START_AT, start},
                                  {KEY_EXPIRES_AT, start + std::max(1, campaign.durationMinutes) * MINUTE_MS}}));
}

}  // namespace brannoc

/*
 * Converts inbox messages, clan invitations and campaigns between their structs and the wire's
 * fields. Messages are cleaned up as they are read: negative numbers become 0, line ends become
 * line feeds, and an invitation is read only from a message of that kind. Campaign requests and
 * answers are read as they come, without such limits. A campaign's texts and audiences are built
 * as Value documents, which are turned into typed objects when a request is written and back when
 * it is read. The echo functions name the request keys that answers repeat, which is why some
 * writers leave those keys out.
 */
#include "protocol/Inbox.h"

#include "platform/core/Text.h"
#include "platform/net/TypedObject.h"
#include "protocol/ActionKeys.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/ReadNested.h"

#include <algorithm>
#include <array>

namespace brannoc {
namespace {

std::string withLineFeeds(const std::string& text) {
    // The pair must go first: "a\r\nb" becomes "a\nb", whereas replacing the lone returns first
    // would turn it into "a\n\nb", with an empty line between.
    return replaceAll(replaceAll(text, "\r\n", "\n"), "\r", "\n");
}

InboxInvite readInboxInvite(const TypedObject& message) {
    // The invitation's own status key wins; the general one is read only as its fallback.
    const std::string status = message.getString(KEY_CLAN_INVITE_STATUS, message.getString(KEY_STATUS));
    // Only a missing or empty status counts as pending. A word that the set lacks reads as
    // nothing, so that it is not mistaken for an invitation still open. The two permissions below
    // default to true, so a message that leaves them out can be both accepted and rejected.
    return {.id = message.getLong(KEY_CLAN_INVITE_ID),
            .status = status.empty() ? ClanInviteStatus::Pending : fromWireName<ClanInviteStatus>(status),
            .canAccept = message.getBool(KEY_CAN_ACCEPT, true),
            .canReject = message.getBool(KEY_CAN_REJECT, true),
            .clanName = message.getString(KEY_CLAN_NAME),
            .badgeId = message.getString(KEY_CLAN_BADGE_ID, CLAN_DEFAULT_EMBLEM),
            .frameId = message.getString(KEY_CLAN_FRAME_ID, CLAN_DEFAULT_EMBLEM)};
}

}  // namespace

InboxEntry readInboxEntry(const TypedObject& message) {
    // Brings a negative id or time to 0, so -5 and 0 read alike and callers need only test for
    // above 0.
    const auto positive = [&](std::string_view key) { return std::max<std::int64_t>(0, message.getLong(key)); };
    const auto count = [&](std::string_view key) { return std::max(0, message.getInt(key)); };
    // A kind that is unknown or missing compares unequal, so such a message is read as a plain
    // one, without an invitation.
    const bool invites =
        fromWireName<InboxMessageKind>(message.getString(KEY_MESSAGE_TYPE)) == InboxMessageKind::ClanInvite;
    // The time of receipt falls back to the time of creation when it is missing, 0 or negative: 0
    // with a creation time of 500 gives 500. The other times have no such fallback and stay 0.
    return {.campaignId = positive(KEY_CAMPAIGN_ID),
            .title = withLineFeeds(message.getString(KEY_TITLE)),
            .body = withLineFeeds(message.getString(KEY_BODY)),
            .linkUrl = message.getString(KEY_LINK_URL),
            .linkLabel = message.getString(KEY_LINK_LABEL),
            .language = message.getString(KEY_LANGUAGE),
            .rewardCoin = count(KEY_REWARD_COIN),
            .rewardGem = count(KEY_REWARD_GEM),
            .rewardChestId = count(KEY_REWARD_CHEST_ID),
            .clanInvite = invites ? std::optional(readInboxInvite(message)) : std::nullopt,
            .receivedAt = positive(KEY_RECEIVED_AT) > 0 ? positive(KEY_RECEIVED_AT) : positive(KEY_CREATED_AT),
            .startAt = positive(KEY_START_AT),
            .createdAt = positive(KEY_CREATED_AT),
            .expiresAt = positive(KEY_EXPIRES_AT),
            .readAt = positive(KEY_READ_AT),
            .claimedAt = positive(KEY_CLAIMED_AT)};
}

std::vector<InboxEntry> readInboxSync(const TypedObject& answer) {
    return readObjectsOnly(answer, KEY_INBOX_MESSAGES, readInboxEntry);
}

InboxMessageUpdate readInboxMessageUpdate(const TypedObject& answer) {
    // The message may be missing, and then the update carries the campaign's id alone. That id is
    // read from beside the message, not from within it; inboxClaimFields does not put it there,
    // and inboxMessageEcho names it as a key to repeat.
    const TypedValue& message = answer[KEY_MESSAGE];
    return {answer.getLong(KEY_CAMPAIGN_ID),
            message.isObject() ? std::optional(readInboxEntry(message.asObject())) : std::nullopt};
}

InboxMessageReference readInboxMessageReference(const TypedObject& request) {
    return {request.getLong(KEY_CAMPAIGN_ID)};
}

// Nothing is clamped here, unlike in readInboxEntry: a negative reward or time arrives as it was
// sent, and an unknown action or audience as nothing. Whoever uses the request has to check these.
// For an action other than Create, campaignRequestFields leaves out the content and all that
// follows it, so those fields then hold their fallbacks, "en" for the language.
CampaignRequest readCampaignRequest(const TypedObject& request) {
    return {.action = fromWireName<CampaignAction>(request.getString(KEY_ACTION)),
            .audience = fromWireName<CampaignAudience>(request.getString(KEY_TARGET_TYPE)),
            .criteria = request.getObject(KEY_TARGET).toValue(),
            .content = readCampaignContent(request.getObject(KEY_CONTENT).toValue()),
            .defaultLanguage = request.getString(KEY_DEFAULT_LANGUAGE, "en"),
            .rewardCoin = request.getInt(KEY_REWARD_COIN),
            .rewardGem = request.getInt(KEY_REWARD_GEM),
            .rewardChestId = request.getInt(KEY_REWARD_CHEST_ID),
            .startAt = request.getLong(KEY_START_AT),
            .expiresAt = request.getLong(KEY_EXPIRES_AT)};
}

CampaignAnswer readCampaignAnswer(const TypedObject& answer) {
    // A count of -1 means that the answer gave none, which differs from 0, a count that matched
    // nobody.
    return {fromWireName<CampaignAction>(answer.getString(KEY_ACTION)), answer.getInt(KEY_MATCH_COUNT, -1),
            answer.getLong(KEY_CAMPAIGN_ID)};
}

// Puts neither the kind of message nor the invitation, so an entry that goes through these fields
// and readInboxEntry comes back without its clanInvite.
TypedObject inboxEntryFields(const InboxEntry& message) {
    return {{KEY_CAMPAIGN_ID, message.campaignId},
            {KEY_TITLE, message.title},
            {KEY_BODY, message.body},
            {KEY_LANGUAGE, message.language},
            {KEY_LINK_URL, message.linkUrl},
            {KEY_LINK_LABEL, message.linkLabel},
            {KEY_REWARD_COIN, message.rewardCoin},
            {KEY_REWARD_GEM, message.rewardGem},
            {KEY_REWARD_CHEST_ID, message.rewardChestId},
            {KEY_CREATED_AT, message.createdAt},
            {KEY_START_AT, message.startAt},
            {KEY_EXPIRES_AT, message.expiresAt},
            {KEY_RECEIVED_AT, message.receivedAt},
            {KEY_READ_AT, message.readAt},
            {KEY_CLAIMED_AT, message.claimedAt}};
}

// Takes rows that are already built, so a row may hold more than inboxEntryFields writes, such as
// the fields of an invitation.
TypedObject inboxSyncFields(const std::vector<TypedValue>& messages) {
    return {{KEY_INBOX_MESSAGES, messages}};
}

TypedObject inboxClaimFields(const InboxEntry& message) {
    return {{KEY_MESSAGE, inboxEntryFields(message)}};
}

TypedObject inboxMessageReferenceFields(const InboxMessageReference& reference) {
    return {{KEY_CAMPAIGN_ID, reference.campaignId}};
}

TypedObject campaignRequestFields(const CampaignRequest& request) {
    TypedObject fields;
    if (request.action)
        fields.put(KEY_ACTION, wireName(*request.action));
    if (request.audience)
        fields.put(KEY_TARGET_TYPE, wireName(*request.audience));
    // The criteria go with every action, and even when no audience is set.
    fields.put(KEY_TARGET, TypedObject::fromValue(request.criteria));
    // Only a creation needs the texts, rewards and times. A request without an action stops here
    // too, as an empty optional is not equal to Create.
    if (request.action != CampaignAction::Create)
        return fields;
    return fields.merge({{KEY_CONTENT, TypedObject::fromValue(campaignContentDocument(request.content))},
                         {KEY_DEFAULT_LANGUAGE, request.defaultLanguage},
                         {KEY_REWARD_COIN, request.rewardCoin},
                         {KEY_REWARD_GEM, request.rewardGem},
                         {KEY_REWARD_CHEST_ID, request.rewardChestId},
                         {KEY_START_AT, request.startAt},
                         {KEY_EXPIRES_AT, request.expiresAt}});
}

// The action is left out though readCampaignAnswer reads it: campaignRequestEcho names it as the
// key that is repeated from the request.
TypedObject campaignAnswerFields(const CampaignAnswer& answer) {
    return {{KEY_MATCH_COUNT, answer.matchCount}, {KEY_CAMPAIGN_ID, answer.campaignId}};
}

// Makes one member per language, each with a title, a body and a link. The URL decides whether
// there is a link: with an empty URL the link is an empty Value, and a label given without a URL
// is dropped.
Value campaignContentDocument(const CampaignContent& content) {
    Value document = Value::object();
    for (const auto& [language, message] : content) {
        document.set(language,
                     Value::object({{CAMPAIGN_TITLE, message.title},
                                    {CAMPAIGN_BODY, message.body},
                                    {CAMPAIGN_LINK, message.linkUrl.empty()
                                                        ? Value()
                                                        : Value::object({{CAMPAIGN_LINK_URL, message.linkUrl},
                                                                         {CAMPAIGN_LINK_LABEL, message.linkLabel}})}}));
    }
    return document;
}

CampaignContent readCampaignContent(const Value& document) {
    CampaignContent content;
    for (const auto& [language, text] : document.members()) {
        // The link's members are looked up without a check. This relies on an empty Value allowing
        // the lookup and giving an empty text, since campaignContentDocument writes one for a
        // message that has no link.
        content.push_back(
            {language,
             {text[CAMPAIGN_TITLE].asText(), text[CAMPAIGN_BODY].asText(),
              text[CAMPAIGN_LINK][CAMPAIGN_LINK_URL].asText(), text[CAMPAIGN_LINK][CAMPAIGN_LINK_LABEL].asText()}});
    }
    return content;
}

Value campaignUsersDocument(const CampaignUsers& users) {
    return Value::object({{AUDIENCE_USER_IDS, users.userIds}, {AUDIENCE_PLAYER_TAGS, users.playerTags}});
}

// An optional that holds 0 or false is still put, so a lower bound of 0 is not the same as no
// bound.
Value campaignSegmentDocument(const CampaignSegment& segment) {
    // An empty optional is left out.
    return Value::object({{SEGMENT_LANGUAGES, segment.languages},
                          {SEGMENT_COUNTRIES, segment.countries},
                          {SEGMENT_LEAGUES, segment.leagues},
                          {SEGMENT_MIN_MEDAL, segment.minMedal},
                          {SEGMENT_MAX_MEDAL, segment.maxMedal},
                          {SEGMENT_MIN_XP, segment.minXp},
                          {SEGMENT_MAX_XP, segment.maxXp},
                          {SEGMENT_MIN_VERSION, segment.minVersion},
                          {SEGMENT_MAX_VERSION, segment.maxVersion},
                          {SEGMENT_FINISHED_TUTORIAL, segment.finishedTutorial}});
}

WireKeys inboxMessageEcho() {
    // Static for the same reason as any array behind a returned view: it must still exist after
    // the call.
    static constexpr std::array<std::string_view, 1> KEYS{KEY_CAMPAIGN_ID};
    return KEYS;
}

WireKeys campaignRequestEcho() {
    static constexpr std::array<std::string_view, 1> KEYS{KEY_ACTION};
    return KEYS;
}

}  // namespace brannoc

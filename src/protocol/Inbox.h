#pragma once

// The words of the inbox: its messages, the requests and answers that carry them, its campaigns, whom they reach, and
// its refusals.

#include "platform/core/Value.h"
#include "protocol/ClanKinds.h"
#include "protocol/WireKeys.h"
#include "protocol/WireNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoc {

class TypedValue;
class TypedObject;

/// The kind of message, under `KEY_MESSAGE_TYPE`, that is an invitation to a clan.
inline constexpr char MESSAGE_TYPE_CLAN_INVITE[] = "clan_invite";

/// What a message of the inbox is. A campaign's message is written without its kind, and one of a kind outside the set
/// reads as a campaign's.
enum class InboxMessageKind { Campaign, ClanInvite };
template <>
struct WireNames<InboxMessageKind> {
    static constexpr auto NAMES = wireTable<InboxMessageKind::ClanInvite>("campaign", MESSAGE_TYPE_CLAN_INVITE);
};

/// What the inbox shows of an invitation to a clan, which its message carries beside the clan's own record.
struct InboxInvite {
    bool operator==(const InboxInvite&) const = default;

    std::int64_t id = 0;
    /// Nothing for a status outside the set, which can no longer be answered; one that is not named is pending.
    std::optional<ClanInviteStatus> status = ClanInviteStatus::Pending;
    bool canAccept = true;
    bool canReject = true;
    std::string clanName;
    std::string badgeId = CLAN_DEFAULT_EMBLEM;
    std::string frameId = CLAN_DEFAULT_EMBLEM;
};

/// A message of the inbox: a campaign's, perhaps with a link and a reward, or an invitation to a clan. Times are in
/// milliseconds, and 0 for never.
struct InboxEntry {
    bool operator==(const InboxEntry&) const = default;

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
    /// Of an invitation alone.
    std::optional<InboxInvite> clanInvite;
    /// When it reached the player, or else when it was written.
    std::int64_t receivedAt = 0;
    std::int64_t startAt = 0;
    std::int64_t createdAt = 0;
    std::int64_t expiresAt = 0;
    std::int64_t readAt = 0;
    std::int64_t claimedAt = 0;
};

/// Names a campaign's message, to mark it read or to claim its reward; the answer echoes it.
struct InboxMessageReference {
    std::int64_t campaignId = 0;
};

/// The answer to a mark or a claim: the message that it names, and after a claim the message as it now is.
struct InboxMessageUpdate {
    bool operator==(const InboxMessageUpdate&) const = default;

    std::int64_t campaignId = 0;
    std::optional<InboxEntry> message;
};

/// What an admin's campaign request does, under `KEY_ACTION`; its answer repeats it.
enum class CampaignAction { Preview, Create };
template <>
struct WireNames<CampaignAction> {
    static constexpr auto NAMES = wireTable<CampaignAction::Create>("preview", "create");
};

/// Whom a campaign reaches, under `KEY_TARGET_TYPE`; `KEY_TARGET` then holds the users or the segment.
enum class CampaignAudience { All, Users, Segment };
template <>
struct WireNames<CampaignAudience> {
    static constexpr auto NAMES = wireTable<CampaignAudience::Segment>("all", "users", "segment");
};

// A campaign's content, by language
inline constexpr char CAMPAIGN_TITLE[] = "title";
/// A text, or a list of lines.
inline constexpr char CAMPAIGN_BODY[] = "body";
inline constexpr char CAMPAIGN_LINK[] = "link";
inline constexpr char CAMPAIGN_LINK_URL[] = "url";
inline constexpr char CAMPAIGN_LINK_LABEL[] = "label";

// The users whom a campaign names
inline constexpr char AUDIENCE_USER_IDS[] = "userIds";
inline constexpr char AUDIENCE_PLAYER_TAGS[] = "playerTags";
// A segment: each criterion that it holds must be met
inline constexpr char SEGMENT_LANGUAGES[] = "languages";
inline constexpr char SEGMENT_COUNTRIES[] = "countries";
inline constexpr char SEGMENT_LEAGUES[] = "leagues";
inline constexpr char SEGMENT_MIN_MEDAL[] = "minMedal";
inline constexpr char SEGMENT_MAX_MEDAL[] = "maxMedal";
inline constexpr char SEGMENT_MIN_XP[] = "minXp";
inline constexpr char SEGMENT_MAX_XP[] = "maxXp";
inline constexpr char SEGMENT_MIN_VERSION[] = "currentVersionMin";
inline constexpr char SEGMENT_MAX_VERSION[] = "currentVersionMax";
inline constexpr char SEGMENT_FINISHED_TUTORIAL[] = "finishedTutorial";

/// One language's message of a campaign.
struct CampaignMessage {
    bool operator==(const CampaignMessage&) const = default;

    std::string title;
    std::string body;
    /// Empty for a message without a link, whose label may be empty.
    std::string linkUrl = {};
    std::string linkLabel = {};
};
struct CampaignLanguage {
    bool operator==(const CampaignLanguage&) const = default;

    std::string language;
    CampaignMessage message;
};
/// In the order in which the operator wrote them.
using CampaignContent = std::vector<CampaignLanguage>;

struct CampaignUsers {
    std::vector<int> userIds;
    std::vector<std::string> playerTags;
};

/// Each criterion that is set must be met.
struct CampaignSegment {
    std::optional<std::vector<std::string>> languages;
    std::optional<std::vector<std::string>> countries;
    std::optional<std::vector<std::string>> leagues;
    std::optional<int> minMedal;
    std::optional<int> maxMedal;
    std::optional<int> minXp;
    std::optional<int> maxXp;
    std::optional<std::string> minVersion;
    std::optional<std::string> maxVersion;
    std::optional<bool> finishedTutorial;
};

// The documents of `KEY_CONTENT` and `KEY_TARGET`, which the operator's client writes and the server reads.
Value campaignContentDocument(const CampaignContent& content);
/// A body that is a list of lines reads as nothing.
CampaignContent readCampaignContent(const Value& document);
Value campaignUsersDocument(const CampaignUsers& users);
Value campaignSegmentDocument(const CampaignSegment& segment);

/// An admin's campaign: the audience, which a preview counts, and for a creation its messages, reward and times.
struct CampaignRequest {
    bool operator==(const CampaignRequest&) const = default;

    /// Nothing for a name outside the set, which the server refuses.
    std::optional<CampaignAction> action;
    std::optional<CampaignAudience> audience;
    /// The users' or the segment's document (`campaignUsersDocument`, `campaignSegmentDocument`). It stays a document,
    /// for the server keeps it with the campaign as it came and asks it of each player.
    Value criteria;
    // Of a creation; a preview leaves them out.
    CampaignContent content;
    std::string defaultLanguage = "en";
    int rewardCoin = 0;
    int rewardGem = 0;
    int rewardChestId = 0;
    std::int64_t startAt = 0;
    std::int64_t expiresAt = 0;
};

/// How many players a campaign reaches, and the new campaign's id (0 for a preview).
struct CampaignAnswer {
    bool operator==(const CampaignAnswer&) const = default;

    /// The request's, which the server echoes; nothing for a name outside the set.
    std::optional<CampaignAction> action;
    int matchCount = -1;
    std::int64_t campaignId = 0;
};

// Each reads loosely, as an answer's fields read: a field that is absent or of another wire type reads as its fallback,
// and a negative number or time as 0. A message's title and body read with line feeds alone.
InboxEntry readInboxEntry(const TypedObject& message);
/// Those of the list that are objects.
std::vector<InboxEntry> readInboxSync(const TypedObject& answer);
InboxMessageUpdate readInboxMessageUpdate(const TypedObject& answer);
InboxMessageReference readInboxMessageReference(const TypedObject& request);
CampaignRequest readCampaignRequest(const TypedObject& request);
CampaignAnswer readCampaignAnswer(const TypedObject& answer);

/// A campaign's message; an invitation is written as its clan's record (`clanInviteFields`).
TypedObject inboxEntryFields(const InboxEntry& message);
/// The messages as each was written.
TypedObject inboxSyncFields(const std::vector<TypedValue>& messages);
/// A claim's own part: the message as it now is. The server's echo adds the campaign's id, as it does to a mark.
TypedObject inboxClaimFields(const InboxEntry& message);
TypedObject inboxMessageReferenceFields(const InboxMessageReference& reference);
/// A preview's audience, and a creation's whole campaign.
TypedObject campaignRequestFields(const CampaignRequest& request);
/// Its count and id: the server's echo adds the action.
TypedObject campaignAnswerFields(const CampaignAnswer& answer);

/// Why an inbox request is refused: a campaign that cannot be sent, a message that the player was not sent, or a claim
/// of a campaign that has ended, was claimed already or holds nothing. Each name is also the key of its text.
enum class InboxRefusal { InvalidCampaign, NotFound, Expired, AlreadyClaimed, NothingToClaim };
template <>
struct WireNames<InboxRefusal> {
    static constexpr auto NAMES = wireTable<InboxRefusal::NothingToClaim>(
        "inbox_invalid_campaign", "inbox_not_found", "inbox_expired", "inbox_already_claimed", "inbox_claim_failed");
};

// Requests
inline constexpr char REQ_INBOX_SYNC[] = "req_inbox_sync";
inline constexpr char REQ_INBOX_MARK_READ[] = "req_inbox_mark_read";
inline constexpr char REQ_INBOX_CLAIM[] = "req_inbox_claim";
inline constexpr char REQ_ADMIN_INBOX_CAMPAIGN[] = "req_admin_inbox_campaign";

// Answers
inline constexpr char CMD_INBOX_SYNC[] = "cmd_inbox_sync";
inline constexpr char CMD_INBOX_UPDATE[] = "cmd_inbox_update";
inline constexpr char CMD_INBOX_CLAIM[] = "cmd_inbox_claim";
inline constexpr char CMD_ADMIN_INBOX_CAMPAIGN[] = "cmd_admin_inbox_campaign";

// Keys
inline constexpr char KEY_CREATED_AT[] = "created_at";
inline constexpr char KEY_INBOX_MESSAGES[] = "key_inbox_messages";
inline constexpr char KEY_CAMPAIGN_ID[] = "key_campaign_id";
inline constexpr char KEY_START_AT[] = "key_start_at";
inline constexpr char KEY_LINK_URL[] = "key_link_url";
inline constexpr char KEY_LINK_LABEL[] = "key_link_label";
inline constexpr char KEY_DEFAULT_LANGUAGE[] = "key_default_language";
inline constexpr char KEY_CONTENT[] = "key_content";
inline constexpr char KEY_TARGET_TYPE[] = "key_target_type";
inline constexpr char KEY_TARGET[] = "key_target";
inline constexpr char KEY_RECEIVED_AT[] = "key_received_at";
inline constexpr char KEY_READ_AT[] = "key_read_at";
inline constexpr char KEY_CLAIMED_AT[] = "key_claimed_at";
inline constexpr char KEY_REWARD_COIN[] = "key_reward_coin";
inline constexpr char KEY_REWARD_GEM[] = "key_reward_gem";
inline constexpr char KEY_REWARD_CHEST_ID[] = "key_reward_chest_id";
inline constexpr char KEY_MESSAGE_TYPE[] = "key_message_type";
inline constexpr char KEY_CAN_ACCEPT[] = "key_can_accept";
inline constexpr char KEY_CAN_REJECT[] = "key_can_reject";
inline constexpr char KEY_MATCH_COUNT[] = "key_match_count";

/// The key of a mark's and a claim's request that every answer to it repeats, refusals included: the message.
WireKeys inboxMessageEcho();
/// The key of an admin's campaign request that every answer to it repeats, refusals included: what it asked.
WireKeys campaignRequestEcho();

}  // namespace brannoc

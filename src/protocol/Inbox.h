#pragma once

// The words of the inbox: its campaigns, whom they reach, and its refusals.

#include "protocol/WireNames.h"

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

class Value;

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
    std::string title;
    std::string body;
    /// Empty for a message without a link, whose label may be empty.
    std::string linkUrl = {};
    std::string linkLabel = {};
};
struct CampaignLanguage {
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

/// The kind of message, under `KEY_MESSAGE_TYPE`, that is an invitation to a clan; the others have none.
inline constexpr char MESSAGE_TYPE_CLAN_INVITE[] = "clan_invite";

// Why an inbox request is refused
inline constexpr char INBOX_REFUSED_INVALID_CAMPAIGN[] = "inbox_invalid_campaign";
inline constexpr char INBOX_REFUSED_NOT_FOUND[] = "inbox_not_found";
inline constexpr char INBOX_REFUSED_EXPIRED[] = "inbox_expired";
inline constexpr char INBOX_REFUSED_ALREADY_CLAIMED[] = "inbox_already_claimed";
inline constexpr char INBOX_REFUSED_NOTHING_TO_CLAIM[] = "inbox_claim_failed";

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

}  // namespace brannoc

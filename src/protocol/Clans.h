#pragma once

// The vocabulary of clans, which the game's texts call battalions: the requests, answers and keys, the words of a chat
// message's payload and the reasons of refusals. What a clan and its chat are, and the records read from them, are in
// ClanRecords.h and ClanChat.h.

#include "protocol/ClanChat.h"
#include "protocol/ClanRecords.h"

namespace brannoc {

// A chat message's payload, a JSON text under `KEY_CHAT_PAYLOAD_JSON`: a donation request's record, or an
// announcement with its gift
inline constexpr char PAYLOAD_EVENT[] = "event";
inline constexpr char PAYLOAD_COINS[] = "coins";
/// Who bought the premium pass that the announcement tells of.
inline constexpr char PAYLOAD_BUYER[] = "targetUsername";
inline constexpr char PAYLOAD_GIFT[] = "clanGift";
inline constexpr char GIFT_PURCHASE_ID[] = "purchaseId";
inline constexpr char GIFT_COINS[] = "coins";
inline constexpr char GIFT_CAN_CLAIM[] = "canClaim";
inline constexpr char GIFT_CLAIMED[] = "claimed";
// A donation request's record in a payload
inline constexpr char DONATION_ID[] = "id";
/// What some servers name the id.
inline constexpr char DONATION_REQUEST_ID[] = "requestId";
inline constexpr char DONATION_OWNER_USER_ID[] = "ownerUserId";
inline constexpr char DONATION_OWNER_USERNAME[] = "ownerUsername";
inline constexpr char DONATION_OWNER_PLAYER_TAG[] = "ownerPlayerTag";
inline constexpr char DONATION_OWNER_ROLE[] = "ownerRole";
inline constexpr char DONATION_CARTRIDGE_ID[] = "cartridgeId";
inline constexpr char DONATION_RARITY[] = "rarity";
inline constexpr char DONATION_TARGET_AMOUNT[] = "targetAmount";
inline constexpr char DONATION_DONATED_AMOUNT[] = "donatedAmount";
inline constexpr char DONATION_REMAINING_AMOUNT[] = "remainingAmount";
/// What the one who reads it has given.
inline constexpr char DONATION_DONOR_DONATED_AMOUNT[] = "donorDonatedAmount";
inline constexpr char DONATION_MEMBER_LIMIT[] = "maxDonationPerMember";
inline constexpr char DONATION_STATUS[] = "status";
inline constexpr char DONATION_COMPLETED[] = "completed";
inline constexpr char DONATION_COOLDOWN_ENDS_AT[] = "cooldownEndsAt";
inline constexpr char DONATION_CREATED_AT[] = "createdAt";
inline constexpr char DONATION_CHAT_MESSAGE_ID[] = "chatMessageId";
inline constexpr char DONATION_BODY[] = "body";

// The blacklist's keys, which have no prefix.
inline constexpr char KEY_BLACKLIST_ENTRIES[] = "entries";
inline constexpr char KEY_BLACKLIST_TARGET[] = "target";
inline constexpr char KEY_BLACKLIST_SINCE[] = "createdAt";
/// Of the commander's clan state, from servers that count the blacklist.
inline constexpr char CLAN_STATE_BLACKLIST_COUNT[] = "blacklistCount";

// The reason codes that the client tells apart.
inline constexpr char CLAN_JOIN_REQUEST_PENDING[] = "clan_join_request_pending";
inline constexpr char CLAN_JOIN_REQUEST_DECLINED[] = "clan_join_request_declined";
inline constexpr char CLAN_JOIN_REQUEST_ADMITTED[] = "ok";
inline constexpr char CLAN_DONATION_COOLDOWN[] = "clan_donation_request_cooldown";
inline constexpr char CLAN_DONATION_MEMBER_LIMIT[] = "clan_donation_per_member_limit";
inline constexpr char CLAN_DONATION_DAILY_CAP[] = "clan_donation_daily_cap";

// The other refusals, each also the text key that tells it
inline constexpr char CLAN_REFUSED_NOT_FOUND[] = "clan_not_found";
inline constexpr char CLAN_REFUSED_NOT_MEMBER[] = "clan_not_member";
inline constexpr char CLAN_REFUSED_NOT_ALLOWED[] = "clan_not_allowed";
inline constexpr char CLAN_REFUSED_NOT_ALONE[] = "clan_not_alone";
inline constexpr char CLAN_REFUSED_ALREADY_MEMBER[] = "clan_already_member";
inline constexpr char CLAN_REFUSED_LEVEL_TOO_LOW[] = "clan_level_too_low";
inline constexpr char CLAN_REFUSED_JOIN_COOLDOWN[] = "clan_join_cooldown";
inline constexpr char CLAN_REFUSED_CLOSED[] = "clan_closed";
inline constexpr char CLAN_REFUSED_FROZEN[] = "clan_frozen";
inline constexpr char CLAN_REFUSED_FULL[] = "clan_full";
inline constexpr char CLAN_REFUSED_BLACKLISTED[] = "clan_blacklisted";
inline constexpr char CLAN_REFUSED_MIN_MEDALS[] = "clan_min_medals_required";
inline constexpr char CLAN_REFUSED_NAME_INVALID[] = "clan_name_invalid";
inline constexpr char CLAN_REFUSED_NAME_TAKEN[] = "clan_name_taken";
inline constexpr char CLAN_REFUSED_TEXT_TOO_LONG[] = "clan_text_too_long";
/// A request or an invitation that has been answered, has expired, or never was.
inline constexpr char CLAN_REFUSED_REQUEST_GONE[] = "clan_request_gone";
inline constexpr char CLAN_REFUSED_INVITE_SENT[] = "clan_invite_already_sent";
inline constexpr char CLAN_REFUSED_BENEFITS_WAIT[] = "clan_benefits_wait";
inline constexpr char CLAN_REFUSED_CHAT_DISABLED[] = "clan_chat_disabled_regulation";
inline constexpr char CLAN_REFUSED_CHAT_RESTRICTED[] = "clan_chat_restricted";
inline constexpr char CLAN_REFUSED_CHAT_TOO_FAST[] = "clan_chat_too_fast";
inline constexpr char CLAN_DONATION_ARENA_LOCKED[] = "clan_donation_arena_locked";
inline constexpr char CLAN_DONATION_MAX_LEVEL[] = "clan_donation_request_max_level";
inline constexpr char CLAN_DONATION_NOT_HELD[] = "clan_donation_you_do_not_have";
inline constexpr char CLAN_GIFT_FAILED[] = "clan_pass_gift_failed";

// A clan's place on the ladder, as a JSON text under `KEY_KESH_MAP_LADDER_IDENTITY` of its profile; its groups count
// from 1, and its history of placings runs from the newest season
inline constexpr char KEY_KESH_MAP_LADDER_IDENTITY[] = "key_kesh_map_ladder_identity";
inline constexpr char IDENTITY_CURRENT_GROUP[] = "currentGroup";
inline constexpr char IDENTITY_HIGHEST_GROUP[] = "highestGroup";
inline constexpr char IDENTITY_CHAMPIONSHIPS[] = "championships";
inline constexpr char IDENTITY_HISTORY[] = "history";
inline constexpr char PLACING_SEASON[] = "seasonNumber";
inline constexpr char PLACING_GROUP[] = "group";
inline constexpr char PLACING_POSITION[] = "position";

// Requests
inline constexpr char REQ_CLAN_STATE[] = "req_clan_state";
inline constexpr char REQ_CLAN_RECOMMENDED[] = "req_clan_recommended";
inline constexpr char REQ_CLAN_SEARCH[] = "req_clan_search";
inline constexpr char REQ_CLAN_PROFILE[] = "req_clan_profile";
inline constexpr char REQ_CLAN_CREATE[] = "req_clan_create";
inline constexpr char REQ_CLAN_JOIN[] = "req_clan_join";
inline constexpr char REQ_CLAN_JOIN_REQUEST_RESOLVE[] = "req_clan_join_request_resolve";
inline constexpr char REQ_CLAN_JOIN_REQUEST_CANCEL[] = "req_clan_join_request_cancel";
inline constexpr char REQ_CLAN_INVITE_SEND[] = "req_clan_invite_send";
inline constexpr char REQ_CLAN_INVITE_RESOLVE[] = "req_clan_invite_resolve";
inline constexpr char REQ_CLAN_LEAVE[] = "req_clan_leave";
inline constexpr char REQ_CLAN_UPDATE_SETTINGS[] = "req_clan_update_settings";
inline constexpr char REQ_CLAN_RENAME[] = "req_clan_rename";
inline constexpr char REQ_CLAN_PROMOTE[] = "req_clan_promote";
inline constexpr char REQ_CLAN_DEMOTE[] = "req_clan_demote";
inline constexpr char REQ_CLAN_BLACKLIST[] = "req_clan_blacklist";
inline constexpr char REQ_CLAN_KICK[] = "req_clan_kick";
inline constexpr char REQ_CLAN_TRANSFER_ADMIN[] = "req_clan_transfer_admin";
inline constexpr char REQ_CLAN_DISBAND[] = "req_clan_disband";

inline constexpr char REQ_CLAN_CHAT_HISTORY[] = "req_clan_chat_history";
inline constexpr char REQ_CLAN_CHAT_SEND[] = "req_clan_chat_send";
inline constexpr char REQ_CLAN_CHAT_REPORT[] = "req_clan_chat_report";
inline constexpr char REQ_CLAN_CHAT_MARK_READ[] = "req_clan_chat_mark_read";

inline constexpr char REQ_CLAN_DONATION_REQUEST[] = "req_clan_donation_request_create";
inline constexpr char REQ_CLAN_DONATION_DONATE[] = "req_clan_donation_donate";
inline constexpr char REQ_CLAN_DONATION_STATE[] = "req_clan_donation_state";
inline constexpr char REQ_CLAN_DONATION_NOTIFICATIONS[] = "req_clan_donation_notifications";
inline constexpr char REQ_CLAN_DONATION_NOTIFICATION_ACK[] = "req_clan_donation_notification_ack";

// Answers
inline constexpr char CMD_CLAN_STATE[] = "cmd_clan_state";
inline constexpr char CMD_CLAN_RECOMMENDED[] = "cmd_clan_recommended";
inline constexpr char CMD_CLAN_SEARCH[] = "cmd_clan_search";
inline constexpr char CMD_CLAN_PROFILE[] = "cmd_clan_profile";
inline constexpr char CMD_CLAN_CREATE[] = "cmd_clan_create";
inline constexpr char CMD_CLAN_JOIN[] = "cmd_clan_join";
inline constexpr char CMD_CLAN_JOIN_REQUEST_LIST[] = "cmd_clan_join_request_list";
inline constexpr char CMD_CLAN_JOIN_REQUEST_RESOLVE[] = "cmd_clan_join_request_resolve";
inline constexpr char CMD_CLAN_JOIN_REQUEST_CANCEL[] = "cmd_clan_join_request_cancel";
inline constexpr char CMD_CLAN_INVITE_SEND[] = "cmd_clan_invite_send";
inline constexpr char CMD_CLAN_INVITE_RESOLVE[] = "cmd_clan_invite_resolve";
inline constexpr char CMD_CLAN_LEAVE[] = "cmd_clan_leave";
inline constexpr char CMD_CLAN_UPDATE_SETTINGS[] = "cmd_clan_update_settings";
inline constexpr char CMD_CLAN_RENAME[] = "cmd_clan_rename";
inline constexpr char CMD_CLAN_PROMOTE[] = "cmd_clan_promote";
inline constexpr char CMD_CLAN_DEMOTE[] = "cmd_clan_demote";
inline constexpr char CMD_CLAN_BLACKLIST[] = "cmd_clan_blacklist";
inline constexpr char CMD_CLAN_KICK[] = "cmd_clan_kick";
inline constexpr char CMD_CLAN_TRANSFER_ADMIN[] = "cmd_clan_transfer_admin";
inline constexpr char CMD_CLAN_DISBAND[] = "cmd_clan_disband";
inline constexpr char CMD_CLAN_PRESENCE[] = "cmd_clan_presence";

inline constexpr char CMD_CLAN_CHAT_HISTORY[] = "cmd_clan_chat_history";
inline constexpr char CMD_CLAN_CHAT_MESSAGE[] = "cmd_clan_chat_message";
inline constexpr char CMD_CLAN_CHAT_REPORT[] = "cmd_clan_chat_report";
inline constexpr char CMD_CLAN_CHAT_READ[] = "cmd_clan_chat_read";

inline constexpr char CMD_CLAN_DONATION_REQUEST[] = "cmd_clan_donation_request";
inline constexpr char CMD_CLAN_DONATION_DONATE[] = "cmd_clan_donation_donate";
inline constexpr char CMD_CLAN_DONATION_STATE[] = "cmd_clan_donation_state";
inline constexpr char CMD_CLAN_DONATION_NOTIFICATIONS[] = "cmd_clan_donation_notifications";
inline constexpr char CMD_CLAN_DONATION_NOTIFICATION_ACK[] = "cmd_clan_donation_notification_ack";

// Keys of clans, membership, join requests and invitations
inline constexpr char KEY_QUERY[] = "key_query";
inline constexpr char KEY_CLAN[] = "key_clan";
inline constexpr char KEY_CLANS[] = "key_clans";
inline constexpr char KEY_CLAN_ID[] = "key_clan_id";
inline constexpr char KEY_CLAN_TAG[] = "key_clan_tag";
inline constexpr char KEY_CLAN_NAME[] = "key_clan_name";
inline constexpr char KEY_CLAN_DESCRIPTION[] = "key_clan_description";
inline constexpr char KEY_CLAN_BADGE_ID[] = "key_clan_badge_id";
inline constexpr char KEY_CLAN_FRAME_ID[] = "key_clan_frame_id";
inline constexpr char KEY_CLAN_TYPE[] = "key_clan_type";
inline constexpr char KEY_CLAN_ROLE[] = "key_clan_role";
inline constexpr char KEY_CLAN_MEMBERS[] = "key_clan_members";
inline constexpr char KEY_CLAN_MEMBER_COUNT[] = "key_clan_member_count";
inline constexpr char KEY_CLAN_MEMBER_CAP[] = "key_clan_member_cap";
inline constexpr char KEY_CLAN_BENEFITS_WAIT_HOURS[] = "key_clan_benefits_wait_hours";
inline constexpr char KEY_CLAN_BENEFITS_READY_AT[] = "key_clan_benefits_ready_at";
inline constexpr char KEY_CLAN_BENEFITS_REMAINING_SECONDS[] = "key_clan_benefits_remaining_seconds";
inline constexpr char KEY_CLAN_ONLINE_COUNT[] = "key_clan_online_count";
inline constexpr char KEY_CLAN_ONLINE_USER_IDS[] = "key_clan_online_user_ids";
inline constexpr char KEY_CLAN_ADMIN_NAME[] = "key_clan_admin_name";
inline constexpr char KEY_CLAN_IS_FROZEN[] = "key_clan_is_frozen";
inline constexpr char KEY_CLAN_REQUIRES_RENAME[] = "key_clan_requires_rename";
inline constexpr char KEY_CLAN_MIN_MEDALS[] = "key_clan_min_medals";
inline constexpr char KEY_CLAN_LEVEL[] = "key_clan_level";
inline constexpr char KEY_CLAN_XP[] = "key_clan_xp";
inline constexpr char KEY_CLAN_CREATE_COST[] = "key_clan_create_cost";
inline constexpr char KEY_CLAN_RENAME_COST[] = "key_clan_rename_cost";
inline constexpr char KEY_CLAN_JOIN_REQUEST[] = "key_clan_join_request";
inline constexpr char KEY_CLAN_JOIN_REQUESTS[] = "key_clan_join_requests";
inline constexpr char KEY_CLAN_JOIN_REQUEST_ID[] = "key_clan_join_request_id";
inline constexpr char KEY_CLAN_INVITE[] = "key_clan_invite";
inline constexpr char KEY_CLAN_INVITE_ID[] = "key_clan_invite_id";
inline constexpr char KEY_CLAN_INVITE_STATUS[] = "key_clan_invite_status";
inline constexpr char KEY_INVITER_USER_ID[] = "key_inviter_user_id";
inline constexpr char KEY_INVITER_NAME[] = "key_inviter_name";
inline constexpr char KEY_REQUESTED_AT[] = "key_requested_at";
inline constexpr char KEY_RESOLVED_AT[] = "key_resolved_at";
inline constexpr char KEY_RESOLVED_BY_USER_ID[] = "key_resolved_by_user_id";
inline constexpr char KEY_HAS_CLAN[] = "key_has_clan";
inline constexpr char KEY_UNLOCKED[] = "key_unlocked";
inline constexpr char KEY_ACCOUNT_LEVEL[] = "key_account_level";
inline constexpr char KEY_REQUIRED_LEVEL[] = "key_required_level";

// Clan chat
inline constexpr char KEY_CHAT_CREATED_AT[] = "key_created_at";
inline constexpr char KEY_CHAT_ENABLED[] = "key_chat_enabled";
inline constexpr char KEY_CHAT_RESTRICTED[] = "key_chat_restricted";
inline constexpr char KEY_CHAT_MESSAGES[] = "key_chat_messages";
inline constexpr char KEY_CHAT_MESSAGE_ID[] = "key_chat_message_id";
inline constexpr char KEY_CHAT_MESSAGE_TYPE[] = "key_chat_message_type";
inline constexpr char KEY_CHAT_UNREAD_COUNT[] = "key_chat_unread_count";
inline constexpr char KEY_CHAT_LAST_READ_MESSAGE_ID[] = "key_chat_last_read_message_id";
inline constexpr char KEY_SENDER_USER_ID[] = "key_sender_user_id";
inline constexpr char KEY_SENDER_USERNAME[] = "key_sender_username";
inline constexpr char KEY_SENDER_PLAYER_TAG[] = "key_sender_player_tag";
inline constexpr char KEY_SENDER_ROLE[] = "key_sender_role";
inline constexpr char KEY_CHAT_PAYLOAD_JSON[] = "key_payload_json";

// Clan donations
inline constexpr char KEY_CLAN_DONATION_REQUESTS[] = "key_clan_donation_requests";
inline constexpr char KEY_CLAN_DONATION_REQUEST[] = "key_clan_donation_request";
inline constexpr char KEY_CLAN_DONATION_ID[] = "key_clan_donation_id";
inline constexpr char KEY_CLAN_DONATION_RARITY[] = "key_clan_donation_rarity";
inline constexpr char KEY_CLAN_DONATION_TARGET_AMOUNT[] = "key_clan_donation_target_amount";
inline constexpr char KEY_CLAN_DONATION_DONATED_AMOUNT[] = "key_clan_donation_donated_amount";
inline constexpr char KEY_CLAN_DONATION_DONOR_DONATED_AMOUNT[] = "key_clan_donation_donor_donated_amount";
inline constexpr char KEY_CLAN_DONATION_REMAINING_AMOUNT[] = "key_clan_donation_remaining_amount";
inline constexpr char KEY_CLAN_DONATION_MEMBER_LIMIT[] = "key_clan_donation_member_limit";
inline constexpr char KEY_CLAN_DONATION_DAILY_CAP[] = "key_clan_donation_daily_cap";
inline constexpr char KEY_CLAN_DONATION_DAILY_USAGE[] = "key_clan_donation_daily_usage";
inline constexpr char KEY_CLAN_DONATION_DAILY_USED[] = "key_clan_donation_daily_used";
inline constexpr char KEY_CLAN_DONATION_DAILY_REMAINING[] = "key_clan_donation_daily_remaining";
inline constexpr char KEY_CLAN_DONATION_WEIGHT[] = "key_clan_donation_weight";
inline constexpr char KEY_CLAN_DONATION_DAILY_WEIGHT_USED[] = "key_clan_donation_daily_weight_used";
inline constexpr char KEY_CLAN_DONATION_CARD_COST_AMOUNT[] = "key_clan_donation_card_cost_amount";
inline constexpr char KEY_CLAN_DONATION_DONOR_MAX_LEVEL[] = "key_clan_donation_donor_max_level";
inline constexpr char KEY_CLAN_DONATION_CONFIG[] = "key_clan_donation_config";
inline constexpr char KEY_CLAN_DONATION_OWNER_USER_ID[] = "key_clan_donation_owner_user_id";
inline constexpr char KEY_CLAN_DONATION_OWNER_USERNAME[] = "key_clan_donation_owner_username";
inline constexpr char KEY_CLAN_DONATION_OWNER_PLAYER_TAG[] = "key_clan_donation_owner_player_tag";
inline constexpr char KEY_CLAN_DONATION_OWNER_ROLE[] = "key_clan_donation_owner_role";
inline constexpr char KEY_CLAN_DONATION_STATUS[] = "key_clan_donation_status";
inline constexpr char KEY_CLAN_DONATION_CREATED_AT[] = "key_clan_donation_created_at";
inline constexpr char KEY_CLAN_DONATION_UPDATED_AT[] = "key_clan_donation_updated_at";
inline constexpr char KEY_CLAN_DONATION_COMPLETED_AT[] = "key_clan_donation_completed_at";
inline constexpr char KEY_CLAN_DONATION_COOLDOWN_ENDS_AT[] = "key_clan_donation_cooldown_ends_at";
inline constexpr char KEY_CLAN_DONATION_AMOUNT[] = "key_clan_donation_amount";
inline constexpr char KEY_CLAN_DONATION_REWARD_COIN[] = "key_clan_donation_reward_coin";
inline constexpr char KEY_CLAN_DONATION_REWARD_XP[] = "key_clan_donation_reward_xp";
inline constexpr char KEY_CLAN_DONATION_REWARD_CLAN_XP[] = "key_clan_donation_reward_clan_xp";
inline constexpr char KEY_CLAN_DONATION_REWARD_MESSAGE[] = "key_clan_donation_reward_message";
inline constexpr char KEY_CLAN_DONATION_NOTIFICATIONS[] = "key_clan_donation_notifications";
inline constexpr char KEY_CLAN_DONATION_DONORS[] = "key_clan_donation_donors";
inline constexpr char KEY_CLAN_DONATION_THROUGH_ID[] = "key_clan_donation_through_id";
inline constexpr char KEY_CLAN_DONATION_DONOR_USER_ID[] = "key_clan_donation_donor_user_id";
inline constexpr char KEY_CLAN_DONATION_DONOR_USERNAME[] = "key_clan_donation_donor_username";
inline constexpr char KEY_PROGRESS_TEXT[] = "key_progress_text";

}  // namespace brannoc

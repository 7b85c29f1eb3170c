/*
 * Holds the strings with which both ends spell clan messages, and the table that ties each refusal
 * to its wire name. Request names begin with req_ and answer names with cmd_, and a request and
 * its answer share the rest of the name. Names with key_ are mostly the fields of those messages,
 * while the bare ones label the parts of the ladder's JSON text and of the blacklist. The writers
 * and readers of ClanRequests.cpp take their keys from here, so a changed string changes both
 * directions at once, but a peer built with the old one no longer finds the field.
 */
#pragma once

// The vocabulary of clans, which the game's texts call battalions: the requests, answers and keys, and the reasons of
// refusals. What a clan is, and the records read from it, are in ClanRecords.h; what its chat and its donations say, in
// ClanChat.h and ClanDonations.h.

#include "protocol/WireNames.h"

namespace brannoc {

// The blacklist's keys, which have no prefix.
inline constexpr char KEY_BLACKLIST_ENTRIES[] = "entries";
inline constexpr char KEY_BLACKLIST_TARGET[] = "target";
inline constexpr char KEY_BLACKLIST_SINCE[] = "createdAt";
/// Of the commander's clan state, from servers that count the blacklist.
inline constexpr char CLAN_STATE_BLACKLIST_COUNT[] = "blacklistCount";

/// Why the server refuses a clan's request; each name is also the key of the text that tells it. `RequestGone` is a
/// request or an invitation that has been answered, has expired, or never was.
enum class ClanRefusal {
    // The order counts: each enumerator's place selects its name in the table below.
    NotFound,
    NotMember,
    NotAllowed,
    NotAlone,
    AlreadyMember,
    LevelTooLow,
    JoinCooldown,
    Closed,
    Frozen,
    Full,
    Blacklisted,
    MinMedals,
    NameInvalid,
    NameTaken,
    TextTooLong,
    RequestGone,
    InviteSent,
    // The last enumerator is also the template argument of the table. One added after it must take
    // its place there.
    BenefitsWait
};
template <>
struct WireNames<ClanRefusal> {
    // Names are matched by position, so NotFound, the first, is "clan_not_found". They cannot be
    // derived from the enumerators: MinMedals is "clan_min_medals_required" and InviteSent is
    // "clan_invite_already_sent". Two names swapped here would tell the player the wrong reason.
    static constexpr auto NAMES = wireTable<ClanRefusal::BenefitsWait>(
        "clan_not_found", "clan_not_member", "clan_not_allowed", "clan_not_alone", "clan_already_member",
        "clan_level_too_low", "clan_join_cooldown", "clan_closed", "clan_frozen", "clan_full", "clan_blacklisted",
        "clan_min_medals_required", "clan_name_invalid", "clan_name_taken", "clan_text_too_long", "clan_request_gone",
        "clan_invite_already_sent", "clan_benefits_wait");
};

// A clan's place on the ladder, as a JSON text under `KEY_KESH_MAP_LADDER_IDENTITY` of its profile; its groups count
// from 1, and its history of placings runs from the newest season
inline constexpr char KEY_KESH_MAP_LADDER_IDENTITY[] = "key_kesh_map_ladder_identity";
inline constexpr char IDENTITY_CURRENT_GROUP[] = "currentGroup";
inline constexpr char IDENTITY_HIGHEST_GROUP[] = "highestGroup";
// ClanLadderIdentity starts this count at 0, while its two groups are optional, so only the groups
// can show that the server said nothing.
inline constexpr char IDENTITY_CHAMPIONSHIPS[] = "championships";
inline constexpr char IDENTITY_HISTORY[] = "history";
// This and the next two label one entry of the history, which ClanPlacing holds with each number
// optional.
inline constexpr char PLACING_SEASON[] = "seasonNumber";
inline constexpr char PLACING_GROUP[] = "group";
inline constexpr char PLACING_POSITION[] = "position";

// Requests
inline constexpr char REQ_CLAN_STATE[] = "req_clan_state";
inline constexpr char REQ_CLAN_RECOMMENDED[] = "req_clan_recommended";
// Carries the text under KEY_QUERY, which the answers repeat, so an answer can be matched to the
// search that it belongs to.
inline constexpr char REQ_CLAN_SEARCH[] = "req_clan_search";
inline constexpr char REQ_CLAN_PROFILE[] = "req_clan_profile";
// Carries the name and the settings side by side in one flat object, not nested.
inline constexpr char REQ_CLAN_CREATE[] = "req_clan_create";
inline constexpr char REQ_CLAN_JOIN[] = "req_clan_join";
// Carries the join request's id and, under the action key, the decision.
inline constexpr char REQ_CLAN_JOIN_REQUEST_RESOLVE[] = "req_clan_join_request_resolve";
inline constexpr char REQ_CLAN_JOIN_REQUEST_CANCEL[] = "req_clan_join_request_cancel";
inline constexpr char REQ_CLAN_INVITE_SEND[] = "req_clan_invite_send";
inline constexpr char REQ_CLAN_INVITE_RESOLVE[] = "req_clan_invite_resolve";
inline constexpr char REQ_CLAN_LEAVE[] = "req_clan_leave";
// Uses the founding's keys without the name, which only a rename changes afterwards.
inline constexpr char REQ_CLAN_UPDATE_SETTINGS[] = "req_clan_update_settings";
inline constexpr char REQ_CLAN_RENAME[] = "req_clan_rename";
inline constexpr char REQ_CLAN_PROMOTE[] = "req_clan_promote";
inline constexpr char REQ_CLAN_DEMOTE[] = "req_clan_demote";
// One request serves every blacklist operation; the action key says which is meant, and the
// answers repeat it.
inline constexpr char REQ_CLAN_BLACKLIST[] = "req_clan_blacklist";
inline constexpr char REQ_CLAN_KICK[] = "req_clan_kick";
inline constexpr char REQ_CLAN_TRANSFER_ADMIN[] = "req_clan_transfer_admin";
inline constexpr char REQ_CLAN_DISBAND[] = "req_clan_disband";

// Answers
inline constexpr char CMD_CLAN_STATE[] = "cmd_clan_state";
inline constexpr char CMD_CLAN_RECOMMENDED[] = "cmd_clan_recommended";
inline constexpr char CMD_CLAN_SEARCH[] = "cmd_clan_search";
inline constexpr char CMD_CLAN_PROFILE[] = "cmd_clan_profile";
inline constexpr char CMD_CLAN_CREATE[] = "cmd_clan_create";
inline constexpr char CMD_CLAN_JOIN[] = "cmd_clan_join";
// No request of this name stands above, unlike for the answers around it.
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
// Like the join request list, this has no request of the same name.
inline constexpr char CMD_CLAN_PRESENCE[] = "cmd_clan_presence";

// Keys of clans, membership, join requests and invitations
inline constexpr char KEY_QUERY[] = "key_query";
inline constexpr char KEY_CLAN[] = "key_clan";
inline constexpr char KEY_CLANS[] = "key_clans";
// A reference to a clan sends this when it is above 0, and the tag otherwise, never both.
inline constexpr char KEY_CLAN_ID[] = "key_clan_id";
inline constexpr char KEY_CLAN_TAG[] = "key_clan_tag";
// Shared by a founding and a rename, which read it through the same function.
inline constexpr char KEY_CLAN_NAME[] = "key_clan_name";
inline constexpr char KEY_CLAN_DESCRIPTION[] = "key_clan_description";
inline constexpr char KEY_CLAN_BADGE_ID[] = "key_clan_badge_id";
inline constexpr char KEY_CLAN_FRAME_ID[] = "key_clan_frame_id";
// Travels as the type's word, so a word outside the set reaches the other end unchanged.
inline constexpr char KEY_CLAN_TYPE[] = "key_clan_type";
inline constexpr char KEY_CLAN_ROLE[] = "key_clan_role";
inline constexpr char KEY_CLAN_MEMBERS[] = "key_clan_members";
// The count and the cap are optional in Clan, and isJoinable takes an absent one as 0. An open,
// unfrozen clan with 29 of 30 members is joinable; with 30 of 30, or with no cap told, it is not.
inline constexpr char KEY_CLAN_MEMBER_COUNT[] = "key_clan_member_count";
inline constexpr char KEY_CLAN_MEMBER_CAP[] = "key_clan_member_cap";
inline constexpr char KEY_CLAN_BENEFITS_WAIT_HOURS[] = "key_clan_benefits_wait_hours";
inline constexpr char KEY_CLAN_BENEFITS_READY_AT[] = "key_clan_benefits_ready_at";
inline constexpr char KEY_CLAN_BENEFITS_REMAINING_SECONDS[] = "key_clan_benefits_remaining_seconds";
inline constexpr char KEY_CLAN_ONLINE_COUNT[] = "key_clan_online_count";
inline constexpr char KEY_CLAN_ONLINE_USER_IDS[] = "key_clan_online_user_ids";
inline constexpr char KEY_CLAN_ADMIN_NAME[] = "key_clan_admin_name";
// A frozen clan is not joinable, whatever its type and free places.
inline constexpr char KEY_CLAN_IS_FROZEN[] = "key_clan_is_frozen";
inline constexpr char KEY_CLAN_REQUIRES_RENAME[] = "key_clan_requires_rename";
// Clan::isJoinable does not look at the minimum, so its true does not mean that the player has
// enough medals.
inline constexpr char KEY_CLAN_MIN_MEDALS[] = "key_clan_min_medals";
// Clan starts its level at 1, but its xp at 0.
inline constexpr char KEY_CLAN_LEVEL[] = "key_clan_level";
inline constexpr char KEY_CLAN_XP[] = "key_clan_xp";
inline constexpr char KEY_CLAN_CREATE_COST[] = "key_clan_create_cost";
inline constexpr char KEY_CLAN_RENAME_COST[] = "key_clan_rename_cost";
inline constexpr char KEY_CLAN_JOIN_REQUEST[] = "key_clan_join_request";
inline constexpr char KEY_CLAN_JOIN_REQUESTS[] = "key_clan_join_requests";
inline constexpr char KEY_CLAN_JOIN_REQUEST_ID[] = "key_clan_join_request_id";
inline constexpr char KEY_CLAN_INVITE[] = "key_clan_invite";
// The answers to a resolution repeat this together with the action, which tells both the
// invitation and the reply that they concern.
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

}  // namespace brannoc

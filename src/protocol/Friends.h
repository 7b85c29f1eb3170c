#pragma once

// The words of friend requests and parties, and the modes of friendly battles.

#include <array>
#include <string_view>

#include "protocol/GameModes.h"

namespace brannoc {

inline constexpr char FRIEND_REQUEST_INCOMING[] = "incoming";
inline constexpr char FRIEND_REQUEST_SENT[] = "sent";
/// What a list calls a request that was sent.
inline constexpr char FRIEND_REQUEST_OUTGOING[] = "outgoing";
inline constexpr char FRIEND_REQUEST_ACCEPTED[] = "accepted";
inline constexpr char FRIEND_REQUEST_DECLINED[] = "declined";
inline constexpr char FRIEND_REQUEST_CANCELED[] = "canceled";
inline constexpr char FRIEND_REQUEST_ALREADY_SENT[] = "buddy_request_already_sent";

inline constexpr char RELATIONSHIP_SELF[] = "self";
inline constexpr char RELATIONSHIP_FRIEND[] = "friend";
inline constexpr char RELATIONSHIP_NONE[] = "none";

inline constexpr char PARTY_PENDING[] = "pending";
inline constexpr char PARTY_QUEUED[] = "queued";
inline constexpr char PARTY_TARGET_BUSY[] = "ranked_party_target_busy";

/// The mode that seats a host and so many guests; empty when there is none.
constexpr std::string_view friendlyModeFor(std::size_t guests) {
    constexpr std::array<std::string_view, 6> MODES{
        "", VAL_GAME_MODE_1V1, VAL_GAME_MODE_BR3, VAL_GAME_MODE_2V2, VAL_GAME_MODE_BR5, VAL_GAME_MODE_3V3};
    return guests < MODES.size() ? MODES[guests] : "";
}

/// How many friends a ranked party of this mode may take along.
constexpr int maxPartyGuests(std::string_view mode) {
    return mode == VAL_GAME_MODE_2V2 ? 1 : mode == VAL_GAME_MODE_3V3 ? 2 : 0;
}

// Requests
inline constexpr char REQ_BUDDY_BATTLE_INVITE[] = "req_buddy_battle_invite";
inline constexpr char REQ_FRIEND_LIST[] = "req_friend_list";
inline constexpr char REQ_FRIEND_REMOVE[] = "req_friend_remove";
inline constexpr char REQ_FRIEND_BLOCK[] = "req_friend_block";
inline constexpr char REQ_FRIEND_UNBLOCK[] = "req_friend_unblock";
inline constexpr char REQ_FRIEND_BLOCK_LIST[] = "req_friend_block_list";
inline constexpr char REQ_FRIEND_REQUEST_SEND[] = "req_friend_request_send";
inline constexpr char REQ_FRIEND_REQUEST_ACCEPT[] = "req_friend_request_accept";
inline constexpr char REQ_FRIEND_REQUEST_DECLINE[] = "req_friend_request_decline";
inline constexpr char REQ_FRIEND_REQUEST_CANCEL[] = "req_friend_request_cancel";
inline constexpr char REQ_FRIEND_REQUEST_LIST[] = "req_friend_request_list";

// Answers
inline constexpr char CMD_BUDDY_BATTLE_INVITE[] = "cmd_buddy_battle_invite";
inline constexpr char CMD_FRIEND_LIST[] = "cmd_friend_list";
inline constexpr char CMD_FRIEND_PRESENCE[] = "cmd_friend_presence";
inline constexpr char CMD_FRIEND_PROFILE_UPDATED[] = "cmd_friend_profile_updated";
inline constexpr char CMD_FRIEND_REMOVE[] = "cmd_friend_remove";
inline constexpr char CMD_FRIEND_BLOCK[] = "cmd_friend_block";
inline constexpr char CMD_FRIEND_BLOCK_LIST[] = "cmd_friend_block_list";
inline constexpr char CMD_FRIEND_REQUEST[] = "cmd_friend_request";
inline constexpr char CMD_FRIEND_REQUEST_LIST[] = "cmd_friend_request_list";
inline constexpr char CMD_RANKED_TEAM_INVITE[] = "cmd_ranked_team_invite";

// Keys
inline constexpr char KEY_BUDDY_NAME[] = "key_buddy_name";
inline constexpr char KEY_FRIENDS[] = "key_friends";
inline constexpr char KEY_FRIEND_REQUESTS[] = "key_friend_requests";
inline constexpr char KEY_BLOCKED_USERS[] = "key_blocked_users";
inline constexpr char KEY_ONLINE[] = "key_online";
inline constexpr char KEY_PRESENCE_REVISION[] = "key_presence_revision";
inline constexpr char KEY_IN_BATTLE[] = "key_in_battle";
inline constexpr char KEY_MODE[] = "key_mode";
inline constexpr char KEY_LAST_SEEN_AT[] = "key_last_seen_at";
inline constexpr char KEY_IS_BLOCKED_BY_ME[] = "key_is_blocked_by_me";

// Invitations of any other type are to a friendly battle
inline constexpr char VAL_INVITE_TYPE_RANKED_TEAMPLAY[] = "ranked_teamplay";

}  // namespace brannoc

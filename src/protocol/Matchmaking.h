#pragma once

// Finding a battle: the search, parties and invitations. The rooms are apart, in Rooms.h.

#include "protocol/WireNames.h"

namespace brannoc {

/// Where a search of a team mode stands, under `KEY_MATCHMAKING_STATE`: `None` for an attempt that the server does not
/// know, `Searching` to `Matched` while it is open, the others once it is over. `Accepting` is the client's own while
/// an invitation that it accepted is answered, which a server may report too.
enum class AttemptState {
    None,
    Searching,
    Pending,
    Queued,
    Matched,
    Canceled,
    Failed,
    Finished,
    Superseded,
    Accepting
};
/// Why a search is refused or fails; each name is also the key of its text. `PartyBrokeUp` ends the search of the
/// mates of one who left it; `SurrenderCooldown` refuses a battle, friendly or not, while the player's surrenders keep
/// them out, and tells until when.
enum class SearchRefusal { ModeUnavailable, PartyBrokeUp, SurrenderCooldown };
template <>
struct WireNames<SearchRefusal> {
    static constexpr auto NAMES = wireTable<SearchRefusal::SurrenderCooldown>(
        "battle_mode_unavailable", "battle_party_broke_up", "battle_entry_surrender_cooldown");
};

template <>
struct WireNames<AttemptState> {
    static constexpr auto NAMES =
        wireTable<AttemptState::Accepting>("none", "searching", "pending", "queued", "matched", "canceled", "failed",
                                           "finished", "superseded", "accepting");
};

// Requests
inline constexpr char REQ_NEW_BATTLE[] = "req_new_battle";
inline constexpr char REQ_START_BATTLE[] = "req_start_battle";
inline constexpr char REQ_BATTLE_RECONNECT[] = "req_battle_reconnect";
inline constexpr char REQ_TUTORIAL_BATTLE[] = "req_tutorial_battle";
inline constexpr char REQ_GAME_MODES[] = "req_game_modes";
inline constexpr char REQ_MATCHMAKING_STATE[] = "req_matchmaking_state";
inline constexpr char REQ_MATCHMAKING_CANCEL[] = "req_matchmaking_cancel";

// Answers
inline constexpr char CMD_START_BATTLE[] = "cmd_start_battle";
inline constexpr char CMD_BATTLE_START_COUNTDOWN[] = "cmd_battle_start_countdown";
inline constexpr char CMD_UPDATE_READY_USER_COUNT[] = "cmd_match_users_update";
inline constexpr char CMD_RESET_BATTLE[] = "cmd_reset_battle";
inline constexpr char CMD_UPDATE_GAME_MODES[] = "cmd_update_game_modes";
inline constexpr char CMD_MATCHMAKING_FAILED[] = "cmd_matchmaking_failed";
inline constexpr char CMD_MATCHMAKING_STATE[] = "cmd_matchmaking_state";
inline constexpr char CMD_UPDATE_SESSION_USER_IDS[] = "cmd_update_session_user_ids";

// Keys
inline constexpr char KEY_BATTLE_INCLUDE_BOTS[] = "key_include_bots";
inline constexpr char KEY_BATTLE_GAME_MODE[] = "key_game_mode";
inline constexpr char KEY_UPCOMING_BATTLE_GAME_MODE[] = "key_upcoming_game_mode";
inline constexpr char KEY_TUTORIAL_BATTLE_NAME[] = "key_tutorial_battle_name";
inline constexpr char KEY_BUDDY_NAMES[] = "key_buddy_names";
inline constexpr char KEY_INVITE_TIMEOUT[] = "key_invite_timeout";
inline constexpr char KEY_INVITE_TOKEN[] = "key_invite_token";
inline constexpr char KEY_PARTY_TOKEN[] = "key_party_token";
inline constexpr char KEY_INVITE_TYPE[] = "key_invite_type";
inline constexpr char KEY_MATCHMAKING_ATTEMPT_ID[] = "key_matchmaking_attempt_id";
inline constexpr char KEY_MATCHMAKING_CONFLICT[] = "key_matchmaking_conflict";
inline constexpr char KEY_MATCHMAKING_LOCKED[] = "key_matchmaking_locked";
inline constexpr char KEY_MATCHMAKING_PROTOCOL[] = "key_matchmaking_protocol";
inline constexpr char KEY_MATCHMAKING_STATE[] = "key_matchmaking_state";

// The version of the search that both ends of this build speak
inline constexpr int MATCHMAKING_PROTOCOL = 2;

}  // namespace brannoc

/*
 * Fixes the text of each response name in one place, so that code which sends a response and code
 * which recognises it can share one constant instead of two literals. The header holds no types,
 * functions or mutable state: each entry is a constexpr character array and, being inline, one
 * variable with one address throughout the program, however many sources include it. A name has to
 * be matched by its characters, as through std::string_view, since == between a received buffer
 * and one of these arrays compares addresses. A text changed here no longer matches a peer built
 * with the earlier one.
 */
#pragma once

// The names of the responses that the server sends, as answers or of its own accord.
namespace brannoc {
// Being inline, the namespace lets its members be named as brannoc::CMD_PURCHASE as well as
// brannoc::Literature::CMD_PURCHASE. CMD_LOBBY_UPDATE_USER_COUNT and CMD_REVIEW_STATE are also
// declared directly in brannoc, by Rooms.h and Review.h, with the same texts. The two copies must
// stay equal, and a source that includes one of those headers beside this one has to write
// Literature:: before the shared name, because plain lookup finds both variables and is ambiguous.
inline namespace Literature {

// Account and player identity
inline constexpr char CMD_CREATE_USER[] = "cmd_create_user";
inline constexpr char CMD_VALIDATE_CREDENTIALS[] = "cmd_validate_credentials";
inline constexpr char CMD_CHANGE_USER_NAME[] = "cmd_change_user_name";
inline constexpr char CMD_DATABASE_CURRENT_TIME[] = "cmd_database_current_time";
inline constexpr char CMD_BIND_EMAIL_VERIFY[] = "cmd_bind_email_verify";
inline constexpr char CMD_SUBMIT_EMAIL_ADDRESS[] = "cmd_submit_email_address";
inline constexpr char CMD_RECOVER_ACCOUNT[] = "cmd_recover_account";
// Begins with the whole of "cmd_recover_account", so a test for that shorter text as a prefix
// would take this response too. Compare such names in full.
inline constexpr char CMD_RECOVER_ACCOUNT_PASSWORD[] = "cmd_recover_account_password";
inline constexpr char CMD_SET_PASSWORD[] = "cmd_set_password";
inline constexpr char CMD_FORCE_RENAME[] = "cmd_force_rename";
// The text names no request, so which one was turned away cannot be learnt from the response's
// name alone.
inline constexpr char CMD_REQUEST_REJECTED[] = "cmd_request_rejected";

// Player data, cards, decks, emotes and profiles
inline constexpr char CMD_PLAYER_INVENTORY[] = "cmd_player_inventory";
// A name apart from "cmd_player_inventory", though it starts with it; a handler for one does not
// cover the other when names are compared in full.
inline constexpr char CMD_PLAYER_INVENTORY_CHANGED[] = "cmd_player_inventory_changed";
inline constexpr char CMD_SET_USER_STATS[] = "cmd_set_user_stats";
inline constexpr char CMD_CARTRIDGE_UPGRADE[] = "cmd_cartridge_upgrade";
inline constexpr char CMD_UPDATE_USER_CARTRIDGES[] = "cmd_update_user_cartridges";
// No single prefix gathers the cartridge responses: "cmd_cartridge_" fits the upgrade and the skin
// change, but neither this name nor "cmd_update_user_cartridges".
inline constexpr char CMD_WILD_CARTRIDGE_CONVERT[] = "cmd_wild_cartridge_convert";
inline constexpr char CMD_UPDATE_USER_TANK[] = "cmd_update_user_tank";
inline constexpr char CMD_UPDATE_USER_DECKS[] = "cmd_update_user_decks";
inline constexpr char CMD_UPDATE_USER_EMOTES[] = "cmd_update_user_emotes";
inline constexpr char CMD_CARTRIDGE_CHANGE_SKIN[] = "cmd_cartridge_change_skin";
inline constexpr char CMD_USER_PROFILE[] = "cmd_user_profile";

// Chests
inline constexpr char CMD_SET_USER_CHESTS[] = "cmd_set_user_chests";
inline constexpr char CMD_CHEST_START_UNLOCK[] = "cmd_chest_start_unlock";
inline constexpr char CMD_CHEST_REWARD[] = "cmd_chest_reward";
inline constexpr char CMD_CHEST_SKIP_UNLOCK[] = "cmd_chest_skip_unlock";

// Matchmaking and battle entry
inline constexpr char CMD_LOBBY_UPDATE_USER_COUNT[] = "cmd_lobby_users_update";
// The verb comes first here, while the countdown below is "cmd_battle_start_countdown", so a
// filter on "cmd_battle_" misses this name.
inline constexpr char CMD_START_BATTLE[] = "cmd_start_battle";
inline constexpr char CMD_BATTLE_START_COUNTDOWN[] = "cmd_battle_start_countdown";
// The text is not the constant's name in lower case: it is "cmd_match_users_update", just as
// CMD_LOBBY_UPDATE_USER_COUNT holds "cmd_lobby_users_update". The other CMD_ names here do follow
// that pattern. The text is what travels, so search logs for it, and do not bring it into line
// with the constant on one end alone.
inline constexpr char CMD_UPDATE_READY_USER_COUNT[] = "cmd_match_users_update";
inline constexpr char CMD_RESET_BATTLE[] = "cmd_reset_battle";
inline constexpr char CMD_UPDATE_GAME_MODES[] = "cmd_update_game_modes";
inline constexpr char CMD_MATCHMAKING_FAILED[] = "cmd_matchmaking_failed";
inline constexpr char CMD_MATCHMAKING_STATE[] = "cmd_matchmaking_state";
inline constexpr char CMD_UPDATE_SESSION_USER_IDS[] = "cmd_update_session_user_ids";

// Battle turns and tutorial battles
inline constexpr char CMD_BATTLE_CHANGE_STATE[] = "cmd_battle_change_state";
inline constexpr char CMD_BATTLE_STATE_REFRESH[] = "cmd_battle_state_refresh";
inline constexpr char CMD_BATTLE_CONTROL_SYNC[] = "cmd_battle_control_sync";
inline constexpr char CMD_BATTLE_MOVEMENT_ACK[] = "cmd_battle_movement_ack";
inline constexpr char CMD_BATTLE_POSITIONS_DELTA[] = "cmd_battle_positions_delta";
inline constexpr char CMD_BATTLE_FUEL_SYNC[] = "cmd_battle_fuel_sync";
inline constexpr char CMD_BATTLE_WEAPON_SELECTED[] = "cmd_battle_weapon_selected";
inline constexpr char CMD_BATTLE_TEAMMATE_WEAPON_CHANGE[] = "cmd_battle_teammate_weapon_change";
inline constexpr char CMD_BATTLE_EMOTE[] = "cmd_battle_emote";
inline constexpr char CMD_BATTLE_SURRENDER[] = "cmd_battle_surrender";
// The two tutorial names lack the "cmd_battle_" prefix of the turn messages that they are grouped
// with.
inline constexpr char CMD_TUTORIAL_STEP_STATE[] = "cmd_tutorial_step_state";
inline constexpr char CMD_TUTORIAL_STEP_RESULT[] = "cmd_tutorial_step_result";

// Replays and battle diagnostics
inline constexpr char CMD_BATTLE_REPLAY_OPEN[] = "cmd_battle_replay_open";
// "cmd_battle_" does not mark a battle in progress: the replay names, the diagnostic report and
// "cmd_battle_pass" begin with it as well.
inline constexpr char CMD_BATTLE_REPLAY_CHUNK[] = "cmd_battle_replay_chunk";
inline constexpr char CMD_BATTLE_REPLAY_LIST[] = "cmd_battle_replay_list";
inline constexpr char CMD_BATTLE_DIAGNOSTIC_REPORT[] = "cmd_battle_diagnostic_report";

// Progression: medal path, daily missions, daily login rewards, monthly loyalty and leaderboards
inline constexpr char CMD_MONTHLY_LOYALTY[] = "cmd_monthly_loyalty";
inline constexpr char CMD_USER_MEDAL_PATH[] = "cmd_user_medal_path";
// The verb's place varies between features: "cmd_claim_medal_path_reward" here, but
// "cmd_inbox_claim" and "cmd_kesh_map_claim_reward" elsewhere. A response name can therefore not
// be put together from a feature and a verb; use the constant.
inline constexpr char CMD_CLAIM_MEDAL_PATH_REWARD[] = "cmd_claim_medal_path_reward";
inline constexpr char CMD_UPDATE_USER_LEADERBOARD[] = "cmd_update_user_leaderboard";
inline constexpr char CMD_UPDATE_TOP_PLAYERS_LEADERBOARD[] = "cmd_update_top_players_leaderboard";
inline constexpr char CMD_DAILY_MISSIONS_REWARD[] = "cmd_daily_missions_reward";
inline constexpr char CMD_RETENTION_REWARDS[] = "cmd_retention_rewards";

// Shop, packs paid in coins and gems, piggy bank and referral
inline constexpr char CMD_MVP_PIGGY_BANK_STATE[] = "cmd_mvp_piggy_bank_state";
inline constexpr char CMD_SHOP_REFERRAL[] = "cmd_shop_referral";
inline constexpr char CMD_PURCHASE[] = "cmd_purchase";
// The shop itself is answered under the name of its request, REQ_USER_SHOP.

// Friends, friendly-battle and party invitations, and name reports
inline constexpr char CMD_BUDDY_BATTLE_INVITE[] = "cmd_buddy_battle_invite";
inline constexpr char CMD_FRIEND_LIST[] = "cmd_friend_list";
inline constexpr char CMD_FRIEND_PRESENCE[] = "cmd_friend_presence";
inline constexpr char CMD_FRIEND_PROFILE_UPDATED[] = "cmd_friend_profile_updated";
inline constexpr char CMD_FRIEND_REMOVE[] = "cmd_friend_remove";
inline constexpr char CMD_FRIEND_BLOCK[] = "cmd_friend_block";
// The list has its own name, which extends "cmd_friend_block", as "cmd_friend_request_list"
// extends "cmd_friend_request". Where prefixes are tested at all, the longer text must be tried
// first.
inline constexpr char CMD_FRIEND_BLOCK_LIST[] = "cmd_friend_block_list";
inline constexpr char CMD_FRIEND_REQUEST[] = "cmd_friend_request";
inline constexpr char CMD_FRIEND_REQUEST_LIST[] = "cmd_friend_request_list";
// Spelt "username" in one word, against "user_name" in "cmd_change_user_name"; a search for one
// spelling does not find the other.
inline constexpr char CMD_REPORT_USERNAME[] = "cmd_report_username";
inline constexpr char CMD_RANKED_TEAM_INVITE[] = "cmd_ranked_team_invite";

// Inbox and admin inbox campaigns
inline constexpr char CMD_INBOX_SYNC[] = "cmd_inbox_sync";
inline constexpr char CMD_INBOX_UPDATE[] = "cmd_inbox_update";
inline constexpr char CMD_INBOX_CLAIM[] = "cmd_inbox_claim";
// Starts with "cmd_admin_", so a filter on "cmd_inbox_" leaves the campaigns out.
inline constexpr char CMD_ADMIN_INBOX_CAMPAIGN[] = "cmd_admin_inbox_campaign";

// Clans
inline constexpr char CMD_CLAN_STATE[] = "cmd_clan_state";
inline constexpr char CMD_CLAN_RECOMMENDED[] = "cmd_clan_recommended";
inline constexpr char CMD_CLAN_SEARCH[] = "cmd_clan_search";
inline constexpr char CMD_CLAN_PROFILE[] = "cmd_clan_profile";
inline constexpr char CMD_CLAN_CREATE[] = "cmd_clan_create";
inline constexpr char CMD_CLAN_JOIN[] = "cmd_clan_join";
// The three join request names all begin with "cmd_clan_join", which is itself a complete response
// name, so only a full comparison tells a join from the handling of its requests.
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

// Clan chat
inline constexpr char CMD_CLAN_CHAT_HISTORY[] = "cmd_clan_chat_history";
inline constexpr char CMD_CLAN_CHAT_MESSAGE[] = "cmd_clan_chat_message";
inline constexpr char CMD_CLAN_CHAT_REPORT[] = "cmd_clan_chat_report";
inline constexpr char CMD_CLAN_CHAT_READ[] = "cmd_clan_chat_read";

// Clan donations
inline constexpr char CMD_CLAN_DONATION_REQUEST[] = "cmd_clan_donation_request";
inline constexpr char CMD_CLAN_DONATION_DONATE[] = "cmd_clan_donation_donate";
inline constexpr char CMD_CLAN_DONATION_STATE[] = "cmd_clan_donation_state";
inline constexpr char CMD_CLAN_DONATION_NOTIFICATIONS[] = "cmd_clan_donation_notifications";
// Singular, where the list above is "cmd_clan_donation_notifications": the two texts part only
// after "notification", at "s" and "_ack".
inline constexpr char CMD_CLAN_DONATION_NOTIFICATION_ACK[] = "cmd_clan_donation_notification_ack";

// Clan territory map
inline constexpr char CMD_KESH_MAP_STATE[] = "cmd_kesh_map_state";
// The map's names start with "cmd_kesh_map_" and not with "cmd_clan_", unlike those of the clan
// chat and donations. Code that picks out clan traffic by prefix needs both.
inline constexpr char CMD_KESH_MAP_SECTOR_DETAIL[] = "cmd_kesh_map_sector_detail";
inline constexpr char CMD_KESH_MAP_SET_TARGET_MODE[] = "cmd_kesh_map_set_target_mode";
inline constexpr char CMD_KESH_MAP_SET_MANUAL_TARGET[] = "cmd_kesh_map_set_manual_target";
inline constexpr char CMD_KESH_MAP_SET_PRIORITY_TARGET[] = "cmd_kesh_map_set_priority_target";
inline constexpr char CMD_KESH_MAP_GET_DECKS[] = "cmd_kesh_map_get_decks";
inline constexpr char CMD_KESH_MAP_SAVE_DECK[] = "cmd_kesh_map_save_deck";
inline constexpr char CMD_KESH_MAP_UPDATE[] = "cmd_kesh_map_update";
inline constexpr char CMD_KESH_MAP_CLAIM_REWARD[] = "cmd_kesh_map_claim_reward";
inline constexpr char CMD_KESH_MAP_BATTALION_CONTRIBUTIONS[] = "cmd_kesh_map_battalion_contributions";
inline constexpr char CMD_KESH_MAP_LEADERBOARDS[] = "cmd_kesh_map_leaderboards";
inline constexpr char CMD_KESH_MAP_BATTLE_RESULT[] = "cmd_kesh_map_battle_result";

// Challenges
inline constexpr char CHALLENGE_RESPONSE_PREFIX[] = "cmd_challenge_";
// Each challenge name from here to CMD_CHALLENGE_CHANGED begins with CHALLENGE_RESPONSE_PREFIX,
// and a new one must too, or a test for the prefix will pass it by. The prefix has 14 characters,
// but sizeof gives 15 because it counts the terminating null, so a length taken from sizeof needs
// one subtracted.
inline constexpr char CMD_CHALLENGE_SUMMARY[] = "cmd_challenge_summary";
inline constexpr char CMD_CHALLENGE_STATE[] = "cmd_challenge_state";
inline constexpr char CMD_CHALLENGE_ENTER[] = "cmd_challenge_enter";
inline constexpr char CMD_CHALLENGE_REWARDS[] = "cmd_challenge_rewards";
inline constexpr char CMD_CHALLENGE_CLAIM[] = "cmd_challenge_claim";
inline constexpr char CMD_CHALLENGE_LEADERBOARD[] = "cmd_challenge_leaderboard";
inline constexpr char CMD_CHALLENGE_QUEUE_JOIN[] = "cmd_challenge_queue_join";
inline constexpr char CMD_CHALLENGE_QUEUE_CANCEL[] = "cmd_challenge_queue_cancel";
inline constexpr char CMD_CHALLENGE_QUEUE_HEARTBEAT[] = "cmd_challenge_queue_heartbeat";
inline constexpr char CMD_CHALLENGE_CHANGED[] = "cmd_challenge_changed";

// Battle pass
inline constexpr char CMD_BATTLE_PASS[] = "cmd_battle_pass";

// Support desk
inline constexpr char CMD_SUPPORT[] = "cmd_support";
// Extends "cmd_support", which is a response in its own right and not merely the prefix of a
// family.
inline constexpr char CMD_SUPPORT_CHANGED[] = "cmd_support_changed";

// Telemetry, recorded events and the store-review state
inline constexpr char CMD_REVIEW_STATE[] = "cmd_review_state";
inline constexpr char CMD_TELEMETRY_BATCH[] = "cmd_telemetry_batch";

}  // namespace Literature
}  // namespace brannoc

/*
 * Gives each request a constant whose text is the command name that goes over the wire. The
 * constants hold no logic and depend on nothing else, so a sender and a handler that use the same
 * one can't drift apart in spelling. Renaming a constant is a matter for the code alone, but
 * changing its text changes the protocol, and both ends must then change together. Being inline,
 * each is a single object however many sources include the header.
 */
#pragma once

// The names of the requests that the client sends.
namespace brannoc {
// An inline namespace's members are found as if they stood in brannoc itself, so code can write
// brannoc::REQ_PURCHASE. Spelling out Literature picks these constants in particular, which
// matters for the few names that another header also declares directly in brannoc.
inline namespace Literature {

// Account and player identity
inline constexpr char REQ_USER_SIGNUP[] = "req_user_signup";
inline constexpr char REQ_VALIDATE_CREDENTIALS[] = "req_validate_credentials";
inline constexpr char REQ_CHANGE_USER_NAME[] = "req_change_user_name";
inline constexpr char REQ_CHANGE_LANGUAGE[] = "req_change_language";
inline constexpr char REQ_DATABASE_CURRENT_TIME[] = "req_database_current_time";
inline constexpr char REQ_BIND_EMAIL_VERIFY[] = "req_bind_email_verify";
inline constexpr char REQ_SUBMIT_EMAIL_ADDRESS[] = "req_submit_email_address";
// This text is also the beginning of the next one, so a request must be matched by its whole name:
// a test for the beginning alone would take req_recover_account_password for this.
inline constexpr char REQ_RECOVER_ACCOUNT[] = "req_recover_account";
inline constexpr char REQ_RECOVER_ACCOUNT_PASSWORD[] = "req_recover_account_password";
inline constexpr char REQ_SET_PASSWORD[] = "req_set_password";
inline constexpr char REQ_FORCE_RENAME[] = "req_force_rename";

// Player data, cards, decks, emotes and profiles
inline constexpr char REQ_PLAYER_INVENTORY[] = "req_player_inventory";
inline constexpr char REQ_USER_STATS[] = "req_user_stats";
inline constexpr char REQ_GET_USER_EMOTES[] = "req_get_user_emotes";
// The group's cards go by the word cartridge here and in the other requests that concern them.
inline constexpr char REQ_CARTRIDGE_UPGRADE[] = "req_cartridge_upgrade";
inline constexpr char REQ_GET_USER_CARTRIDGES[] = "req_get_user_cartridges";
inline constexpr char REQ_WILD_CARTRIDGE_CONVERT[] = "req_wild_cartridge_convert";
inline constexpr char REQ_UPDATE_USER_TANK[] = "req_update_user_tank";
inline constexpr char REQ_GET_USER_DECKS[] = "req_get_user_decks";
// Reading and writing use the plural, decks, while selecting uses the singular, deck. A text typed
// by hand with the wrong number matches nothing.
inline constexpr char REQ_SET_USER_DECKS[] = "req_set_user_decks";
inline constexpr char REQ_SELECT_USER_DECK[] = "req_select_user_deck";
inline constexpr char REQ_CARTRIDGE_CHANGE_SKIN[] = "req_cartridge_change_skin";
inline constexpr char REQ_USER_PROFILE[] = "req_user_profile";

// Chests
inline constexpr char REQ_USER_CHESTS[] = "req_user_chests";
inline constexpr char REQ_CHEST_UNLOCK[] = "req_chest_unlock";
inline constexpr char REQ_CHEST_REWARD[] = "req_chest_reward";
inline constexpr char REQ_CHEST_SKIP_UNLOCK[] = "req_chest_skip_unlock";

// Matchmaking and battle entry
inline constexpr char REQ_NEW_BATTLE[] = "req_new_battle";
inline constexpr char REQ_START_BATTLE[] = "req_start_battle";
inline constexpr char REQ_BATTLE_RECONNECT[] = "req_battle_reconnect";
inline constexpr char REQ_TUTORIAL_BATTLE[] = "req_tutorial_battle";
inline constexpr char REQ_GAME_MODES[] = "req_game_modes";
inline constexpr char REQ_MATCHMAKING_STATE[] = "req_matchmaking_state";
// Leaves the ordinary matchmaking; a challenge's queue has a cancel request of its own, further
// down.
inline constexpr char REQ_MATCHMAKING_CANCEL[] = "req_matchmaking_cancel";

// Battle turns and tutorial battles
inline constexpr char REQ_BATTLE_CONTROL[] = "req_battle_control";
inline constexpr char REQ_BATTLE_MOVEMENT_SAMPLE[] = "req_battle_movement_sample";
inline constexpr char REQ_BATTLE_WEAPON_SELECT[] = "req_battle_weapon_select";
inline constexpr char REQ_BATTLE_EMOTE[] = "req_battle_emote";
inline constexpr char REQ_TUTORIAL_STEP_COMPLETE[] = "req_tutorial_step_complete";
inline constexpr char REQ_SET_TUTORIAL_FINISHED[] = "req_set_tutorial_finished";
inline constexpr char REQ_BATTLE_STATE_ON_EXPLOSION_FINISH[] = "req_battle_state_on_explosion_finish";
inline constexpr char REQ_BATTLE_SURRENDER[] = "req_battle_surrender";

// Replays and battle diagnostics
inline constexpr char REQ_BATTLE_REPLAY_OPEN[] = "req_battle_replay_open";
// ReplayFormat.h declares the three replay requests too, directly in brannoc and with the same
// texts. The two sets must stay equal, or the ends would disagree according to which header each
// includes.
inline constexpr char REQ_BATTLE_REPLAY_CHUNK[] = "req_battle_replay_chunk";
inline constexpr char REQ_BATTLE_REPLAY_LIST[] = "req_battle_replay_list";
// Its refusals are those of DiagnosticRefusal in ReplayFormat.h, not those of ReplayRefusal. Its
// name doesn't begin with req_battle_replay_, so it stands apart from the three above by name as
// well.
inline constexpr char REQ_BATTLE_DIAGNOSTIC_REPORT[] = "req_battle_diagnostic_report";

// Progression: medal path, daily missions, daily login rewards, monthly loyalty and leaderboards
inline constexpr char REQ_MONTHLY_LOYALTY[] = "req_monthly_loyalty";
inline constexpr char REQ_USER_MEDAL_PATH[] = "req_user_medal_path";
inline constexpr char REQ_CLAIM_MEDAL_PATH_REWARD[] = "req_claim_medal_path_reward";
inline constexpr char REQ_USER_LEADERBOARD[] = "req_user_leaderboard";
// Not the only leaderboard requests: challenges and the territory map have theirs in their own
// groups, under their own prefixes.
inline constexpr char REQ_TOP_PLAYERS_LEADERBOARD[] = "req_top_players_leaderboard";
inline constexpr char REQ_DAILY_MISSIONS_REWARD[] = "req_daily_missions_reward";
inline constexpr char REQ_RETENTION_REWARDS[] = "req_retention_rewards";

// Shop, packs paid in coins and gems, piggy bank and referral
inline constexpr char REQ_USER_SHOP[] = "req_user_shop";
inline constexpr char REQ_MVP_PIGGY_BANK_STATE[] = "req_mvp_piggy_bank_state";
// One name serves every referral action: the request's action field tells setting a referrer from
// claiming a reward, by the texts of ReferralAction. Referrals.h declares the same name and text
// directly in brannoc, and the two must stay equal.
inline constexpr char REQ_SHOP_REFERRAL[] = "req_shop_referral";
inline constexpr char REQ_PURCHASE[] = "req_purchase";

// Friends, friendly-battle and party invitations, and name reports
inline constexpr char REQ_BUDDY_BATTLE_INVITE[] = "req_buddy_battle_invite";
inline constexpr char REQ_FRIEND_LIST[] = "req_friend_list";
inline constexpr char REQ_FRIEND_REMOVE[] = "req_friend_remove";
// Also the beginning of req_friend_block_list, which asks for something else; compare whole names.
inline constexpr char REQ_FRIEND_BLOCK[] = "req_friend_block";
inline constexpr char REQ_FRIEND_UNBLOCK[] = "req_friend_unblock";
inline constexpr char REQ_FRIEND_BLOCK_LIST[] = "req_friend_block_list";
// From here to the list below, the second "request" is the friend request acted upon, not the
// message that carries it. Removing and blocking, above, act on a player instead.
inline constexpr char REQ_FRIEND_REQUEST_SEND[] = "req_friend_request_send";
inline constexpr char REQ_FRIEND_REQUEST_ACCEPT[] = "req_friend_request_accept";
inline constexpr char REQ_FRIEND_REQUEST_DECLINE[] = "req_friend_request_decline";
inline constexpr char REQ_FRIEND_REQUEST_CANCEL[] = "req_friend_request_cancel";
inline constexpr char REQ_FRIEND_REQUEST_LIST[] = "req_friend_request_list";
inline constexpr char REQ_REPORT_USERNAME[] = "req_report_username";

// Inbox and admin inbox campaigns
inline constexpr char REQ_INBOX_SYNC[] = "req_inbox_sync";
inline constexpr char REQ_INBOX_MARK_READ[] = "req_inbox_mark_read";
inline constexpr char REQ_INBOX_CLAIM[] = "req_inbox_claim";
// Begins with req_admin_, so a test for the prefix req_inbox_ doesn't cover it, though it belongs
// to the same group.
inline constexpr char REQ_ADMIN_INBOX_CAMPAIGN[] = "req_admin_inbox_campaign";

// Clans
inline constexpr char REQ_CLAN_STATE[] = "req_clan_state";
inline constexpr char REQ_CLAN_RECOMMENDED[] = "req_clan_recommended";
inline constexpr char REQ_CLAN_SEARCH[] = "req_clan_search";
inline constexpr char REQ_CLAN_PROFILE[] = "req_clan_profile";
inline constexpr char REQ_CLAN_CREATE[] = "req_clan_create";
// The two join request names below begin with this text, so dispatch by prefix would send a
// resolve or a cancel to the join.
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

// Clan chat
inline constexpr char REQ_CLAN_CHAT_HISTORY[] = "req_clan_chat_history";
// Chat and donations share the prefix req_clan_ with the clan requests above. A rule that goes by
// that prefix therefore covers all three groups, but not the territory map, whose names begin with
// req_kesh_map_.
inline constexpr char REQ_CLAN_CHAT_SEND[] = "req_clan_chat_send";
inline constexpr char REQ_CLAN_CHAT_REPORT[] = "req_clan_chat_report";
inline constexpr char REQ_CLAN_CHAT_MARK_READ[] = "req_clan_chat_mark_read";

// Clan donations
inline constexpr char REQ_CLAN_DONATION_REQUEST[] = "req_clan_donation_request_create";
// Like nearly every text here, this one is its constant's name in lower case. The constant just
// above is the exception, as its text ends in _create, so a text can't be derived from its
// constant's name.
inline constexpr char REQ_CLAN_DONATION_DONATE[] = "req_clan_donation_donate";
inline constexpr char REQ_CLAN_DONATION_STATE[] = "req_clan_donation_state";
inline constexpr char REQ_CLAN_DONATION_NOTIFICATIONS[] = "req_clan_donation_notifications";
inline constexpr char REQ_CLAN_DONATION_NOTIFICATION_ACK[] = "req_clan_donation_notification_ack";

// Clan territory map
inline constexpr char REQ_KESH_MAP_STATE[] = "req_kesh_map_state";
// Three requests set a target in some way: this one the mode, the next two a manual and a priority
// target. They differ only in their endings, so take care to pick the right constant.
inline constexpr char REQ_KESH_MAP_SET_TARGET_MODE[] = "req_kesh_map_set_target_mode";
inline constexpr char REQ_KESH_MAP_SET_MANUAL_TARGET[] = "req_kesh_map_set_manual_target";
inline constexpr char REQ_KESH_MAP_SET_PRIORITY_TARGET[] = "req_kesh_map_set_priority_target";
inline constexpr char REQ_KESH_MAP_GET_DECKS[] = "req_kesh_map_get_decks";
inline constexpr char REQ_KESH_MAP_SAVE_DECK[] = "req_kesh_map_save_deck";
inline constexpr char REQ_KESH_MAP_CLAIM_REWARD[] = "req_kesh_map_claim_reward";
inline constexpr char REQ_KESH_MAP_BATTALION_CONTRIBUTIONS[] = "req_kesh_map_battalion_contributions";
inline constexpr char REQ_KESH_MAP_LEADERBOARDS[] = "req_kesh_map_leaderboards";

// Challenges
inline constexpr char CHALLENGE_REQUEST_PREFIX[] = "req_challenge_";
// This and the other challenge requests down to the heartbeat begin with the prefix above, and a
// new one must too if code that goes by the prefix is to find it. The prefix has 14 characters,
// but sizeof gives 15 because it counts the closing null, so a comparison of beginnings must leave
// that one out.
inline constexpr char REQ_CHALLENGE_SUMMARY[] = "req_challenge_summary";
inline constexpr char REQ_CHALLENGE_STATE[] = "req_challenge_state";
inline constexpr char REQ_CHALLENGE_ENTER[] = "req_challenge_enter";
inline constexpr char REQ_CHALLENGE_REWARDS[] = "req_challenge_rewards";
inline constexpr char REQ_CHALLENGE_CLAIM[] = "req_challenge_claim";
inline constexpr char REQ_CHALLENGE_LEADERBOARD[] = "req_challenge_leaderboard";
// The queue's three requests have a further prefix in common, req_challenge_queue_, within that of
// the challenges.
inline constexpr char REQ_CHALLENGE_QUEUE_JOIN[] = "req_challenge_queue_join";
inline constexpr char REQ_CHALLENGE_QUEUE_CANCEL[] = "req_challenge_queue_cancel";
inline constexpr char REQ_CHALLENGE_QUEUE_HEARTBEAT[] = "req_challenge_queue_heartbeat";

// Battle pass
inline constexpr char REQ_BATTLE_PASS[] = "req_battle_pass";

// Support desk
inline constexpr char REQ_SUPPORT[] = "req_support";

// Telemetry, recorded events and the store-review state
inline constexpr char REQ_REVIEW_STATE[] = "req_review_state";
inline constexpr char REQ_RECORD_EVENT[] = "req_record_event";
// A request added to any group needs a text that no other constant has, since the text is all that
// tells two requests apart by name.
inline constexpr char REQ_TELEMETRY_BATCH[] = "req_telemetry_batch";

}  // namespace Literature
}  // namespace brannoc

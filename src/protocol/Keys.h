/*
 * Declares the strings under which fields travel in typed objects, as compile-time arrays with no
 * logic behind them. A writer and a reader meet only through the string: a misspelt constant stops
 * the build, but a changed string makes a loose reader take the field for absent without any
 * error. Most strings are the constant's name in lower case, though a number of them are not, so
 * look at the value before assuming it. No two constants here share a string. Being inline, each
 * array is one object for the whole program, however many sources include it.
 */
#pragma once

// The keys of the typed objects that requests and responses carry.
namespace brannoc {
// Being inline, this namespace lets code in brannoc use the keys without a qualifier. Declaring
// one of these names again directly in brannoc would compile by itself, but then each unqualified
// use of it would be ambiguous.
inline namespace Literature {

// Fields shared by many messages
inline constexpr char KEY_SUCCESS[] = "key_success";
inline constexpr char KEY_MESSAGE[] = "key_message";
// A party failure puts its reason here as well as under KEY_REASON_CODE, and readPartyFailure
// reads only the second. An object with this field alone would therefore yield a failure without a
// reason.
inline constexpr char KEY_MESSAGE_ID[] = "key_message_id";
// Separate from KEY_REASON_CODE, and the two are not interchangeable. A party standing writes and
// reads its reason here, while an invitation answer writes both fields and is read from the code.
inline constexpr char KEY_REASON[] = "key_reason";
inline constexpr char KEY_REQUEST[] = "key_request";
// The unqualified index. Decks, territory-map decks and replay chunks have index keys of their
// own, so an object can hold one of those beside this one.
inline constexpr char KEY_INDEX[] = "key_index";
inline constexpr char KEY_LANGUAGE[] = "key_language";
inline constexpr char KEY_TIMESTAMP[] = "key_timestamp";
// The unit is part of the string. Sending another unit under the same key would go unnoticed by a
// reader: 90 meant as seconds would be taken for 90 minutes.
inline constexpr char KEY_DURATION_MINUTES[] = "key_duration_minutes";
// Not to be confused with KEY_TITLE_ID, whose string is spelled in another style.
inline constexpr char KEY_TITLE[] = "key_title";
inline constexpr char KEY_BODY[] = "key_body";
// The general status. Reports, enforcement, clan invitations and clan donations each have a longer
// key, and a reader of one of those will not find a value stored here.
inline constexpr char KEY_STATUS[] = "key_status";
inline constexpr char KEY_EXPIRES_AT[] = "key_expires_at";
inline constexpr char KEY_VERSION[] = "key_version";
inline constexpr char KEY_PURPOSE[] = "key_purpose";
// In a party standing this holds one of the PartyAction wire names, pending or queued. Another
// text reads as no action rather than as an error.
inline constexpr char KEY_ACTION[] = "key_action";
// User id and player tag of a target are two fields, and KEY_TARGET with KEY_TARGET_TYPE are two
// more. Match the exact key that the message uses.
inline constexpr char KEY_TARGET_USER_ID[] = "key_target_user_id";
inline constexpr char KEY_TARGET_PLAYER_TAG[] = "key_target_player_tag";
// Holds text despite its name: party failures and invitation answers put a locale key here. Both
// of their readers take the reason from this field, which makes it the one that must be filled.
inline constexpr char KEY_REASON_CODE[] = "key_reason_code";
inline constexpr char KEY_COOLDOWN_REMAINING[] = "key_cooldown_remaining";

// Account, device and identity
inline constexpr char KEY_DB_USER_ID[] = "key_db_user_id";
// The plain tag. The target, the sender, the referrer and the owner of a donation have prefixed
// keys, so tags of several people can travel in one object without overwriting each other.
inline constexpr char KEY_PLAYER_TAG[] = "key_player_tag";
// In battle offers and party standings this carries the inviter's name, not the receiver's.
// KEY_INVITER_NAME is a different field that those readers do not consult.
inline constexpr char KEY_DB_USERNAME[] = "key_db_username";
inline constexpr char KEY_IS_ADMIN[] = "key_is_admin";
inline constexpr char KEY_IS_TEST_USER[] = "key_is_test_user";
/// The player has finished or skipped the tutorial.
inline constexpr char KEY_TUTORIAL_FINISHED[] = "key_tutorial_finished";
inline constexpr char KEY_PASSWORD[] = "key_password";
// A key apart from KEY_PASSWORD, so that one object can hold both values at once.
inline constexpr char KEY_PASSWORD_NEW[] = "key_password_new";
inline constexpr char KEY_EMAIL[] = "key_email";
inline constexpr char KEY_STORE_NAME[] = "key_store_name";
inline constexpr char KEY_APP_PLATFORM[] = "key_app_platform";
inline constexpr char KEY_APP_VERSIONS[] = "key_app_versions";
inline constexpr char KEY_DEVICE_ID[] = "key_device_id";
inline constexpr char KEY_DEVICE_STR[] = "key_device_str";
inline constexpr char KEY_VERIFICATION_CODE[] = "key_verification_code";
inline constexpr char KEY_SUPPORT_LINK[] = "key_support_link";

// Login answer, login alert and live-ops splash
inline constexpr char KEY_TANK_SCHEMES_DATA[] = "key_tank_schemes_data";
// Each configuration table has its own key instead of sharing one with a type beside it. The
// shop's table follows the same pattern but is declared with the shop keys.
inline constexpr char KEY_WEAPON_CONFIG_DATA[] = "key_weapon_config_data";
inline constexpr char KEY_UPGRADES_CONFIG_DATA[] = "key_upgrades_config_data";
inline constexpr char KEY_PROGRESS_CONFIG_DATA[] = "key_progress_config_data";
inline constexpr char KEY_BOT_CONFIG_DATA[] = "key_bot_config_data";
inline constexpr char KEY_LOGIN_ALERT[] = "key_login_alert";
inline constexpr char KEY_LIVE_OPS_SPLASH[] = "key_live_ops_splash";
inline constexpr char KEY_SPLASH_ENABLED[] = "key_splash_enabled";
inline constexpr char KEY_SPLASH_REVISION[] = "key_splash_revision";
inline constexpr char KEY_SPLASH_CONTENT_LENGTH[] = "key_splash_content_length";
// The string names the digest algorithm. A digest made with another one would need a new key,
// since a reader comparing it with an MD5 value could only see a mismatch.
inline constexpr char KEY_SPLASH_CHECKSUM_MD5[] = "key_splash_checksum_md5";
inline constexpr char KEY_ALERT_ID[] = "key_alert_id";
inline constexpr char KEY_BUTTONS[] = "key_buttons";
inline constexpr char KEY_LABEL[] = "key_label";
// One of several link fields: KEY_LINK_URL and KEY_SUPPORT_LINK have different strings and do not
// stand in for this one.
inline constexpr char KEY_URL[] = "key_url";
inline constexpr char KEY_GEM_PER_SECOND[] = "key_gem_per_second";

// Name reports and forced renames
inline constexpr char KEY_REPORTED_USERNAME[] = "key_reported_username";
inline constexpr char KEY_REPORT_ID[] = "key_report_id";
inline constexpr char KEY_REPORT_STATUS[] = "key_report_status";
// The clan counterpart is KEY_CLAN_REQUIRES_RENAME; a reader of one does not see the other.
inline constexpr char KEY_REQUIRES_RENAME[] = "key_requires_rename";
inline constexpr char KEY_USERNAME_REPORT_BLOCKED_UNTIL[] = "key_username_report_blocked_until";
inline constexpr char KEY_ENFORCEMENT_ID[] = "key_enforcement_id";
// Kept apart from KEY_REASON_CODE, so an answer can give the reason for a rename and a reason of
// its own together.
inline constexpr char KEY_RENAME_REASON_CODE[] = "key_rename_reason_code";
inline constexpr char KEY_RENAME_REQUIRED_AT[] = "key_rename_required_at";
inline constexpr char KEY_ENFORCEMENT_STATUS[] = "key_enforcement_status";

// Player stats, balances, daily missions, name-change quota and surrender block
inline constexpr char KEY_REVIEW_STATE[] = "key_review_state";
// Three battle keys lie close together: this one, KEY_BATTLES_WON among the profile keys and the
// bare KEY_BATTLES among the replay keys.
inline constexpr char KEY_TOTAL_BATTLES[] = "key_total_battles";
inline constexpr char KEY_MISSION_DAY_KEY[] = "key_mission_day_key";
inline constexpr char KEY_MISSIONS_REWARD_CLAIMED_TODAY[] = "key_missions_reward_claimed_today";
inline constexpr char KEY_MISSIONS_RESET_AT[] = "key_missions_reset_at";
inline constexpr char KEY_DAILY_MISSION_REWARD_TIER[] = "key_daily_mission_reward_tier";
// Singular, as are KEY_COIN and KEY_MEDAL, while KEY_GRANTED_GEMS and KEY_NAME_CHANGE_CHARGED_GEMS
// are plural. Copying the ending from one to another gives a string that matches nothing declared
// here.
inline constexpr char KEY_GEM[] = "key_gem";
inline constexpr char KEY_NAME_CHANGES_USED[] = "key_name_changes_used";
// The prefix changes number within this group: the used count says name_changes, while the limit,
// the remainder, the cost and the charge say name_change.
inline constexpr char KEY_NAME_CHANGE_FREE_LIMIT[] = "key_name_change_free_limit";
inline constexpr char KEY_NAME_CHANGE_FREE_REMAINING[] = "key_name_change_free_remaining";
inline constexpr char KEY_NAME_CHANGE_GEM_COST[] = "key_name_change_gem_cost";
inline constexpr char KEY_NAME_CHANGE_CHARGED_GEMS[] = "key_name_change_charged_gems";
inline constexpr char KEY_COIN[] = "key_coin";
// The unqualified amount. KEY_CLAN_XP and the two donation reward keys for xp are separate fields.
inline constexpr char KEY_XP[] = "key_xp";
inline constexpr char KEY_INTERSTITIAL_ADS_DISABLED[] = "key_interstitial_ads_disabled";
inline constexpr char KEY_MEDAL[] = "key_medal";
// One letter away from the start of the medal path keys: key_medal_ath against
// key_medal_path_state. A slip between them still looks plausible in a dump of the fields.
inline constexpr char KEY_MEDAL_ATH[] = "key_medal_ath";
inline constexpr char KEY_SOLO_BOT_ONLY_MATCHMAKING[] = "key_solo_bot_only_matchmaking";
inline constexpr char KEY_ARENA[] = "key_arena";
// KEY_USERNAME_REPORT_BLOCKED_UNTIL is the similar key for reports, and the two blocks are carried
// independently.
inline constexpr char KEY_BATTLE_BLOCKED_UNTIL[] = "key_battle_blocked_until";
inline constexpr char KEY_CONSECUTIVE_SURRENDERS[] = "key_consecutive_surrenders";
inline constexpr char KEY_SURRENDER_LIMIT[] = "key_surrender_limit";
// Another key with its unit in the string. Neither KEY_SURRENDER_LIMIT nor
// KEY_CONSECUTIVE_SURRENDERS names a unit, so only this one must be converted when it is set from
// seconds: 300 becomes 5.
inline constexpr char KEY_SURRENDER_BLOCK_MINUTES[] = "key_surrender_block_minutes";
inline constexpr char KEY_SURRENDER_PENALTY_APPLIED[] = "key_surrender_penalty_applied";

// Cards, wild cards, skins, decks, tank and emotes
inline constexpr char KEY_DECK[] = "key_deck";
inline constexpr char KEY_TANK[] = "key_tank";
// The strings here use both cartridge and card, as in KEY_CARDS and
// KEY_CLAN_DONATION_CARD_COST_AMOUNT. Neither word can be swapped for the other without changing
// the field on the wire.
inline constexpr char KEY_CARTRIDGE_ID[] = "key_cartridge_id";
inline constexpr char KEY_RARITY[] = "key_rarity";
inline constexpr char KEY_USER_CARTRIDGES[] = "key_user_cartridges";
// This string is also the beginning of the revision, conversion and unlock-level keys below. A
// plain text search for it finds those as well.
inline constexpr char KEY_WILD_CARTRIDGES[] = "key_wild_cartridges";
inline constexpr char KEY_WILD_CARTRIDGES_REVISION[] = "key_wild_cartridges_revision";
inline constexpr char KEY_WILD_CARTRIDGES_CONVERSION_ENABLED[] = "key_wild_cartridges_conversion_enabled";
inline constexpr char KEY_WILD_CARTRIDGES_UNLOCK_LEVEL[] = "key_wild_cartridges_unlock_level";
// The bare level. Account, clan, required and wild-card unlock levels each have their own key, so
// check which of them a message really carries.
inline constexpr char KEY_LEVEL[] = "key_level";
inline constexpr char KEY_CARDS[] = "key_cards";
inline constexpr char KEY_USER_DECKS[] = "key_user_decks";
// Not the index for territory-map decks, which goes under KEY_KESH_MAP_DECK_INDEX.
inline constexpr char KEY_DECK_INDEX[] = "key_deck_index";
inline constexpr char KEY_EMOTE_ID[] = "key_emote_id";
inline constexpr char KEY_OWNED_EMOTES[] = "key_owned_emotes";
inline constexpr char KEY_OWNED_SKINS[] = "key_owned_skins";
inline constexpr char KEY_SELECTED_SKIN[] = "key_selected_skin";
inline constexpr char KEY_PLAYER_INVENTORY[] = "key_player_inventory";

// Chests
inline constexpr char KEY_USER_CHESTS[] = "key_user_chests";
inline constexpr char KEY_CHEST_SLOT[] = "key_chest_slot";
// A chest given as a reward is identified under KEY_REWARD_CHEST_ID instead.
inline constexpr char KEY_CHEST_ID[] = "key_chest_id";
inline constexpr char KEY_CHEST_STATE[] = "key_chest_state";
inline constexpr char KEY_CHEST_REWARD[] = "key_chest_reward";
inline constexpr char KEY_CHEST_CONVERSIONS[] = "key_chest_conversions";
// The catalog, its chances, amounts, tolerances and details are five separate fields. The shared
// beginning is only a naming habit; nothing here ties them together or makes one require another.
inline constexpr char KEY_CHEST_CATALOG[] = "key_chest_catalog";
inline constexpr char KEY_CHEST_CATALOG_CHANCES[] = "key_chest_catalog_chances";
inline constexpr char KEY_CHEST_CATALOG_AMOUNTS[] = "key_chest_catalog_amounts";
inline constexpr char KEY_CHEST_CATALOG_TOLERANCES[] = "key_chest_catalog_tolerances";
inline constexpr char KEY_CHEST_CATALOG_DETAILS[] = "key_chest_catalog_details";
// Neither the name nor the string gives a unit, unlike the keys that end in minutes, hours,
// seconds or ms.
inline constexpr char KEY_REM_TIME[] = "key_rem_time";

// Matchmaking, parties and invitations
inline constexpr char KEY_USER_COUNT[] = "key_user_count";
// The string leaves out the word battle. The game mode keys below, the teams data and the terrain
// data drop it as well, so deriving any of these from the constant's name gives a wrong key.
inline constexpr char KEY_BATTLE_INCLUDE_BOTS[] = "key_include_bots";
// Shared by the friendly battle request, the battle offer and the party standing. The request
// omits it when the host names no mode, while the other two write it even when it is empty.
inline constexpr char KEY_BATTLE_GAME_MODE[] = "key_game_mode";
inline constexpr char KEY_UPCOMING_BATTLE_GAME_MODE[] = "key_upcoming_game_mode";
inline constexpr char KEY_TUTORIAL_BATTLE_NAME[] = "key_tutorial_battle_name";
// A friendly battle request uses this list only for two or more names; a single name goes under
// KEY_BUDDY_NAME. The offer and the arranged answer write the list whatever its length.
inline constexpr char KEY_BUDDY_NAMES[] = "key_buddy_names";
// Seconds, in the invitation records. A request leaves it out unless it is above 0, an offer and a
// standing leave it out when no value is known, and the arranged answer writes it regardless.
inline constexpr char KEY_INVITE_TIMEOUT[] = "key_invite_timeout";
// An offer carries this token and the party token together, so they must remain two keys. A party
// standing omits this one when it is empty, but writes the party token even then.
inline constexpr char KEY_INVITE_TOKEN[] = "key_invite_token";
inline constexpr char KEY_PARTY_TOKEN[] = "key_party_token";
// The arranged answer names the battle's room here.
inline constexpr char KEY_ROOM_NAME[] = "key_room_name";
// Absent for a friendly battle, because battleOfferFields writes it only for another type. A
// reader must therefore take absence as that type and not as a broken offer.
inline constexpr char KEY_INVITE_TYPE[] = "key_invite_type";
// Ties answers to one search. Invitation answers and party standings omit it when it is empty,
// whereas a party failure writes it in either case.
inline constexpr char KEY_MATCHMAKING_ATTEMPT_ID[] = "key_matchmaking_attempt_id";
inline constexpr char KEY_MATCHMAKING_CONFLICT[] = "key_matchmaking_conflict";
// A standing tells false from absent here: false says that the search is not locked, absence that
// nothing was said about it. Replacing a missing value with false would lose that.
inline constexpr char KEY_MATCHMAKING_LOCKED[] = "key_matchmaking_locked";
inline constexpr char KEY_MATCHMAKING_PROTOCOL[] = "key_matchmaking_protocol";
inline constexpr char KEY_MATCHMAKING_STATE[] = "key_matchmaking_state";

// Battle set-up, units, turrets and mines
inline constexpr char KEY_SKIP_NEXT_TURRET_AUTO_ADD[] = "key_skip_next_turret_auto_add";
inline constexpr char KEY_BATTLE_ID[] = "key_battle_id";
inline constexpr char KEY_BATTLE_READY_TIMEOUT[] = "key_battle_ready_timeout";
// A field apart from KEY_BATTLE_READY_TIMEOUT, so the full allowance and what is left of it can be
// sent together.
inline constexpr char KEY_BATTLE_READY_REMAINING[] = "key_battle_ready_remaining";
inline constexpr char KEY_BATTLE_TEAMS_DATA[] = "key_teams_data";
inline constexpr char KEY_BATTLE_TERRAIN_DATA[] = "key_terrain_data";
inline constexpr char KEY_SHIELD_COLLISION_VERSION[] = "key_shield_collision_version";
inline constexpr char KEY_PLAYER_TANK_PARTS[] = "key_player_tank_parts";
// The string is in camel case and has no key_ prefix, unlike its neighbours. Bringing it into line
// with them would change the field's name on the wire.
inline constexpr char KEY_HEALTH_MULTIPLIER[] = "healthMultiplier";
// Plural. KEY_PLAYER_ID in the next group and KEY_MOVEMENT_PLAYER_IDS among the movement keys are
// different fields.
inline constexpr char KEY_PLAYER_IDS[] = "key_player_ids";
inline constexpr char KEY_BATTLE_LEVEL_MIN[] = "key_battle_level_min";
inline constexpr char KEY_BATTLE_LEVEL_MAX[] = "key_battle_level_max";
inline constexpr char KEY_OBJECT_ID[] = "key_object_id";
inline constexpr char KEY_BOT_BEHAVIORS[] = "key_bot_behaviors";
inline constexpr char KEY_HAND_SIZE[] = "key_hand_size";
inline constexpr char KEY_TEAM_ID[] = "key_team_id";
// KEY_HP and the plural KEY_PLAYER_HEALTHS and KEY_TURRET_HEALTHS are separate fields, so a value
// written here is not found under any of them.
inline constexpr char KEY_HEALTH[] = "key_health";
inline constexpr char KEY_WEAPON_ID[] = "key_weapon_id";
inline constexpr char KEY_X[] = "key_x";
inline constexpr char KEY_Y[] = "key_y";
inline constexpr char KEY_GRAPHIC_NAME[] = "key_graphic_name";
inline constexpr char KEY_RADIUS[] = "key_radius";
inline constexpr char KEY_TURRET_DATA[] = "key_turret_data";
inline constexpr char KEY_MINE_DATA[] = "key_mine_data";
inline constexpr char KEY_MINE_PROPERTIES[] = "key_mine_properties";
inline constexpr char KEY_BATTLE_FRIENDLY_FIRE[] = "key_battle_friendly_fire";

// Battle state, shot plan, results and hero actions
inline constexpr char KEY_BATTLE_STATE_NAME[] = "key_battle_state_name";
inline constexpr char KEY_BATTLE_STATE_TIME[] = "key_battle_state_time";
inline constexpr char KEY_BATTLE_SNAPSHOT[] = "key_battle_snapshot";
inline constexpr char KEY_BATTLE_ACTIONS[] = "key_battle_actions";
inline constexpr char KEY_BATTLE_SHOT_PLAN[] = "key_battle_shot_plan";
inline constexpr char KEY_SHOOTER_TYPE[] = "key_shooter_type";
inline constexpr char KEY_BATTLE_WINNER[] = "key_battle_winner";
// The remainder for the match, distinct from KEY_BATTLE_READY_REMAINING, which belongs to getting
// ready.
inline constexpr char KEY_BATTLE_MATCH_REMAINING[] = "key_battle_match_remaining";
inline constexpr char KEY_VANISHED_TANK_IDS[] = "key_vanished_tank_ids";
inline constexpr char KEY_PLAYER_AIM_ANGLES[] = "key_player_aim_angles";
inline constexpr char KEY_PLAYER_AIM_POWERS[] = "key_player_aim_powers";
// Locations here, but KEY_POSITION and KEY_MOVEMENT_POSITIONS among the movement keys. The choice
// of word is part of each key.
inline constexpr char KEY_PLAYER_LOCATIONS[] = "key_player_locations";
inline constexpr char KEY_PLAYER_HEALTHS[] = "key_player_healths";
inline constexpr char KEY_TURRET_HEALTHS[] = "key_turret_healths";
inline constexpr char KEY_PLAYER_WEAPON_IDS[] = "key_player_weapon_ids";
// The string ends in rnd, not in randoms as the constant does.
inline constexpr char KEY_BATTLE_RANDOMS[] = "key_battle_rnd";
inline constexpr char KEY_SCORE[] = "key_score";
inline constexpr char KEY_HP[] = "key_hp";
inline constexpr char KEY_ADDED_STATS[] = "key_added_stats";
inline constexpr char KEY_PLAYER_ID[] = "key_player_id";
inline constexpr char KEY_CURRENT_ENERGIES[] = "key_current_energies";
// Plural, and one letter longer than KEY_CURRENT_FUEL in the movement group. Mixing them up
// compiles without complaint, and the reader then finds the field absent.
inline constexpr char KEY_CURRENT_FUELS[] = "key_current_fuels";
inline constexpr char KEY_MAX_FUEL[] = "key_max_fuel";
inline constexpr char KEY_BATTLE_CHEST_RESULT[] = "key_battle_chest_result";
inline constexpr char KEY_BOOL_VALUE[] = "key_bool_value";
inline constexpr char KEY_HERO_SCORE_ACTIONS[] = "key_hero_score_actions";
inline constexpr char KEY_HERO_FROZEN_TANK_IDS[] = "key_hero_frozen_tank_ids";
inline constexpr char KEY_HERO_ICE_DAMAGE_ACTIONS[] = "key_hero_ice_damage_actions";
inline constexpr char KEY_HERO_AIM_SCRAMBLES[] = "key_hero_aim_scrambles";
// Aim angles and powers appear under three families: these two, the plural player keys above and
// the control keys in the next group. Each is looked up by its own string.
inline constexpr char KEY_AIM_ANGLE[] = "key_aim_angle";
inline constexpr char KEY_AIM_POWER[] = "key_aim_power";
inline constexpr char KEY_DEBUG_AIM[] = "key_debug_aim";

// Battle controls, movement samples and fuel
inline constexpr char KEY_TURN_NO[] = "turn_no";
inline constexpr char KEY_CONTROL_ANGLE[] = "key_control_angle";
inline constexpr char KEY_CONTROL_POWER[] = "key_control_power";
inline constexpr char KEY_CONTROL_ROTATION[] = "key_control_rotation";
inline constexpr char KEY_CONTROL_AIM_TIMING[] = "key_control_aim_timing";
inline constexpr char KEY_BOT_AIM_ROTATIONS[] = "key_bot_aim_rotations";
inline constexpr char KEY_POSITION[] = "key_position";
inline constexpr char KEY_MOVEMENT_EPOCH[] = "key_movement_epoch";
inline constexpr char KEY_MOVEMENT_GENERATION[] = "key_movement_generation";
// Milliseconds, according to the string, while KEY_FUEL_DRAIN_PER_SECOND is a rate per second.
// Combining the two needs a factor of 1000: 500 ms at 4 a second is 2.
inline constexpr char KEY_MOVEMENT_DRIVING_MS[] = "key_movement_driving_ms";
inline constexpr char KEY_FUEL_REMAINDER[] = "key_fuel_remainder";
inline constexpr char KEY_FUEL_DRAIN_PER_SECOND[] = "key_fuel_drain_per_second";
inline constexpr char KEY_FUEL_REVISION[] = "key_fuel_revision";
inline constexpr char KEY_AIMING_MOVE_AMOUNT[] = "key_aiming_move_amount";
inline constexpr char KEY_AIMING_MOVE_REMAINING[] = "key_aiming_move_remaining";
inline constexpr char KEY_FUEL_BASELINES[] = "key_fuel_baselines";
inline constexpr char KEY_MOVEMENT_SEQUENCE[] = "key_movement_sequence";
// Separate from KEY_MOVEMENT_SEQUENCE, so one object can carry a sequence and the accepted one
// side by side.
inline constexpr char KEY_MOVEMENT_ACCEPTED_SEQUENCE[] = "key_movement_accepted_sequence";
inline constexpr char KEY_MOVEMENT_NEXT_DIRECTION[] = "key_movement_next_direction";
inline constexpr char KEY_MOVEMENT_FINAL[] = "key_movement_final";
inline constexpr char KEY_MOVEMENT_CORRECTED[] = "key_movement_corrected";
// The reason and the KEY_MOVEMENT_CORRECTED flag are two fields; the declarations do not make
// either imply the other.
inline constexpr char KEY_MOVEMENT_CORRECTION_REASON[] = "key_movement_correction_reason";
inline constexpr char KEY_CURRENT_FUEL[] = "key_current_fuel";
inline constexpr char KEY_MOVEMENT_PLAYER_IDS[] = "key_movement_player_ids";
// The plural of KEY_MOVEMENT_SEQUENCE and a different field. KEY_CONTROL_REVISION and
// KEY_CONTROL_REVISIONS below form the same kind of pair.
inline constexpr char KEY_MOVEMENT_SEQUENCES[] = "key_movement_sequences";
inline constexpr char KEY_MOVEMENT_POSITIONS[] = "key_movement_positions";
inline constexpr char KEY_CONTROL_WEAPON[] = "key_control_weapon";
inline constexpr char KEY_CONTROL_FIRE[] = "key_control_fire";
inline constexpr char KEY_CONTROL_REVISION[] = "key_control_revision";
inline constexpr char KEY_CONTROL_REVISIONS[] = "key_control_revisions";

// Tutorial battles
inline constexpr char KEY_TUTORIAL_CONFIG_VERSION[] = "key_tutorial_config_version";
inline constexpr char KEY_TUTORIAL_STEP_ID[] = "key_tutorial_step_id";
inline constexpr char KEY_TUTORIAL_ACTIVATION_ID[] = "key_tutorial_activation_id";
// Request ids exist in three forms: this one, KEY_CLIENT_REQUEST_ID in the shop group and
// KEY_TELEMETRY_REQUEST_ID in the session group.
inline constexpr char KEY_TUTORIAL_REQUEST_ID[] = "key_tutorial_request_id";
inline constexpr char KEY_TUTORIAL_INTERACTION[] = "key_tutorial_interaction";
inline constexpr char KEY_TUTORIAL_ALLOWED_WEAPON[] = "key_tutorial_allowed_weapon";

// Replays and battle diagnostics
inline constexpr char KEY_DIAGNOSTIC_REPORT_ID[] = "key_diagnostic_report_id";
inline constexpr char KEY_DIAGNOSTIC_DATA[] = "key_diagnostic_data";
inline constexpr char KEY_DIAGNOSTIC_CATEGORY[] = "key_diagnostic_category";
inline constexpr char KEY_DIAGNOSTIC_DESCRIPTION[] = "key_diagnostic_description";
inline constexpr char KEY_CLIENT_BUILD[] = "key_client_build";
inline constexpr char KEY_LIMIT[] = "key_limit";
inline constexpr char KEY_REPLAY_FRAMES[] = "key_replay_frames";
inline constexpr char KEY_REPLAY_ERRORS[] = "key_replay_errors";
inline constexpr char KEY_BATTLES[] = "key_battles";
inline constexpr char KEY_REPLAY_DOWNLOAD_ID[] = "key_replay_download_id";
inline constexpr char KEY_REPLAY_CHUNK_INDEX[] = "key_replay_chunk_index";
// Count and size are different measures: three chunks say nothing about how long each one is. The
// index has a third key, so a chunk can be placed among the others.
inline constexpr char KEY_REPLAY_CHUNK_COUNT[] = "key_replay_chunk_count";
inline constexpr char KEY_REPLAY_CHUNK_SIZE[] = "key_replay_chunk_size";
inline constexpr char KEY_REPLAY_CHUNK_DATA[] = "key_replay_chunk_data";
inline constexpr char KEY_REPLAY_FORMAT_VERSION[] = "key_replay_format_version";
inline constexpr char KEY_REPLAY_COMPRESSION[] = "key_replay_compression";
inline constexpr char KEY_REPLAY_COMPRESSED_BYTES[] = "key_replay_compressed_bytes";
// Sizes before and after compression have separate keys, which lets a receiver check both stages.
// Swapping them would still give two believable numbers.
inline constexpr char KEY_REPLAY_UNCOMPRESSED_BYTES[] = "key_replay_uncompressed_bytes";
// MD5 again, but under a replay key of its own; the splash checksum is a different field.
inline constexpr char KEY_REPLAY_CHECKSUM_MD5[] = "key_replay_checksum_md5";
inline constexpr char KEY_REPLAY_FRAME_COUNT[] = "key_replay_frame_count";
inline constexpr char KEY_REPLAY_CAPTURED_WITH_ERRORS[] = "key_replay_captured_with_errors";
inline constexpr char KEY_BEFORE_BATTLE_ID[] = "key_before_battle_id";
// From here to the end of the group the strings have no key_ prefix. Adding it for the sake of
// uniformity would break the match with whoever writes or reads the plain names.
inline constexpr char KEY_STARTED_AT[] = "started_at";
inline constexpr char KEY_SEQ[] = "seq";
inline constexpr char KEY_STATE_NAME[] = "state_name";
// Easily taken for KEY_CHAT_PAYLOAD_JSON, whose string is this one with key_ in front. The prefix
// is all that separates the two on the wire.
inline constexpr char KEY_PAYLOAD_JSON[] = "payload_json";

// Medal path and daily login rewards
inline constexpr char KEY_MEDAL_PATH_STATE[] = "key_medal_path_state";
inline constexpr char KEY_MEDAL_PATH_REWARDS[] = "key_medal_path_rewards";
inline constexpr char KEY_PRIZE_ARRAY[] = "key_prize_array";
inline constexpr char KEY_RETENTION_REWARDS[] = "key_retention_rewards";
inline constexpr char KEY_RETENTION_CLAIMS_COUNT[] = "key_retention_claims_count";
inline constexpr char KEY_RETENTION_CAN_CLAIM[] = "key_retention_can_claim";
inline constexpr char KEY_IS_FINISHED[] = "key_is_finished";

// Leaderboards
inline constexpr char KEY_LEADERBOARD_LEAGUE[] = "key_leaderboard_league";
inline constexpr char KEY_LEADERBOARD_GROUP_ID[] = "key_leaderboard_group_id";
// Neither KEY_SCORE nor KEY_BEST_SCORE, which are fields of other groups.
inline constexpr char KEY_LEADERBOARD_SCORE[] = "key_leaderboard_score";
inline constexpr char KEY_LEADERBOARD_ENTRIES[] = "key_leaderboard_entries";

// Player profiles and achievements
inline constexpr char KEY_BATTLES_WON[] = "key_battles_won";
// Without the clan_donation prefix that the donation group uses, so a search for that prefix
// misses this key.
inline constexpr char KEY_TOTAL_DONATIONS[] = "key_total_donations";
inline constexpr char KEY_PROFILE[] = "key_profile";
inline constexpr char KEY_SHOWCASE[] = "key_showcase";
inline constexpr char KEY_ACHIEVEMENTS[] = "key_achievements";
inline constexpr char KEY_ACHIEVEMENT_ID[] = "key_achievement_id";
inline constexpr char KEY_ACHIEVEMENT_HONORS[] = "key_achievement_honors";
inline constexpr char KEY_LEAGUE_RECORDS[] = "key_league_records";
inline constexpr char KEY_MODE_RECORDS[] = "key_mode_records";
inline constexpr char KEY_KESH_MAP_RECORD[] = "key_kesh_map_record";
inline constexpr char KEY_RECORDED_SINCE[] = "key_recorded_since";
inline constexpr char KEY_BEST_RANK[] = "key_best_rank";
inline constexpr char KEY_BEST_SCORE[] = "key_best_score";
inline constexpr char KEY_CYCLES_COMPLETED[] = "key_cycles_completed";
inline constexpr char KEY_CHAMPIONSHIPS[] = "key_championships";
inline constexpr char KEY_TOP_THREE_FINISHES[] = "key_top_three_finishes";
inline constexpr char KEY_TOP_TEN_FINISHES[] = "key_top_ten_finishes";
inline constexpr char KEY_PARTIAL_HISTORY[] = "key_partial_history";
inline constexpr char KEY_WINS[] = "key_wins";
inline constexpr char KEY_LOSSES[] = "key_losses";
inline constexpr char KEY_DRAWS[] = "key_draws";
inline constexpr char KEY_CURRENT_WIN_STREAK[] = "key_current_win_streak";
inline constexpr char KEY_BEST_WIN_STREAK[] = "key_best_win_streak";
// The win and streak tiers have prefixed keys, while KEY_TIER, KEY_NEXT_THRESHOLD and KEY_MAX_TIER
// below are the bare forms. A streak has no prefixed threshold or maximum here.
inline constexpr char KEY_WIN_TIER[] = "key_win_tier";
inline constexpr char KEY_STREAK_TIER[] = "key_streak_tier";
inline constexpr char KEY_WIN_NEXT_THRESHOLD[] = "key_win_next_threshold";
inline constexpr char KEY_WIN_MAX_TIER[] = "key_win_max_tier";
inline constexpr char KEY_TIER[] = "key_tier";
inline constexpr char KEY_VALUE[] = "key_value";
inline constexpr char KEY_NEXT_THRESHOLD[] = "key_next_threshold";
inline constexpr char KEY_MAX_TIER[] = "key_max_tier";
inline constexpr char KEY_YEARS_COMPLETED[] = "key_years_completed";
inline constexpr char KEY_MEMBER_SINCE_YEAR[] = "key_member_since_year";
inline constexpr char KEY_EMOTES_OWNED[] = "key_emotes_owned";
inline constexpr char KEY_MVP_COUNT[] = "key_mvp_count";
inline constexpr char KEY_RELATIONSHIP[] = "key_relationship";
inline constexpr char KEY_PART_TYPE[] = "key_part_type";
inline constexpr char KEY_CAN_INVITE_TO_CLAN[] = "key_can_invite_to_clan";
inline constexpr char KEY_CHALLENGE_RECORD[] = "key_challenge_record";

// Shop, packs paid in coins and gems, piggy bank and referral
inline constexpr char KEY_SHOP_CONFIG_DATA[] = "key_shop_config_data";
inline constexpr char KEY_SHOP_SKU[] = "key_shop_sku";
// A token for a purchase attempt and KEY_CLIENT_REQUEST_ID are separate identifiers; one cannot be
// read in place of the other.
inline constexpr char KEY_PURCHASE_ATTEMPT_TOKEN[] = "key_purchase_attempt_token";
inline constexpr char KEY_SUPPORT_CODE[] = "key_support_code";
inline constexpr char KEY_CLIENT_REQUEST_ID[] = "key_client_request_id";
inline constexpr char KEY_PURCHASE_ACTION[] = "key_purchase_action";
// The string is titleID, in mixed case and without a prefix. Keys are matched by their spelling,
// so key_title_id would be another field.
inline constexpr char KEY_TITLE_ID[] = "titleID";
inline constexpr char KEY_CONTEXT_ID[] = "key_context_id";
inline constexpr char KEY_SHOP_PACKAGE_DATA[] = "key_shop_package_data";
inline constexpr char KEY_PURCHASE_REPLAY[] = "key_purchase_replay";
inline constexpr char KEY_PAYMENT_PROVIDER[] = "key_payment_provider";
inline constexpr char KEY_PAYMENT_PURPOSE[] = "key_payment_purpose";
inline constexpr char KEY_PRICE_TRANSITION_CAMPAIGN_ID[] = "key_price_transition_campaign_id";
inline constexpr char KEY_MVP_PIGGY_BANK[] = "key_mvp_piggy_bank";
// Referrer in this key, referral in the next. The two differ only towards the end of the word,
// which makes them easy to mistype in a string literal.
inline constexpr char KEY_REFERRER_PLAYER_TAG[] = "key_referrer_player_tag";
inline constexpr char KEY_REFERRAL_STATE[] = "key_referral_state";
inline constexpr char KEY_GRANTED_GEMS[] = "key_granted_gems";

// Friends
inline constexpr char KEY_BUDDY_NAME[] = "key_buddy_name";
inline constexpr char KEY_FRIENDS[] = "key_friends";
inline constexpr char KEY_FRIEND_REQUESTS[] = "key_friend_requests";
inline constexpr char KEY_BLOCKED_USERS[] = "key_blocked_users";
inline constexpr char KEY_ONLINE[] = "key_online";
inline constexpr char KEY_PRESENCE_REVISION[] = "key_presence_revision";
inline constexpr char KEY_IN_BATTLE[] = "key_in_battle";
// The short form. The invitation records use KEY_BATTLE_GAME_MODE for a battle's mode, so this is
// not a substitute for it.
inline constexpr char KEY_MODE[] = "key_mode";
inline constexpr char KEY_LAST_SEEN_AT[] = "key_last_seen_at";
inline constexpr char KEY_IS_BLOCKED_BY_ME[] = "key_is_blocked_by_me";

// Inbox and admin campaigns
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
// Has the key_ prefix, although KEY_CREATED_AT at the head of this group does not. The times of
// one message can therefore be spelled in two styles.
inline constexpr char KEY_RECEIVED_AT[] = "key_received_at";
inline constexpr char KEY_READ_AT[] = "key_read_at";
inline constexpr char KEY_CLAIMED_AT[] = "key_claimed_at";
inline constexpr char KEY_REWARD_COIN[] = "key_reward_coin";
inline constexpr char KEY_REWARD_GEM[] = "key_reward_gem";
// Rewards for coins, gems and a chest have separate keys, so one message can announce more than
// one kind.
inline constexpr char KEY_REWARD_CHEST_ID[] = "key_reward_chest_id";
// KEY_CHAT_MESSAGE_TYPE is the chat's own field, and KEY_MESSAGE_ID above is no companion to this
// one: a party failure stores a locale key there.
inline constexpr char KEY_MESSAGE_TYPE[] = "key_message_type";
inline constexpr char KEY_CAN_ACCEPT[] = "key_can_accept";
inline constexpr char KEY_CAN_REJECT[] = "key_can_reject";
inline constexpr char KEY_MATCH_COUNT[] = "key_match_count";

// Recorded events
inline constexpr char KEY_EVENT_SENDER[] = "key_event_sender";
inline constexpr char KEY_EVENT_PROPERTY[] = "key_event_property";
inline constexpr char KEY_EVENT_VALUE[] = "key_event_value";

// Clans, membership, join requests and invitations
inline constexpr char KEY_QUERY[] = "key_query";
inline constexpr char KEY_CLAN[] = "key_clan";
// One letter separates the list from the single KEY_CLAN, and both are valid keys. A mistake
// between them shows up as an absent field, not as an error.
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
// Hours here, but seconds in KEY_CLAN_BENEFITS_REMAINING_SECONDS. Comparing the two needs a
// conversion: a wait of 2 hours is 7200 seconds.
inline constexpr char KEY_CLAN_BENEFITS_WAIT_HOURS[] = "key_clan_benefits_wait_hours";
inline constexpr char KEY_CLAN_BENEFITS_READY_AT[] = "key_clan_benefits_ready_at";
inline constexpr char KEY_CLAN_BENEFITS_REMAINING_SECONDS[] = "key_clan_benefits_remaining_seconds";
inline constexpr char KEY_CLAN_ONLINE_COUNT[] = "key_clan_online_count";
// The ids have their own key beside KEY_CLAN_ONLINE_COUNT, so a count can be sent without the
// list.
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
// Three neighbours differ only at the end: one request, the list of them and a request's id.
inline constexpr char KEY_CLAN_JOIN_REQUESTS[] = "key_clan_join_requests";
inline constexpr char KEY_CLAN_JOIN_REQUEST_ID[] = "key_clan_join_request_id";
inline constexpr char KEY_CLAN_INVITE[] = "key_clan_invite";
inline constexpr char KEY_CLAN_INVITE_ID[] = "key_clan_invite_id";
// Clan invitations have keys of their own; the tokens and the type in the matchmaking group belong
// to battles and parties.
inline constexpr char KEY_CLAN_INVITE_STATUS[] = "key_clan_invite_status";
inline constexpr char KEY_INVITER_USER_ID[] = "key_inviter_user_id";
// Used with clans. Battle offers and party standings carry the inviter under KEY_DB_USERNAME.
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
// Holds the id of a message, as its string says, and not a time or a count. KEY_CHAT_UNREAD_COUNT
// is the separate number.
inline constexpr char KEY_CHAT_LAST_READ_MESSAGE_ID[] = "key_chat_last_read_message_id";
inline constexpr char KEY_SENDER_USER_ID[] = "key_sender_user_id";
inline constexpr char KEY_SENDER_USERNAME[] = "key_sender_username";
inline constexpr char KEY_SENDER_PLAYER_TAG[] = "key_sender_player_tag";
inline constexpr char KEY_SENDER_ROLE[] = "key_sender_role";
// The string leaves out chat, as that of KEY_CHAT_CREATED_AT does: key_payload_json and
// key_created_at. Each has a near twin without the key_ prefix, payload_json for replays and
// created_at for the inbox.
inline constexpr char KEY_CHAT_PAYLOAD_JSON[] = "key_payload_json";

// Clan donations
inline constexpr char KEY_CLAN_DONATION_REQUESTS[] = "key_clan_donation_requests";
inline constexpr char KEY_CLAN_DONATION_REQUEST[] = "key_clan_donation_request";
inline constexpr char KEY_CLAN_DONATION_ID[] = "key_clan_donation_id";
inline constexpr char KEY_CLAN_DONATION_RARITY[] = "key_clan_donation_rarity";
inline constexpr char KEY_CLAN_DONATION_TARGET_AMOUNT[] = "key_clan_donation_target_amount";
inline constexpr char KEY_CLAN_DONATION_DONATED_AMOUNT[] = "key_clan_donation_donated_amount";
// Donor donated against the plain donated amount above: one extra word tells them apart, and both
// are amounts, so a mix-up would still read as a valid number.
inline constexpr char KEY_CLAN_DONATION_DONOR_DONATED_AMOUNT[] = "key_clan_donation_donor_donated_amount";
inline constexpr char KEY_CLAN_DONATION_REMAINING_AMOUNT[] = "key_clan_donation_remaining_amount";
inline constexpr char KEY_CLAN_DONATION_MEMBER_LIMIT[] = "key_clan_donation_member_limit";
inline constexpr char KEY_CLAN_DONATION_DAILY_CAP[] = "key_clan_donation_daily_cap";
// Usage and used are two different keys in adjacent lines. The cap and the remainder have keys
// too, and nothing here keeps the figures consistent with each other.
inline constexpr char KEY_CLAN_DONATION_DAILY_USAGE[] = "key_clan_donation_daily_usage";
inline constexpr char KEY_CLAN_DONATION_DAILY_USED[] = "key_clan_donation_daily_used";
inline constexpr char KEY_CLAN_DONATION_DAILY_REMAINING[] = "key_clan_donation_daily_remaining";
inline constexpr char KEY_CLAN_DONATION_WEIGHT[] = "key_clan_donation_weight";
// Weight used, next to KEY_CLAN_DONATION_DAILY_USED without the weight. They count separately and
// are sent under separate strings.
inline constexpr char KEY_CLAN_DONATION_DAILY_WEIGHT_USED[] = "key_clan_donation_daily_weight_used";
inline constexpr char KEY_CLAN_DONATION_CARD_COST_AMOUNT[] = "key_clan_donation_card_cost_amount";
inline constexpr char KEY_CLAN_DONATION_DONOR_MAX_LEVEL[] = "key_clan_donation_donor_max_level";
inline constexpr char KEY_CLAN_DONATION_CONFIG[] = "key_clan_donation_config";
// The owner's fields repeat the set that the chat has for a sender, and the donor has a shorter
// set below. The role in the prefix keeps the people in one donation apart.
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
// Clan xp and plain xp are two rewards under two keys, so one donation can report both.
inline constexpr char KEY_CLAN_DONATION_REWARD_CLAN_XP[] = "key_clan_donation_reward_clan_xp";
inline constexpr char KEY_CLAN_DONATION_REWARD_MESSAGE[] = "key_clan_donation_reward_message";
inline constexpr char KEY_CLAN_DONATION_NOTIFICATIONS[] = "key_clan_donation_notifications";
inline constexpr char KEY_CLAN_DONATION_DONORS[] = "key_clan_donation_donors";
inline constexpr char KEY_CLAN_DONATION_THROUGH_ID[] = "key_clan_donation_through_id";
inline constexpr char KEY_CLAN_DONATION_DONOR_USER_ID[] = "key_clan_donation_donor_user_id";
inline constexpr char KEY_CLAN_DONATION_DONOR_USERNAME[] = "key_clan_donation_donor_username";
inline constexpr char KEY_PROGRESS_TEXT[] = "key_progress_text";

// Clan territory map: ladder payload, war decks and battle results
inline constexpr char KEY_KESH_MAP_SECTOR_SCORES[] = "key_kesh_map_sector_scores";
inline constexpr char KEY_KESH_MAP_CURRENT_LEADER_ARMY_ID[] = "key_kesh_map_current_leader_army_id";
inline constexpr char KEY_KESH_MAP_LEAD[] = "key_kesh_map_lead";
// A field apart from KEY_KESH_MAP_LEAD above it: one names a lead, the other a threshold.
inline constexpr char KEY_KESH_MAP_NEUTRAL_CAPTURE_THRESHOLD[] = "key_kesh_map_neutral_capture_threshold";
inline constexpr char KEY_KESH_MAP_BATTLE_RESULTS[] = "key_kesh_map_battle_results";
inline constexpr char KEY_KESH_MAP_BATTLE_PLAYER_ID[] = "key_kesh_map_battle_player_id";
inline constexpr char KEY_KESH_MAP_BATTLE_SUCCESS[] = "key_kesh_map_battle_success";
inline constexpr char KEY_KESH_MAP_BATTLE_APPLIED[] = "key_kesh_map_battle_applied";
inline constexpr char KEY_KESH_MAP_BATTLE_DUPLICATE[] = "key_kesh_map_battle_duplicate";
// Result code and KEY_KESH_MAP_BATTLE_REASON_CODE, further down, are both present, so the outcome
// and its reason need not share a field.
inline constexpr char KEY_KESH_MAP_BATTLE_RESULT_CODE[] = "key_kesh_map_battle_result_code";
inline constexpr char KEY_KESH_MAP_BATTLE_SCORE_ADDED[] = "key_kesh_map_battle_score_added";
inline constexpr char KEY_KESH_MAP_BATTLE_EVENT_ID[] = "key_kesh_map_battle_event_id";
inline constexpr char KEY_KESH_MAP_BATTLE_SECTOR_ID[] = "key_kesh_map_battle_sector_id";
inline constexpr char KEY_KESH_MAP_BATTLE_SECTOR_CODE[] = "key_kesh_map_battle_sector_code";
inline constexpr char KEY_KESH_MAP_BATTLE_SECTOR_TYPE[] = "key_kesh_map_battle_sector_type";
inline constexpr char KEY_KESH_MAP_BATTLE_OWNER_BEFORE_ARMY_ID[] = "key_kesh_map_battle_owner_before_army_id";
// Before and after have a key each, which lets one result show a change of owner. Swapping the
// pair would reverse that change without any error.
inline constexpr char KEY_KESH_MAP_BATTLE_OWNER_AFTER_ARMY_ID[] = "key_kesh_map_battle_owner_after_army_id";
inline constexpr char KEY_KESH_MAP_BATTLE_CAPTURED[] = "key_kesh_map_battle_captured";
inline constexpr char KEY_KESH_MAP_BATTLE_ELIMINATED_ARMY_ID[] = "key_kesh_map_battle_eliminated_army_id";
inline constexpr char KEY_KESH_MAP_BATTLE_REASON_CODE[] = "key_kesh_map_battle_reason_code";
inline constexpr char KEY_KESH_MAP_DECKS[] = "key_kesh_map_decks";
inline constexpr char KEY_KESH_MAP_DECK[] = "key_kesh_map_deck";
// The map's deck index, independent of KEY_DECK_INDEX used for ordinary decks.
inline constexpr char KEY_KESH_MAP_DECK_INDEX[] = "key_kesh_map_deck_index";
inline constexpr char KEY_KESH_MAP_DECK_NAME[] = "key_kesh_map_deck_name";
inline constexpr char KEY_KESH_MAP_DECK_READY[] = "key_kesh_map_deck_ready";
inline constexpr char KEY_KESH_MAP_DECK_USED_TODAY[] = "key_kesh_map_deck_used_today";
inline constexpr char KEY_KESH_MAP_MAX_DECKS[] = "key_kesh_map_max_decks";
inline constexpr char KEY_KESH_MAP_BATTLE_PENDING[] = "key_kesh_map_battle_pending";
inline constexpr char KEY_KESH_MAP_BATTLE_RESERVATION[] = "key_kesh_map_battle_reservation";
// In use and KEY_KESH_MAP_DECK_USED_TODAY are separate states of a deck, each with its own flag.
inline constexpr char KEY_KESH_MAP_DECK_IN_USE[] = "key_kesh_map_deck_in_use";
inline constexpr char KEY_KESH_MAP_LADDER_IDENTITY[] = "key_kesh_map_ladder_identity";
inline constexpr char KEY_KESH_MAP_LADDER_PAYLOAD[] = "key_kesh_map_ladder_payload";

// Session: what the answers to sign-up and validation switch on, and the timing of a request
inline constexpr char KEY_SUPPORT_SCHEMA[] = "supportSchema";
// The keys from here to the end are camel case without a prefix, like the support schema above
// them. Converting them to the common style would change the names on the wire.
inline constexpr char KEY_TELEMETRY_SCHEMA[] = "telemetrySchema";
inline constexpr char KEY_TELEMETRY_ACCOUNT_ID[] = "telemetryAccountId";
inline constexpr char KEY_TELEMETRY_ENVIRONMENT[] = "telemetryEnvironment";
inline constexpr char KEY_TELEMETRY_SERVER_ID[] = "telemetryServerId";
inline constexpr char KEY_TELEMETRY_REQUEST_ID[] = "telemetryRequestId";
// Milliseconds, by the ending of the string.
inline constexpr char KEY_TELEMETRY_SERVER_MS[] = "telemetryServerMs";

}  // namespace Literature
}  // namespace brannoc

/*
 * Gives both ends the names for a battle's messages and their fields, as text constants with no
 * logic. `REQ_` names label requests, `CMD_` names answers, and `KEY_` names fields; the
 * `TEAM_PLAYER_` names label a player's entries inside the teams' data, and the
 * `MOVEMENT_CORRECTION_` ones are values rather than keys. The ends agree through the strings
 * alone: renaming a constant leaves the wire as it was, while changing its text at one end breaks
 * the exchange without a compile error.
 */
#pragma once

// A battle on the wire: its set-up, the states of its turns, the players' controls and movements, and its result.

namespace brannoc {

// Requests
inline constexpr char REQ_BATTLE_CONTROL[] = "req_battle_control";
// Each constant is a char array, so `==` between two of them, or with a `const char*`, compares
// addresses. Compare through `std::string_view` or `std::string`.
inline constexpr char REQ_BATTLE_MOVEMENT_SAMPLE[] = "req_battle_movement_sample";
inline constexpr char REQ_BATTLE_WEAPON_SELECT[] = "req_battle_weapon_select";
// Shares its last word with `CMD_BATTLE_EMOTE`; the prefixes keep the request and the answer
// apart, as they do for the surrender.
inline constexpr char REQ_BATTLE_EMOTE[] = "req_battle_emote";
inline constexpr char REQ_BATTLE_STATE_ON_EXPLOSION_FINISH[] = "req_battle_state_on_explosion_finish";
inline constexpr char REQ_BATTLE_SURRENDER[] = "req_battle_surrender";

// Answers
inline constexpr char CMD_BATTLE_CHANGE_STATE[] = "cmd_battle_change_state";
inline constexpr char CMD_BATTLE_STATE_REFRESH[] = "cmd_battle_state_refresh";
inline constexpr char CMD_BATTLE_CONTROL_SYNC[] = "cmd_battle_control_sync";
inline constexpr char CMD_BATTLE_MOVEMENT_ACK[] = "cmd_battle_movement_ack";
inline constexpr char CMD_BATTLE_POSITIONS_DELTA[] = "cmd_battle_positions_delta";
inline constexpr char CMD_BATTLE_FUEL_SYNC[] = "cmd_battle_fuel_sync";
inline constexpr char CMD_BATTLE_WEAPON_SELECTED[] = "cmd_battle_weapon_selected";
inline constexpr char CMD_BATTLE_TEAMMATE_WEAPON_CHANGE[] = "cmd_battle_teammate_weapon_change";
inline constexpr char CMD_BATTLE_EMOTE[] = "cmd_battle_emote";
// `battleSurrenderDocument` (BattleAccess.h) writes a surrender with the player under
// `KEY_DB_USER_ID`, not under the `KEY_PLAYER_ID` of this header.
inline constexpr char CMD_BATTLE_SURRENDER[] = "cmd_battle_surrender";

// Battle set-up, units, turrets and mines
inline constexpr char KEY_SKIP_NEXT_TURRET_AUTO_ADD[] = "key_skip_next_turret_auto_add";
inline constexpr char KEY_BATTLE_ID[] = "key_battle_id";
inline constexpr char KEY_BATTLE_READY_TIMEOUT[] = "key_battle_ready_timeout";
inline constexpr char KEY_BATTLE_READY_REMAINING[] = "key_battle_ready_remaining";
// The text has no "battle" in it, nor has that of the terrain below, so a search for the wire name
// must leave the word out.
inline constexpr char KEY_BATTLE_TEAMS_DATA[] = "key_teams_data";
inline constexpr char KEY_BATTLE_TERRAIN_DATA[] = "key_terrain_data";
inline constexpr char KEY_SHIELD_COLLISION_VERSION[] = "key_shield_collision_version";
inline constexpr char KEY_PLAYER_TANK_PARTS[] = "key_player_tank_parts";
// A player of KEY_BATTLE_TEAMS_DATA; bots have negative ids
inline constexpr char TEAM_PLAYER_ID[] = "playerID";
// The entries of a player are in camel case without the `key_` prefix, and case counts when they
// are looked up.
inline constexpr char TEAM_PLAYER_NAME[] = "playerName";
inline constexpr char TEAM_PLAYER_MEDAL[] = "playerMedal";
// Named like a key but spelt like the player entries around it; its text cannot be derived from
// the constant's name.
inline constexpr char KEY_HEALTH_MULTIPLIER[] = "healthMultiplier";
// For the versus screen, where the player has them
inline constexpr char TEAM_PLAYER_TAG[] = "playerTag";
// A player may lack this entry, so a reader has to cope with its absence.
inline constexpr char TEAM_PLAYER_CLAN_NAME[] = "playerClanName";
inline constexpr char TEAM_PLAYER_CLAN_TAG[] = "playerClanTag";
/// The kind of battle that the telemetry reports it as.
inline constexpr char KEY_BATTLE_TELEMETRY_KIND[] = "telemetryBattleKind";
// A different key from `KEY_MOVEMENT_PLAYER_IDS`; a list written under one is not found under the
// other.
inline constexpr char KEY_PLAYER_IDS[] = "key_player_ids";
inline constexpr char KEY_BATTLE_LEVEL_MIN[] = "key_battle_level_min";
inline constexpr char KEY_BATTLE_LEVEL_MAX[] = "key_battle_level_max";
inline constexpr char KEY_OBJECT_ID[] = "key_object_id";
inline constexpr char KEY_BOT_BEHAVIORS[] = "key_bot_behaviors";
inline constexpr char KEY_HAND_SIZE[] = "key_hand_size";
inline constexpr char KEY_TEAM_ID[] = "key_team_id";
// `KEY_HEALTH`, `KEY_HP`, `KEY_PLAYER_HEALTHS` and `KEY_TURRET_HEALTHS` are four separate strings,
// so writer and reader must pick the same one.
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
inline constexpr char KEY_BATTLE_MATCH_REMAINING[] = "key_battle_match_remaining";
inline constexpr char KEY_VANISHED_TANK_IDS[] = "key_vanished_tank_ids";
inline constexpr char KEY_PLAYER_AIM_ANGLES[] = "key_player_aim_angles";
inline constexpr char KEY_PLAYER_AIM_POWERS[] = "key_player_aim_powers";
inline constexpr char KEY_PLAYER_LOCATIONS[] = "key_player_locations";
inline constexpr char KEY_PLAYER_HEALTHS[] = "key_player_healths";
inline constexpr char KEY_TURRET_HEALTHS[] = "key_turret_healths";
inline constexpr char KEY_PLAYER_WEAPON_IDS[] = "key_player_weapon_ids";
// Shortened to "rnd" on the wire, unlike the constant's name.
inline constexpr char KEY_BATTLE_RANDOMS[] = "key_battle_rnd";
inline constexpr char KEY_SCORE[] = "key_score";
inline constexpr char KEY_HP[] = "key_hp";
inline constexpr char KEY_ADDED_STATS[] = "key_added_stats";
// Not the id inside a team entry, which is `TEAM_PLAYER_ID` with the text "playerID". A bot's id
// there is negative, so a test for an id above 0 would pass over bots.
inline constexpr char KEY_PLAYER_ID[] = "key_player_id";
inline constexpr char KEY_CURRENT_ENERGIES[] = "key_current_energies";
// One letter away from `KEY_CURRENT_FUEL`. The compiler accepts either, and a mix-up shows up just
// as a field that is not found.
inline constexpr char KEY_CURRENT_FUELS[] = "key_current_fuels";
inline constexpr char KEY_MAX_FUEL[] = "key_max_fuel";
inline constexpr char KEY_BATTLE_CHEST_RESULT[] = "key_battle_chest_result";
inline constexpr char KEY_BOOL_VALUE[] = "key_bool_value";
inline constexpr char KEY_HERO_SCORE_ACTIONS[] = "key_hero_score_actions";
inline constexpr char KEY_HERO_FROZEN_TANK_IDS[] = "key_hero_frozen_tank_ids";
inline constexpr char KEY_HERO_ICE_DAMAGE_ACTIONS[] = "key_hero_ice_damage_actions";
inline constexpr char KEY_HERO_AIM_SCRAMBLES[] = "key_hero_aim_scrambles";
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
inline constexpr char KEY_MOVEMENT_DRIVING_MS[] = "key_movement_driving_ms";
inline constexpr char KEY_FUEL_REMAINDER[] = "key_fuel_remainder";
inline constexpr char KEY_FUEL_DRAIN_PER_SECOND[] = "key_fuel_drain_per_second";
inline constexpr char KEY_FUEL_REVISION[] = "key_fuel_revision";
inline constexpr char KEY_AIMING_MOVE_AMOUNT[] = "key_aiming_move_amount";
inline constexpr char KEY_AIMING_MOVE_REMAINING[] = "key_aiming_move_remaining";
inline constexpr char KEY_FUEL_BASELINES[] = "key_fuel_baselines";
inline constexpr char KEY_MOVEMENT_SEQUENCE[] = "key_movement_sequence";
// A key of its own beside `KEY_MOVEMENT_SEQUENCE`, so one message can hold both numbers without
// one replacing the other.
inline constexpr char KEY_MOVEMENT_ACCEPTED_SEQUENCE[] = "key_movement_accepted_sequence";
inline constexpr char KEY_MOVEMENT_NEXT_DIRECTION[] = "key_movement_next_direction";
inline constexpr char KEY_MOVEMENT_FINAL[] = "key_movement_final";
inline constexpr char KEY_MOVEMENT_CORRECTED[] = "key_movement_corrected";
// Its text is one of the `MOVEMENT_CORRECTION_` values at the end of this header, or one that is
// not listed there.
inline constexpr char KEY_MOVEMENT_CORRECTION_REASON[] = "key_movement_correction_reason";
inline constexpr char KEY_CURRENT_FUEL[] = "key_current_fuel";
inline constexpr char KEY_MOVEMENT_PLAYER_IDS[] = "key_movement_player_ids";
inline constexpr char KEY_MOVEMENT_SEQUENCES[] = "key_movement_sequences";
inline constexpr char KEY_MOVEMENT_POSITIONS[] = "key_movement_positions";
inline constexpr char KEY_CONTROL_WEAPON[] = "key_control_weapon";
inline constexpr char KEY_CONTROL_FIRE[] = "key_control_fire";
inline constexpr char KEY_CONTROL_REVISION[] = "key_control_revision";
// Differs from the key above by its final letter alone.
inline constexpr char KEY_CONTROL_REVISIONS[] = "key_control_revisions";

// Why the server corrected a movement sample: the ones that the driving may recover from. Others may come, and are
// reported as they are.
inline constexpr char MOVEMENT_CORRECTION_TIME[] = "time";
// The reasons are loose strings, not an enum with a `WireNames` table as `AccountRefusal` is, so
// code that branches on them needs a path for a text that matches none.
inline constexpr char MOVEMENT_CORRECTION_RECOVERY[] = "recovery";
inline constexpr char MOVEMENT_CORRECTION_SPEED[] = "speed";
inline constexpr char MOVEMENT_CORRECTION_PHYSICAL_LIMIT[] = "physical_limit";
// "time" is also the start of this text, so reasons must be compared whole: a test by prefix would
// take a timeout for `MOVEMENT_CORRECTION_TIME`.
inline constexpr char MOVEMENT_CORRECTION_TIMEOUT[] = "timeout";
inline constexpr char MOVEMENT_CORRECTION_DIRECTION[] = "direction";
// The value "sequence", not to be confused with the key "key_movement_sequence".
inline constexpr char MOVEMENT_CORRECTION_SEQUENCE[] = "sequence";

}  // namespace brannoc

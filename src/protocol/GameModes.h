#pragma once

// The modes that a battle is played in.

namespace brannoc {

inline constexpr char VAL_GAME_MODE_1V1[] = "1v1";
inline constexpr char VAL_GAME_MODE_2V2[] = "2v2";
inline constexpr char VAL_GAME_MODE_3V3[] = "3v3";
inline constexpr char VAL_GAME_MODE_BR3[] = "br3";
inline constexpr char VAL_GAME_MODE_BR5[] = "br5";
inline constexpr char VAL_GAME_MODE_1V3[] = "1v3";
inline constexpr char VAL_GAME_MODE_KESH_MAP_CLAN_WAR[] = "kesh_map_clan_war";
inline constexpr char VAL_GAME_MODE_CHALLENGE[] = "challenge";

}  // namespace brannoc

#pragma once

// The modes that a battle is played in, as both ends name them. The modes that the server offers are in GameModes.h,
// so that the code that names only a battle's mode does not rebuild with the offer.

#include "protocol/WireWord.h"

namespace brannoc {

inline constexpr char VAL_GAME_MODE_1V1[] = "1v1";
inline constexpr char VAL_GAME_MODE_2V2[] = "2v2";
inline constexpr char VAL_GAME_MODE_3V3[] = "3v3";
inline constexpr char VAL_GAME_MODE_BR3[] = "br3";
inline constexpr char VAL_GAME_MODE_BR5[] = "br5";
inline constexpr char VAL_GAME_MODE_1V3[] = "1v3";
inline constexpr char VAL_GAME_MODE_KESH_MAP_CLAN_WAR[] = "kesh_map_clan_war";
inline constexpr char VAL_GAME_MODE_CHALLENGE[] = "challenge";

/// A battle's mode. The game keeps a mode as a `WireWord`, for a mode that the server offers and this build does not
/// know is still played, shown and asked for under its own word.
enum class GameMode { OneVsOne, TwoVsTwo, ThreeVsThree, Brawl3, Brawl5, OneVsThree, MapWar, Challenge };
template <>
struct WireNames<GameMode> {
    static constexpr auto NAMES = wireTable<GameMode::Challenge>(
        VAL_GAME_MODE_1V1, VAL_GAME_MODE_2V2, VAL_GAME_MODE_3V3, VAL_GAME_MODE_BR3, VAL_GAME_MODE_BR5,
        VAL_GAME_MODE_1V3, VAL_GAME_MODE_KESH_MAP_CLAN_WAR, VAL_GAME_MODE_CHALLENGE);
};

}  // namespace brannoc

#pragma once

// The modes that a battle is played in, and those that the server offers.

#include <string>
#include <vector>

namespace brannoc {

class TypedObject;

inline constexpr char VAL_GAME_MODE_1V1[] = "1v1";
inline constexpr char VAL_GAME_MODE_2V2[] = "2v2";
inline constexpr char VAL_GAME_MODE_3V3[] = "3v3";
inline constexpr char VAL_GAME_MODE_BR3[] = "br3";
inline constexpr char VAL_GAME_MODE_BR5[] = "br5";
inline constexpr char VAL_GAME_MODE_1V3[] = "1v3";
inline constexpr char VAL_GAME_MODE_KESH_MAP_CLAN_WAR[] = "kesh_map_clan_war";
inline constexpr char VAL_GAME_MODE_CHALLENGE[] = "challenge";

/// The modes on offer and those that take their turn next, as the answer to REQ_GAME_MODES of Matchmaking.h says.
/// The server's data names them, so they stay texts.
struct GameModeRotation {
    bool operator==(const GameModeRotation&) const = default;

    std::vector<std::string> modes;
    std::vector<std::string> upcomingModes;
    /// Seconds until the upcoming modes take over.
    int remainingTime = 0;
};
TypedObject gameModeRotationFields(const GameModeRotation& rotation);
/// A field that is absent or of another type reads as its fallback.
GameModeRotation readGameModeRotation(const TypedObject& answer);

}  // namespace brannoc

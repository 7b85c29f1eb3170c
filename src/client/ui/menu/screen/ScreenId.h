#pragma once

/// The names of the lobby's screens, as requests, telemetry and the tutorial's steps know them.

#include <string>

namespace brannoc {

inline constexpr char SCREEN_ID_BATTLE[] = "dbattle";
inline constexpr char SCREEN_ID_SHOP[] = "dshop";
inline constexpr char SCREEN_ID_GARAGE[] = "dgarage";
inline constexpr char SCREEN_ID_WEAPONRY[] = "dweaponry";
inline constexpr char SCREEN_ID_LEADERBOARD[] = "dleaderboard";
inline constexpr char SCREEN_ID_OVERALL_LEADERBOARD[] = "doverallleaderboard";
inline constexpr char SCREEN_ID_BATTALION[] = "dbattalion";
inline constexpr char SCREEN_ID_MAP[] = "dmap";
inline constexpr char SCREEN_ID_KESH_MAP_DECKS[] = "dmapdecks";
inline constexpr char SCREEN_ID_KESH_MAP_LEADERBOARDS[] = "dmapleaderboards";
inline constexpr char SCREEN_ID_MEDAL_PATH[] = "dmedalpath";
inline constexpr char SCREEN_ID_BATTLE_PASS[] = "battle_pass";
inline constexpr char SCREEN_ID_CHALLENGE[] = "dchallenge";
inline constexpr char SCREEN_ID_SUPPORT[] = "dsupport";
inline constexpr char SCREEN_ID_GAME_MODE[] = "dgamemode";

/// What a request may tell the screen that it opens.
struct ScreenProperties {
    /// Support: where to go when it is left.
    std::string returnScreenID = SCREEN_ID_BATTLE;
    /// Map: open the war-deck picker at once.
    bool openBattleDeckPicker = false;
    /// War decks: the deck to edit, and whether leaving leads back to the map's picker.
    int deckIndex = 0;
    bool returnToBattlePicker = false;
};

}  // namespace brannoc

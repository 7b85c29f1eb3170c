#pragma once

// A 3v3 at 1600 by 720 whose six tanks carry the busiest weapons; the bots' shots miss, and nobody dies.

#include <functional>

namespace brannoc::drive {

class Journey;

/// A returning player in the lobby, and a server whose bots fight such a 3v3.
inline constexpr char BUSY_LOBBY[] = R"(
    player tutorial=done level=10 cards=9 deck=cluster_bomb,hydra,gatling,air_strike,supernova,hornet_nest
    server rig skill=0 health=20000 deck=cluster_bomb,hydra,gatling,air_strike,supernova,hornet_nest
    wait scene SCENE_MENU)";

/// How long the way into the 3v3 took, in the game's seconds (each tick a sixtieth) and on the wall clock: from the
/// mode's choice to the match that the server found (the search), and to the first frame after the battle's cover
/// opened. Between the two, in the game's seconds, each the first tick that showed it: the versus screen's first team
/// frame, its last team's arrival, its call for the battle (which closes the cover), the cover closed, the battle set
/// up under it, and the cover told to open.
struct BattleEntryTimes {
    double searchS = 0;
    double versusShownS = 0;
    double teamsInS = 0;
    double versusDoneS = 0;
    double coveredS = 0;
    double setUpS = 0;
    double openingS = 0;
    double toBattleS = 0;
    double searchWallS = 0;
    double toBattleWallS = 0;

    /// What the game holds by design: the versus screen from its first team frame to its call for the battle (the
    /// teams' entrance and the rest after it), and the cover's closing and opening.
    double versusHoldS() const { return versusDoneS - versusShownS; }
    double coverClosingS() const { return coveredS - versusDoneS; }
    double coverOpeningS() const { return toBattleS - openingS; }
    double designedHoldsS() const { return versusHoldS() + coverClosingS() + coverOpeningS(); }
    /// The rest of the way after the search: the time that the game itself takes.
    double beyondHoldsS() const { return toBattleS - searchS - designedHoldsS(); }
};

/// From the lobby, as a player goes: a second on its battle screen, then the search and the cross-fade into the 3v3,
/// with `draw` after every tick, so that the renderer meets the battle's pages where a player's does.
BattleEntryTimes enterBusyBattle(Journey& journey, const std::function<void()>& draw);

/// Runs up to the next shooting phase, in which the player has fired.
inline constexpr char FIRE_ONCE[] = R"(
    server tanks $me all energy=10 health=9000
    await-turn
    aim
    tap fire_btn
    wait state shooting)";

}  // namespace brannoc::drive

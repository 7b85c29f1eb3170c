#pragma once

// A 3v3 at 1600 by 720 whose six tanks carry the busiest weapons; the bots' shots miss, and nobody dies.

namespace brannoc::drive {

inline constexpr char BUSY_THREE_ON_THREE[] = R"(
    player tutorial=done level=10 cards=9 deck=cluster_bomb,hydra,gatling,air_strike,supernova,hornet_nest
    server rig skill=0 health=20000 deck=cluster_bomb,hydra,gatling,air_strike,supernova,hornet_nest
    wait scene SCENE_MENU
    search 3v3
    wait scene SCENE_BATTLE 120s)";

/// Runs up to the next shooting phase, in which the player has fired.
inline constexpr char FIRE_ONCE[] = R"(
    server tanks $me all energy=10 health=9000
    await-turn
    aim
    tap fire_btn
    wait state shooting)";

}  // namespace brannoc::drive

#pragma once

// Ways through the game that several fixtures play.

namespace brannoc {

/// The place to run a fixture's script from, so that it can take the journeys' shared fragments, as in
/// "include leave-result.steps".
inline constexpr char BESIDE_COMMON_STEPS[] = JOURNEYS_FOLDER "/common/fixture";

/// From the lobby into a duel, out of it by a surrender, and a look at the replays, so that the device holds the files
/// and the client has heard the answers of a day of play.
inline constexpr char DUEL_AND_REPLAYS[] = R"(
    search 1v1
    wait scene SCENE_BATTLE 120s
    await-turn
    back
    tap confirm_surrender_btn
    wait scene SCENE_MENU
    tap settings_btn
    tap replays_btn
    wait 2s
    back
    tap close_btn
    wait 5s
)";

}  // namespace brannoc

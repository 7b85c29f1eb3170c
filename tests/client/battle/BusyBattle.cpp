/*
 * Takes a player from the lobby into the busy 3v3 and notes when the stages of the way are first
 * seen. It ticks the game for a second, starts the search, and goes on ticking and drawing until
 * the battle scene is reached. A listener notes the found match; the stages after it come from
 * looking at the scenes and the cover after a tick, with zero meaning not seen yet.
 */
#include "client/battle/BusyBattle.h"

#include <string>
#include <vector>

#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/scene/Battle.h"
#include "client/scene/BattlePreloader.h"
#include "client/scene/SceneTransition.h"
#include "client/server/ServerManager.h"
#include "client/server/battle/BattleEntryCoordinator.h"
#include "drive/Journey.h"
#include "drive/Screen.h"
#include "platform/core/Loop.h"
#include "platform/core/Owner.h"
#include "support/ProcessCounts.h"

namespace brannoc::drive {

BattleEntryTimes enterBusyBattle(Journey& journey, const std::function<void()>& draw) {
    constexpr int LOBBY_TICKS = 60;
    constexpr int MOST_TICKS_TO_BATTLE = 120 * 60;
    for (int tick = 0; tick < LOBBY_TICKS; ++tick) {
        journey.game().tick();
        draw();
    }
    BattleEntryTimes times;
    int tick = 0;
    const double chosenMs = monotonicMs();
    // Listens before the search is started, so that its answer cannot be missed.
    Owner watch;
    watch.listen(ServerManager::instance(), BATTLE_ENTRY, [&](const EntryChange& change) {
        if (change.action == EntryAction::Data && times.searchS == 0) {
            times.searchS = tick * TICK_SECONDS;
            times.searchWallS = (monotonicMs() - chosenMs) / 1000;
        }
    });
    journey.run("search 3v3");
    const std::vector<std::string> inBattle{"scene", "SCENE_BATTLE"};
    const SceneSwitcher& scenes = Root::instance()->scenes();
    const auto noteOnce = [&](double& at, bool reached) {
        if (at == 0 && reached)
            at = tick * TICK_SECONDS;
    };
    for (; !journey.holds(inBattle); ++tick) {
        // The limit is 7200 ticks, two minutes of the game's time.
        if (tick == MOST_TICKS_TO_BATTLE)
            throw JourneyError("the 3v3 never began");
        journey.game().tick();
        const bool found = times.searchS > 0;
        const bool versus = dynamic_cast<const BattlePreloader*>(scenes.currentScene()) != nullptr;
        noteOnce(times.versusShownS, found && versus && !findAll("TeamFrame").empty());
        noteOnce(times.teamsInS, found && versus && !findAll("versus_mark").empty());
        noteOnce(times.versusDoneS, found && scenes.reserved().sceneName == SceneName::Battle);
        const SceneTransition* cover = scenes.cover();
        noteOnce(times.coveredS, times.versusDoneS > 0 && cover && cover->isCovered());
        noteOnce(times.setUpS, dynamic_cast<const Battle*>(scenes.currentScene()) != nullptr);
        // A cover that is not showing means opening only after it has been seen closed; without
        // that condition the time could be noted before the cover had closed.
        noteOnce(times.openingS, times.coveredS > 0 && cover && !cover->isShowing());
        draw();
    }
    times.toBattleS = tick * TICK_SECONDS;
    times.toBattleWallS = (monotonicMs() - chosenMs) / 1000;
    return times;
}

}  // namespace brannoc::drive

#include "client/battle/BusyBattle.h"

#include <string>
#include <vector>

#include "drive/Journey.h"

namespace brannoc::drive {

void enterBusyBattle(Journey& journey, const std::function<void()>& draw) {
    constexpr int LOBBY_TICKS = 60;
    constexpr int MOST_TICKS_TO_BATTLE = 120 * 60;
    for (int tick = 0; tick < LOBBY_TICKS; ++tick) {
        journey.game().tick();
        draw();
    }
    journey.run("search 3v3");
    const std::vector<std::string> inBattle{"scene", "SCENE_BATTLE"};
    for (int tick = 0; !journey.holds(inBattle); ++tick) {
        if (tick == MOST_TICKS_TO_BATTLE)
            throw JourneyError("the 3v3 never began");
        journey.game().tick();
        draw();
    }
}

}  // namespace brannoc::drive

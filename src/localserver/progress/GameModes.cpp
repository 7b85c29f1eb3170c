/*
 * Works out the modes on offer from the rules and the clock at each request, with nothing stored,
 * so all players get the same rotation.
 */
#include "localserver/progress/GameModes.h"

#include "platform/core/Calendar.h"
#include "protocol/GameModes.h"
#include "protocol/Matchmaking.h"

namespace brannoc::localserver {

GameModes::GameModes(Server& server) : Feature(server) {
    answer(REQ_GAME_MODES, CMD_UPDATE_GAME_MODES, [this](const Request&) { return rotation(); });
}

TypedObject GameModes::rotation() const {
    const Value& rules = data("progression")["modes"];
    StringArray offered = rules["always"].asTexts();
    StringArray upcoming;
    const StringArray rotating = rules["rotating"].asTexts();
    const auto today = static_cast<std::size_t>(now() / DAY_MS);
    // With 3 rotating modes, day 20000 leaves out index 2 and day 20001 index 0. A single rotating
    // mode would be left out every day, and an empty list skips the loop, so nothing is divided by
    // zero.
    for (std::size_t index = 0; index < rotating.size(); ++index)
        (index == today % rotating.size() ? upcoming : offered).push_back(rotating[index]);

    return gameModeRotationFields({.modes = std::move(offered),
                                   .upcomingModes = std::move(upcoming),
                                   .remainingTime = static_cast<int>((DAY_MS - now() % DAY_MS) / SECOND_MS)});
}

}  // namespace brannoc::localserver

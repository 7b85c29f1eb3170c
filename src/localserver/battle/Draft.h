#pragma once

// The plan of a ranked battle: what the server starts when people ask for one, and what the balance measures play.

#include "localserver/battle/BattlePlan.h"
#include "localserver/battle/BattleSettings.h"

namespace brannoc::battle {
class GameConfig;
}

namespace brannoc::localserver {

class BotRoster;

/// Seats that `teams` leaves free get bots from the roster who are a match for the others; the first team's first
/// player is the giant of a mode that has one. The arena is that of the most medals seated.
BattlePlan draftBattle(const battle::GameConfig& config, const GameMode& mode, std::vector<std::vector<Seat>> teams,
                       BotRoster& roster);

}  // namespace brannoc::localserver

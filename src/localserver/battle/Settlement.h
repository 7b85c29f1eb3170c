#pragma once

// What a battle's end gives and takes.

#include "localserver/battle/Verdict.h"

namespace brannoc::localserver {

struct BattleSettings;
struct Fighter;
class Match;
class Players;

struct Prize {
    int coins = 0;
    int xp = 0;
};
/// What a person who took part in a battle for coins earns, besides medals, in an arena.
Prize prizeFor(const BattleSettings& settings, Outcome outcome, int arena);

/// Pays a person's medals, unless that has been done, and gives their number: negative for a loss.
int settleMedals(Players& players, Match& match, Fighter& fighter, Outcome outcome);
/// Pays everybody, and tells how they fared.
BattleReport settleBattle(Players& players, Match& match, const Verdict& verdict);
/// The report as the clients get it with the winner.
TypedObject resultActions(Match& match, const BattleReport& report);

}  // namespace brannoc::localserver

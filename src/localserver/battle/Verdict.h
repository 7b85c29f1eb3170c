#pragma once

// How a battle ended: the side that won it, or the sides that share a draw.

#include <algorithm>
#include <vector>

#include "localserver/frame/BattleReport.h"

namespace brannoc::localserver {

struct Verdict {
    static constexpr int DRAW = -1;

    static Verdict wonBy(int team) { return {team, {team}}; }
    static Verdict drawnBy(std::vector<int> teams) { return {DRAW, std::move(teams)}; }

    /// A side that the others outlasted, outscored when the time was up, or outdid in damage where they ended together,
    /// has lost, even if those others draw.
    Outcome outcomeOf(int team) const {
        if (std::ranges::count(leaders, team) == 0)
            return Outcome::Loss;
        return winner == DRAW ? Outcome::Draw : Outcome::Win;
    }

    /// The winner as a side of the `sides` is told it. A side that lost while those that outlasted it drew is told of a
    /// winner that is none of the sides, so that its result reads as the defeat that it is paid, with nobody's victory.
    int winnerToldTo(int team, int sides) const {
        return winner == DRAW && outcomeOf(team) == Outcome::Loss ? sides : winner;
    }

    int winner = DRAW;  // a team, as the clients are told
    std::vector<int> leaders;
};

}  // namespace brannoc::localserver

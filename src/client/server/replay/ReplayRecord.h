#pragma once

// One battle in the list of a player's replays.

#include <cstdint>
#include <string>
#include <vector>

namespace brannoc {

struct ReplaySummary;

struct ReplayRecord {
    struct Player {
        int id = 0;
        std::string username;
    };
    using Team = std::vector<Player>;

    static ReplayRecord of(const ReplaySummary& summary);

    int battleId = 0;
    /// The viewer's team comes first, if it is known.
    std::vector<Team> teams;
    bool knowsViewerTeam = false;
    /// A `replay::Result` by its name, or anything else.
    std::string result;
    std::string gameMode;
    std::int64_t startedAtMs = 0;
    /// Stands in when there is no `startedAtMs`.
    std::string startedAt;
};

}  // namespace brannoc

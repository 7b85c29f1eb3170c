/*
 * Turns a replay's summary into an entry of the replay list, with the viewer's team moved to the
 * front.
 */
#include "client/server/replay/ReplayRecord.h"

#include <algorithm>

#include "protocol/Replays.h"

namespace brannoc {

ReplayRecord ReplayRecord::of(const ReplaySummary& summary) {
    ReplayRecord record{.battleId = summary.battleId,
                        .result = summary.result,
                        .gameMode = summary.gameMode,
                        .startedAtMs = summary.startedAtMs,
                        .startedAt = summary.startedAt};
    for (const std::vector<ReplayPlayer>& players : summary.teams) {
        Team& team = record.teams.emplace_back();
        for (const ReplayPlayer& player : players)
            team.push_back({player.id, player.username});
    }
    // A missing team becomes -1 and fails the range check below, just as an index past the last
    // team does; the teams then keep their order.
    const int own = summary.viewerTeam.value_or(-1);
    record.knowsViewerTeam = own >= 0 && own < std::ssize(record.teams);
    // The rotation keeps the other teams in order: with A, B, C and own 2, the result is C, A, B,
    // where a swap would give C, B, A.
    if (record.knowsViewerTeam)
        std::rotate(record.teams.begin(), record.teams.begin() + own, record.teams.begin() + own + 1);
    return record;
}

}  // namespace brannoc

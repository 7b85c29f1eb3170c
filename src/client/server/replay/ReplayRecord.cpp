#include "client/server/replay/ReplayRecord.h"

#include <algorithm>

#include "protocol/Keys.h"

namespace brannoc {

ReplayRecord ReplayRecord::read(const Value& source) {
    ReplayRecord record;
    record.battleId = source["battle_id"].intOr(source["battleId"].intOr(source[KEY_BATTLE_ID].asInt()));
    record.result = source["result"].textOr("unknown");
    record.gameMode = source["game_mode"].asText();
    record.startedAtMs = source["started_at_ms"].asInt64();
    record.startedAt = source["started_at"].asText();

    for (const Value& players : source["teams"].items()) {
        Team& team = record.teams.emplace_back();
        for (const Value& player : players.items())
            team.push_back({player["id"].asInt(), player["username"].asText()});
    }
    const int own = source["viewer_team_index"].intOr(-1);
    record.knowsViewerTeam = own >= 0 && own < std::ssize(record.teams);
    if (record.knowsViewerTeam)
        std::rotate(record.teams.begin(), record.teams.begin() + own, record.teams.begin() + own + 1);
    return record;
}

}  // namespace brannoc

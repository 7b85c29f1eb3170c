#include "client/server/replay/ReplayRecord.h"

#include <algorithm>

#include "protocol/Battle.h"
#include "protocol/ReplayFormat.h"

namespace brannoc {

ReplayRecord ReplayRecord::read(const Value& source) {
    ReplayRecord record;
    record.battleId =
        source[replay::LIST_BATTLE_ID].intOr(source[replay::BATTLE_ID].intOr(source[KEY_BATTLE_ID].asInt()));
    record.result = source[replay::LIST_RESULT].textOr("unknown");
    record.gameMode = source[replay::LIST_GAME_MODE].asText();
    record.startedAtMs = source[replay::LIST_STARTED_AT_MS].asInt64();
    record.startedAt = source[replay::LIST_STARTED_AT].asText();

    for (const Value& players : source[replay::LIST_TEAMS].items()) {
        Team& team = record.teams.emplace_back();
        for (const Value& player : players.items())
            team.push_back({player[replay::LIST_PLAYER_ID].asInt(), player[replay::LIST_PLAYER_USERNAME].asText()});
    }
    const int own = source[replay::LIST_VIEWER_TEAM].intOr(-1);
    record.knowsViewerTeam = own >= 0 && own < std::ssize(record.teams);
    if (record.knowsViewerTeam)
        std::rotate(record.teams.begin(), record.teams.begin() + own, record.teams.begin() + own + 1);
    return record;
}

}  // namespace brannoc

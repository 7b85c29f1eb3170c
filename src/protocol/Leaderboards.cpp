/*
 * Turns the two leaderboards into typed objects and back. Both boards keep their rows under the
 * same entries key and share one row writer and one row reader, so a change to a row's keys must
 * be made in both and affects both boards.
 */
#include "protocol/Leaderboards.h"

#include "platform/net/TypedObject.h"
#include "protocol/Common.h"
#include "protocol/ReadNested.h"

namespace brannoc {
namespace {

// The row's own keys go into the same flat object as the player card's, so none of them may equal
// a key that the card uses.
TypedObject rowFields(const LeaderboardRow& row) {
    return playerCardFields(row.player)
        .putIf(KEY_INDEX, row.rank)
        .putIf(KEY_LEADERBOARD_SCORE, row.score)
        .putIf(KEY_LEADERBOARD_LEAGUE, row.league);
}

LeaderboardRow readRow(const TypedObject& fields) {
    return {.player = readPlayerCard(fields),
            .rank = fields.optInt(KEY_INDEX),
            .score = fields.optInt(KEY_LEADERBOARD_SCORE),
            .league = fields.optString(KEY_LEADERBOARD_LEAGUE)};
}

// Nothing is sorted or numbered here: entries keep the vector's order, so the caller must pass the
// best first and set any rank itself.
TypedArray rowsFields(const std::vector<LeaderboardRow>& rows) {
    TypedArray entries;
    for (const LeaderboardRow& row : rows)
        entries.emplace_back(rowFields(row));
    return entries;
}

}  // namespace

TypedObject leagueBoardDocument(const LeagueBoard& board) {
    return {{KEY_LEADERBOARD_LEAGUE, board.league},
            {KEY_LEADERBOARD_GROUP_ID, board.groupId},
            {KEY_REM_TIME, board.remainingSeconds},
            {KEY_LEADERBOARD_ENTRIES, rowsFields(board.entries)}};
}

LeagueBoard readLeagueBoard(const TypedObject& answer) {
    return {.league = answer.getString(KEY_LEADERBOARD_LEAGUE),
            .groupId = answer.getInt(KEY_LEADERBOARD_GROUP_ID),
            .remainingSeconds = answer.getInt(KEY_REM_TIME),
            .entries = readList(answer, KEY_LEADERBOARD_ENTRIES, readRow)};
}

TypedObject topPlayersDocument(const std::vector<LeaderboardRow>& rows) {
    return {{KEY_LEADERBOARD_ENTRIES, rowsFields(rows)}};
}

std::vector<LeaderboardRow> readTopPlayers(const TypedObject& answer) {
    return readList(answer, KEY_LEADERBOARD_ENTRIES, readRow);
}

}  // namespace brannoc

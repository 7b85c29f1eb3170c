/*
 * Translates the records of a replay list and a replay download to typed objects and back, in
 * pairs that must agree on key and wire type. A list nests: each battle holds its teams and each
 * team its players, and the reader descends in the same order. The teams that the server stores
 * are built from the same player fields, turned into JSON values. Most readers fill what is absent
 * with a default and leave judgement to their caller; only the chunk's reader gives up when a
 * field is missing.
 */
#include "protocol/Replays.h"

#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/Battle.h"
#include "protocol/ReadNested.h"
#include "protocol/ReplayFormat.h"

namespace brannoc {
namespace {

// The braces fill the members by position, so the id must stay before the username, as the record
// declares them.
ReplayPlayer readPlayer(const TypedObject& player) {
    return {player.getInt(replay::LIST_PLAYER_ID), player.getString(replay::LIST_PLAYER_USERNAME)};
}

TypedObject playerFields(const ReplayPlayer& player) {
    return {{replay::LIST_PLAYER_ID, player.id}, {replay::LIST_PLAYER_USERNAME, player.username}};
}

ReplaySummary readSummary(const TypedObject& battle) {
    // Each lookup is the fallback of the one around it. With battle_id 9 and battleId 17 the id is
    // 9; with battleId 17 alone it is 17.
    ReplaySummary summary{.battleId = battle.getInt(replay::LIST_BATTLE_ID,
                                                    battle.getInt(replay::BATTLE_ID, battle.getInt(KEY_BATTLE_ID))),
                          .gameMode = battle.getString(replay::LIST_GAME_MODE),
                          .startedAtMs = battle.getLong(replay::LIST_STARTED_AT_MS),
                          .startedAt = battle.getString(replay::LIST_STARTED_AT),
                          .viewerTeam = battle.optInt(replay::LIST_VIEWER_TEAM),
                          .result = battle.getString(replay::LIST_RESULT, "unknown")};
    // Teams keep their order, since the viewer's team is an index into them: dropping or sorting
    // one would point that index at the wrong side.
    for (const TypedValue& team : battle.getArray(replay::LIST_TEAMS)) {
        // The entry is added before its players are read, so an empty team still holds its place.
        // The reference stays valid because the outer vector grows only on the next turn.
        std::vector<ReplayPlayer>& players = summary.teams.emplace_back();
        // An element that is no object is read as an empty one, so it still counts as a player and
        // the team keeps its size.
        for (const TypedValue& player : team.asArray())
            players.push_back(readPlayer(player.isObject() ? player.asObject() : TypedObject()));
    }
    return summary;
}

TypedObject summaryFields(const ReplaySummary& summary) {
    TypedArray teams;
    for (const std::vector<ReplayPlayer>& team : summary.teams)
        teams.emplace_back(fieldsOfEach(team, playerFields));
    // Only the list's own key for the id is written; the other two are accepted in reading alone.
    TypedObject fields{{replay::LIST_BATTLE_ID, summary.battleId},
                       {replay::LIST_GAME_MODE, summary.gameMode},
                       {replay::LIST_STARTED_AT_MS, summary.startedAtMs},
                       {replay::LIST_STARTED_AT, summary.startedAt},
                       {replay::LIST_TEAMS, teams}};
    // Without a viewer's team its key is left out, not sent as 0, which would mean the first team.
    return fields.putIf(replay::LIST_VIEWER_TEAM, summary.viewerTeam).put(replay::LIST_RESULT, summary.result);
}

}  // namespace

TypedObject replayListRequest(const ReplayListRequest& request) {
    TypedObject params;
    params.putIf(KEY_LIMIT, request.limit);
    // Zero and below leave the key out, which reads back as 0, the newest. A value of -5 therefore
    // doesn't survive the round trip.
    if (request.beforeBattleId > 0)
        params.put(KEY_BEFORE_BATTLE_ID, request.beforeBattleId);
    return params;
}

ReplayListRequest readReplayListRequest(const TypedObject& params) {
    return {.limit = params[KEY_LIMIT].isNumber() ? params.optInt(KEY_LIMIT) : std::nullopt,
            .beforeBattleId = params.getInt(KEY_BEFORE_BATTLE_ID)};
}

TypedObject replayListDocument(const std::vector<ReplaySummary>& battles) {
    return {{KEY_BATTLES, fieldsOfEach(battles, summaryFields)}};
}

std::vector<ReplaySummary> readReplayList(const TypedObject& answer) {
    return readObjectsOnly(answer, KEY_BATTLES, readSummary);
}

// One player of id 7 named p7 and then an empty team give [[{"id":7,"username":"p7"}],[]]. Going
// through the list's player fields keeps the stored names equal to those that readStoredTeams
// looks up.
Value storedTeamsDocument(const std::vector<std::vector<ReplayPlayer>>& teams) {
    Value stored = Value::array();
    for (const std::vector<ReplayPlayer>& team : teams) {
        Value players = Value::array();
        for (const ReplayPlayer& player : team)
            players.push(playerFields(player).toValue());
        stored.push(std::move(players));
    }
    return stored;
}

// The inverse of storedTeamsDocument: every stored team gets an entry, even an empty one, so the
// teams' numbers hold.
std::vector<std::vector<ReplayPlayer>> readStoredTeams(const Value& stored) {
    std::vector<std::vector<ReplayPlayer>> teams;
    for (const Value& team : stored.items()) {
        std::vector<ReplayPlayer>& players = teams.emplace_back();
        for (const Value& player : team.items())
            players.push_back({player[replay::LIST_PLAYER_ID].asInt(), player[replay::LIST_PLAYER_USERNAME].asText()});
    }
    return teams;
}

TypedObject replayOpenRequest(int battleId) {
    return {{KEY_BATTLE_ID, battleId}};
}

int readReplayOpenRequest(const TypedObject& params) {
    return params.getInt(KEY_BATTLE_ID);
}

// A field's wire type follows from its member's C++ type: the two byte counts are 64 bits wide and
// are read back with getLong. Changing a member's type changes the wire.
TypedObject replayHeaderDocument(const ReplayHeader& header) {
    return {{KEY_BATTLE_ID, header.battleId},
            {KEY_REPLAY_DOWNLOAD_ID, header.downloadId},
            {KEY_REPLAY_FORMAT_VERSION, header.formatVersion},
            {KEY_REPLAY_COMPRESSION, header.compression},
            {KEY_REPLAY_COMPRESSED_BYTES, header.compressedBytes},
            {KEY_REPLAY_UNCOMPRESSED_BYTES, header.uncompressedBytes},
            {KEY_REPLAY_CHECKSUM_MD5, header.checksum},
            {KEY_REPLAY_FRAME_COUNT, header.frameCount},
            {KEY_REPLAY_CHUNK_COUNT, header.chunkCount},
            {KEY_REPLAY_CHUNK_SIZE, header.chunkSize},
            {KEY_REPLAY_CAPTURED_WITH_ERRORS, header.capturedWithErrors}};
}

// Nothing is checked here: version, compression, sizes and checksum come back as sent, for the
// caller to compare with the limits of ReplayFormat.h.
ReplayHeader readReplayHeader(const TypedObject& answer) {
    return {.battleId = answer.getInt(KEY_BATTLE_ID),
            .downloadId = answer.getString(KEY_REPLAY_DOWNLOAD_ID),
            .formatVersion = answer.getInt(KEY_REPLAY_FORMAT_VERSION),
            .compression = answer.getString(KEY_REPLAY_COMPRESSION),
            .compressedBytes = answer.getLong(KEY_REPLAY_COMPRESSED_BYTES),
            .uncompressedBytes = answer.getLong(KEY_REPLAY_UNCOMPRESSED_BYTES),
            .checksum = answer.getString(KEY_REPLAY_CHECKSUM_MD5),
            .frameCount = answer.getInt(KEY_REPLAY_FRAME_COUNT),
            .chunkCount = answer.getInt(KEY_REPLAY_CHUNK_COUNT),
            .chunkSize = answer.getInt(KEY_REPLAY_CHUNK_SIZE),
            .capturedWithErrors = answer.getBool(KEY_REPLAY_CAPTURED_WITH_ERRORS)};
}

TypedObject replayChunkRequest(const ReplayChunkRequest& request) {
    return {{KEY_REPLAY_DOWNLOAD_ID, request.downloadId}, {KEY_REPLAY_CHUNK_INDEX, request.index}};
}

ReplayChunkRequest readReplayChunkRequest(const TypedObject& params) {
    // The explicit -1 matters, since a default of 0 would turn a request without an index into one
    // for the first chunk.
    return {params.getString(KEY_REPLAY_DOWNLOAD_ID), params.getInt(KEY_REPLAY_CHUNK_INDEX, -1)};
}

TypedObject replayChunkDocument(const ReplayChunk& chunk) {
    return {{KEY_REPLAY_DOWNLOAD_ID, chunk.downloadId},
            {KEY_REPLAY_CHUNK_INDEX, chunk.index},
            {KEY_REPLAY_CHUNK_COUNT, chunk.count},
            {KEY_REPLAY_CHUNK_DATA, chunk.bytes}};
}

std::optional<ReplayChunk> readReplayChunk(const TypedObject& answer) {
    // The list of missing keys must be empty. With defaults instead, an answer lacking its index
    // would pass for chunk 0.
    if (!answer.missing({KEY_REPLAY_DOWNLOAD_ID, KEY_REPLAY_CHUNK_INDEX, KEY_REPLAY_CHUNK_COUNT, KEY_REPLAY_CHUNK_DATA})
             .empty()) {
        return std::nullopt;
    }
    return ReplayChunk{answer.getString(KEY_REPLAY_DOWNLOAD_ID), answer.getInt(KEY_REPLAY_CHUNK_INDEX),
                       answer.getInt(KEY_REPLAY_CHUNK_COUNT), answer.getBytes(KEY_REPLAY_CHUNK_DATA)};
}

}  // namespace brannoc

#pragma once

// The list of a player's stored battles, and the download of one in chunks, as both ends write and read them: each
// request and answer a record, each field under the wire type that it has always had. The stored battle that a
// download carries is the JSON document of ReplayFormat.h.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoc {

class TypedObject;
class Value;

/// Asks for the newest battles, or for those before one.
struct ReplayListRequest {
    bool operator==(const ReplayListRequest&) const = default;

    /// None for as many as the server gives.
    std::optional<int> limit;
    /// 0 for the newest.
    int beforeBattleId = 0;
};

struct ReplayPlayer {
    bool operator==(const ReplayPlayer&) const = default;

    int id = 0;
    std::string username;
};

/// A battle of the list, as the player who asks fought it.
struct ReplaySummary {
    bool operator==(const ReplaySummary&) const = default;

    int battleId = 0;
    std::string gameMode;
    std::int64_t startedAtMs = 0;
    /// A date and time, which stands in where the milliseconds are absent.
    std::string startedAt;
    std::vector<std::vector<ReplayPlayer>> teams;
    /// None where the list names no team of the player's.
    std::optional<int> viewerTeam;
    /// A `replay::Result` by its name, or anything else; "unknown" where the list names none.
    std::string result = "unknown";
};

/// What the opening of a download announces: the stored battle, and the chunks that it comes in.
struct ReplayHeader {
    bool operator==(const ReplayHeader&) const = default;

    int battleId = 0;
    std::string downloadId;
    int formatVersion = 0;
    std::string compression;
    std::int64_t compressedBytes = 0;
    std::int64_t uncompressedBytes = 0;
    /// The MD5 of the compressed bytes, in hexadecimal.
    std::string checksum;
    int frameCount = 0;
    int chunkCount = 0;
    int chunkSize = 0;
    bool capturedWithErrors = false;
};

struct ReplayChunkRequest {
    bool operator==(const ReplayChunkRequest&) const = default;

    std::string downloadId;
    /// From 0; an index that the request leaves out reads as -1, which no chunk has.
    int index = 0;
};

struct ReplayChunk {
    bool operator==(const ReplayChunk&) const = default;

    std::string downloadId;
    int index = 0;
    int count = 0;
    std::vector<std::uint8_t> bytes;
};

TypedObject replayListRequest(const ReplayListRequest& request);
/// A limit that is no number is none.
ReplayListRequest readReplayListRequest(const TypedObject& params);
/// Under `KEY_BATTLES`.
TypedObject replayListDocument(const std::vector<ReplaySummary>& battles);
/// The battle's id is the list's own key, else the one that a stored battle names it by, else the key of every battle.
std::vector<ReplaySummary> readReplayList(const TypedObject& answer);

/// The teams of a stored battle as the server keeps them beside it: a JSON document of the list's players, each team a
/// list in the order of the teams' numbers.
Value storedTeamsDocument(const std::vector<std::vector<ReplayPlayer>>& teams);
std::vector<std::vector<ReplayPlayer>> readStoredTeams(const Value& stored);

TypedObject replayOpenRequest(int battleId);
int readReplayOpenRequest(const TypedObject& params);
TypedObject replayHeaderDocument(const ReplayHeader& header);
ReplayHeader readReplayHeader(const TypedObject& answer);

TypedObject replayChunkRequest(const ReplayChunkRequest& request);
ReplayChunkRequest readReplayChunkRequest(const TypedObject& params);
TypedObject replayChunkDocument(const ReplayChunk& chunk);
/// None unless the answer holds all four fields.
std::optional<ReplayChunk> readReplayChunk(const TypedObject& answer);

}  // namespace brannoc

#include "protocol/Battle.h"
#include "protocol/ReplayFormat.h"
#include "protocol/Replays.h"

#include "support/WireLayout.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// The start is in 64-bit milliseconds and the sizes are 64-bit; a team is a list of players; the viewer's team is
// there only where the list names one. Each reads back whole.
TEST(ReplayMessagesTest, TheListAndADownloadKeepTheOrderAndTypesOfTheirWire) {
    const std::vector<ReplaySummary> battles{{.battleId = 12,
                                              .gameMode = "2v2",
                                              .startedAtMs = 1'800'000'000'000,
                                              .startedAt = "2027-01-15T08:00:00.000Z",
                                              .teams = {{{1, "Ann"}, {2, "Bob"}}, {{-1, "Bot"}}},
                                              .viewerTeam = 1,
                                              .result = "defeat"},
                                             {.battleId = 11}};
    const TypedObject list = replayListDocument(battles);
    EXPECT_EQ(layoutOf(list.getArray(KEY_BATTLES).at(0).asObject()),
              "battle_id:4 game_mode:8 started_at_ms:5 started_at:8 teams:15 viewer_team_index:4 result:8");
    EXPECT_EQ(
        layoutOf(
            list.getArray(KEY_BATTLES).at(0).asObject().getArray(replay::LIST_TEAMS).at(0).asArray().at(0).asObject()),
        "id:4 username:8");
    EXPECT_EQ(readReplayList(list), battles);

    const ReplayHeader header{.battleId = 12,
                              .downloadId = "3",
                              .formatVersion = 1,
                              .compression = "zlib",
                              .compressedBytes = 5'000'000'000,
                              .uncompressedBytes = 9,
                              .checksum = "ab",
                              .frameCount = 40,
                              .chunkCount = 2,
                              .chunkSize = 16384,
                              .capturedWithErrors = true};
    EXPECT_EQ(layoutOf(replayHeaderDocument(header)),
              "key_battle_id:4 key_replay_download_id:8 key_replay_format_version:4 key_replay_compression:8 "
              "key_replay_compressed_bytes:5 key_replay_uncompressed_bytes:5 key_replay_checksum_md5:8 "
              "key_replay_frame_count:4 key_replay_chunk_count:4 key_replay_chunk_size:4 "
              "key_replay_captured_with_errors:1");
    EXPECT_EQ(readReplayHeader(replayHeaderDocument(header)), header);

    const ReplayChunk chunk{"3", 1, 2, {7, 8}};
    EXPECT_EQ(layoutOf(replayChunkDocument(chunk)),
              "key_replay_download_id:8 key_replay_chunk_index:4 key_replay_chunk_count:4 key_replay_chunk_data:10");
    EXPECT_EQ(readReplayChunk(replayChunkDocument(chunk)), chunk);
    TypedObject partial = replayChunkDocument(chunk);
    partial.remove(KEY_REPLAY_CHUNK_COUNT);
    EXPECT_EQ(readReplayChunk(partial), std::nullopt);
}

// The list's request leaves out what it does not ask for, and a limit that is no number is none; a chunk's request
// without an index asks for none that there is.
TEST(ReplayMessagesTest, RequestsLeaveOutWhatTheyDoNotAsk) {
    EXPECT_TRUE(replayListRequest({}).empty());
    const ReplayListRequest older{.limit = 5, .beforeBattleId = 30};
    EXPECT_EQ(layoutOf(replayListRequest(older)), "key_limit:4 key_before_battle_id:4");
    EXPECT_EQ(readReplayListRequest(replayListRequest(older)), older);
    EXPECT_EQ(readReplayListRequest({{KEY_LIMIT, "5"}}).limit, std::nullopt);

    EXPECT_EQ(readReplayOpenRequest(replayOpenRequest(12)), 12);
    const ReplayChunkRequest next{"3", 1};
    EXPECT_EQ(readReplayChunkRequest(replayChunkRequest(next)), next);
    EXPECT_EQ(readReplayChunkRequest({{KEY_REPLAY_DOWNLOAD_ID, "3"}}).index, -1);
}

}  // namespace
}  // namespace brannoc

/*
 * Takes a replay through its whole way in: an opening answer announces sizes, checksum and counts,
 * chunks follow in order, and unpack checks and inflates the bytes and reads the JSON into a
 * ReplayData. Transfer builds answers that agree with each other, and a test then spoils one value
 * or the recording itself and compares the reason of the ReplayDownloadError. The last two tests
 * skip the download and check ReplayData::read on untidy frames and ReplayRecord on the order of
 * teams.
 */
#include "client/server/replay/ReplayDownload.h"

#include <gtest/gtest.h>

#include "client/server/replay/ReplayData.h"
#include "client/server/replay/ReplayRecord.h"
#include "platform/core/Digest.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/core/Zlib.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Battle.h"
#include "protocol/ReplayFormat.h"
#include "protocol/Replays.h"

namespace brannoc {
namespace {

using battle::BattleState;

// The smallest recording that unpacks: an init frame with the hand size, one playable state and
// the finish, with seq running from 1 without a gap.
constexpr char ARTIFACT[] = R"({"formatVersion": 1, "battleId": 7, "frameCount": 3, "frames": [
    {"seq": 1, "state_name": "init", "payload_json": {"key_hand_size": 4}},
    {"seq": 2, "state_name": "val_battle_state_moving", "payload_json": {}},
    {"seq": 3, "state_name": "val_battle_state_finished", "payload_json": {"key_battle_winner": 1}}]})";

/// A download in two chunks.
struct Transfer {
    // Without compression the answer still says "zlib", while sizes and checksum fit the raw
    // bytes, so inflating is the first step that can fail.
    explicit Transfer(const std::string& text = ARTIFACT, bool compressed = true) {
        const std::string bytes = compressed ? zlibCompress(text) : text;
        const auto middle = bytes.begin() + std::ssize(bytes) / 2;
        // The checksum covers the bytes as sent, not the text inside. It is in upper case, so the
        // comparison with a computed digest must not depend on case.
        open = {{KEY_SUCCESS, true},
                {KEY_BATTLE_ID, 7},
                {KEY_REPLAY_DOWNLOAD_ID, "d"},
                {KEY_REPLAY_FORMAT_VERSION, 1},
                {KEY_REPLAY_COMPRESSION, "zlib"},
                {KEY_REPLAY_COMPRESSED_BYTES, std::ssize(bytes)},
                {KEY_REPLAY_UNCOMPRESSED_BYTES, std::ssize(text)},
                {KEY_REPLAY_CHECKSUM_MD5, toUpper(md5Hex(bytes))},
                {KEY_REPLAY_FRAME_COUNT, 3},
                {KEY_REPLAY_CHUNK_COUNT, 2},
                {KEY_REPLAY_CHUNK_SIZE, 1000}};
        first = last = {{KEY_REPLAY_DOWNLOAD_ID, "d"}, {KEY_REPLAY_CHUNK_COUNT, 2}};
        // Chunk indexes start at 0. Both halves are far below the announced chunk size of 1000.
        first.put(KEY_REPLAY_CHUNK_INDEX, 0).put(KEY_REPLAY_CHUNK_DATA, ByteArray(bytes.begin(), middle));
        last.put(KEY_REPLAY_CHUNK_INDEX, 1).put(KEY_REPLAY_CHUNK_DATA, ByteArray(middle, bytes.end()));
    }

    // Each run starts a new ReplayDownload, since one instance keeps the chunks it has taken;
    // unpack comes after the last of them.
    std::shared_ptr<ReplayData> run() const {
        ReplayDownload download(open, "local");
        download.addChunk(first);
        download.addChunk(last);
        return download.unpack();
    }

    // Gives the reason of the refusal, or an empty string when the replay unpacks. An exception of
    // another type passes through and fails the test.
    std::string failure() const {
        try {
            run();
        } catch (const ReplayDownloadError& error) {
            return error.what();
        }
        return {};
    }

    TypedObject open, first, last;
};

TEST(ReplayDownload, UnpacksWhatWasAnnounced) {
    Transfer transfer;
    transfer.open.put(KEY_REPLAY_CAPTURED_WITH_ERRORS, true);
    const auto replay = transfer.run();
    EXPECT_TRUE(replay->isReplay && replay->capturedWithErrors);
    EXPECT_EQ(replay->replayBattleId, 7);
    // The recording names no room, so a placeholder is set.
    EXPECT_EQ(replay->roomName, "unknown_room");
    EXPECT_EQ(replay->handSize, 4);
    // Three frames were announced, but the init frame just gives its hand size and is not played.
    ASSERT_EQ(replay->frames.size(), 2u);
    EXPECT_EQ(replay->frames[1].payload.actions.result->winnerTeamIndex, 1);
}

TEST(ReplayDownload, KeepsTheRoomThatTheRecordingNames) {
    std::string artifact = ARTIFACT;
    // Position 1 is right behind the opening brace. Transfer measures the text after this change,
    // so sizes and checksum still fit.
    artifact.insert(1, R"("roomName": "battle-9", )");
    EXPECT_EQ(Transfer(artifact).run()->roomName, "battle-9");
}

TEST(ReplayDownload, RefusesAnswersThatDoNotAddUp) {
    // The member pointer says which answer to spoil. The three large numbers sit one above 2048,
    // 262144 and 33554432. Of the wrong last chunks, 900 bytes fit the chunk size but overrun the
    // announced total, whereas a single byte leaves the total short. Uncompressed sizes of 10 and
    // 9000 lie on either side of the real one, and battle 8 disagrees with the 7 inside the
    // recording.
    const struct {
        TypedObject Transfer::*answer;
        const char* key;
        TypedValue value;
        const char* reason;
    } cases[] = {
        {&Transfer::open, KEY_SUCCESS, false, "replay_open_failed"},
        {&Transfer::open, KEY_REPLAY_FRAME_COUNT, 2049, "replay_open_metadata_invalid"},
        {&Transfer::open, KEY_REPLAY_CHUNK_SIZE, 262145, "replay_open_metadata_invalid"},
        {&Transfer::open, KEY_REPLAY_UNCOMPRESSED_BYTES, 33554433, "replay_open_metadata_invalid"},
        {&Transfer::open, KEY_REPLAY_COMPRESSION, "gzip", "replay_open_metadata_invalid"},
        {&Transfer::last, KEY_REPLAY_CHUNK_INDEX, 0, "replay_chunk_sequence_invalid"},
        {&Transfer::last, KEY_REPLAY_DOWNLOAD_ID, "older", "replay_chunk_sequence_invalid"},
        {&Transfer::last, KEY_REPLAY_CHUNK_DATA, ByteArray(), "replay_chunk_payload_invalid"},
        {&Transfer::last, KEY_REPLAY_CHUNK_DATA, ByteArray(900), "replay_chunk_size_invalid"},
        {&Transfer::last, KEY_REPLAY_CHUNK_DATA, ByteArray(1), "replay_compressed_size_mismatch"},
        {&Transfer::open, KEY_REPLAY_CHECKSUM_MD5, std::string(32, '0'), "replay_checksum_mismatch"},
        {&Transfer::open, KEY_REPLAY_UNCOMPRESSED_BYTES, 10, "replay_uncompressed_size_mismatch"},
        {&Transfer::open, KEY_REPLAY_UNCOMPRESSED_BYTES, 9000, "replay_uncompressed_size_mismatch"},
        {&Transfer::open, KEY_BATTLE_ID, 8, "replay_artifact_invalid"},
    };
    for (const auto& [answer, key, value, reason] : cases) {
        // A new transfer for each case, so a single value is wrong and the reason can come from
        // nothing else.
        Transfer transfer;
        (transfer.*answer).put(key, value);
        EXPECT_EQ(transfer.failure(), reason) << key;
    }
}

TEST(ReplayDownload, RefusesABrokenArtifact) {
    EXPECT_EQ(Transfer(ARTIFACT, false).failure(), "replay_decompression_failed");
    // Inflates without trouble, as the text was cut before it was compressed, so the JSON parser
    // is what refuses it.
    EXPECT_EQ(Transfer("{\"frames\": [").failure(), "replay_json_invalid");
    // Each change is made before Transfer measures the text, so the download itself is in order
    // and the content is at fault: a second init frame, a state other than the finish at the end,
    // a gap in seq from 2 to 4, and a null payload.
    for (const auto& [from, to] : {std::pair{"val_battle_state_moving", "init"},
                                   {"state_finished", "state_scoring"},
                                   {"\"seq\": 3", "\"seq\": 4"},
                                   {"{}", "null"}}) {
        EXPECT_EQ(Transfer(replaceFirst(ARTIFACT, from, to)).failure(), "replay_artifact_invalid") << to;
    }
}

TEST(ReplayData, KeepsThePlayableFramesInOrderWithTheirTimes) {
    // Reading is more lenient here than in a download: seq starts at 9, the frames are out of
    // order, and battleID, key_replay_frames and key_battle_state_name are accepted as other
    // spellings of the usual keys.
    const auto replay = ReplayData::read(parseJson(R"({"battleID": 5, "key_replay_frames": [
        {"seq": 10, "state_name": "val_battle_state_shooting", "payload_json": {"key_battle_state_time": 5}},
        {"seq": 9, "key_battle_state_name": "val_battle_state_moving", "payload_json": {"key_hand_size": 3, "turn_no": 4}},
        null, {"seq": 11, "state_name": "nonsense"},
        {"seq": 13, "state_name": "val_battle_state_moving"}, {"seq": 12, "state_name": "val_battle_state_finished"}]})"));
    EXPECT_EQ(replay->replayBattleId, 5);
    EXPECT_EQ(replay->handSize, 3) << "without an init frame, the first one stands in";
    std::vector<std::tuple<BattleState, std::optional<int>, double>> frames;
    for (const ReplayFrame& frame : replay->frames)
        frames.emplace_back(frame.payload.state, frame.turn, frame.seconds);
    // Sorted by seq: 9, 10, 12. The null frame and the unknown state 11 are dropped, and so is 13,
    // which comes after the finish. The 5 in the Shooting payload does not become its seconds,
    // which are 12.
    EXPECT_EQ(frames, (decltype(frames){{BattleState::Moving, 4, 6},
                                        {BattleState::Shooting, std::nullopt, 12},
                                        {BattleState::Finished, std::nullopt, 1}}));
}

TEST(ReplayRecord, PutsTheViewersTeamFirstOnlyIfThereIsOne) {
    Value source = parseJson(R"({"battleId": 3, "teams": [[{"id": 1}], [{"id": 2}]], "viewer_team_index": 1})");
    // Wraps the battle in a list answer, so the record is made from what readReplayList yields.
    const auto read = [](const Value& battle) {
        return ReplayRecord::of(
            readReplayList(TypedObject{{KEY_BATTLES, TypedArray{TypedObject::fromValue(battle)}}}).at(0));
    };
    EXPECT_EQ(read(source).battleId, 3);
    // The viewer is in team 1, so that team moves to the front and player 2 comes first.
    EXPECT_EQ(read(source).teams[0][0].id, 2);
    // Index 2 is past the two teams, so they keep their order. set changes source itself, which is
    // why the next check reads the same battle.
    EXPECT_EQ(read(source.set("viewer_team_index", 2)).teams[0][0].id, 1);
    EXPECT_FALSE(read(source).knowsViewerTeam);
}

}  // namespace
}  // namespace brannoc

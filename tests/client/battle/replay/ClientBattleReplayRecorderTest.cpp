/*
 * Fills a replay recorder with frames, events, errors and health comparisons, and checks the
 * document it builds and the files it writes. The recorder keeps within limits on size, count and
 * nesting by leaving out what does not fit, and notes this in the document. Writing is delayed, so
 * the last test moves the runtime's clock forward before it looks in the folder.
 */
#include "client/battle/replay/ClientBattleReplayRecorder.h"

#include <gtest/gtest.h>

#include "client/server/replay/RecordedBattles.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "protocol/Battle.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

using Recorder = ClientBattleReplayRecorder;

constexpr char MOVING[] = "val_battle_state_moving";
constexpr char FINISHED[] = "val_battle_state_finished";

class ReplayRecorder : public testing::Test, protected TestRuntime {
protected:
    Recorder _recorder{"room", 1};
};

// A finished frame with a winner replaces one without, and a later winner does not replace the
// first: of none, 1 and 0, the 1 stays.
TEST_F(ReplayRecorder, TheFinishedFrameWithTheWinnerIsTheOneKept) {
    _recorder.captureFrame(1, FINISHED, Value::object());
    _recorder.captureFrame(1, FINISHED, Value::object({{KEY_BATTLE_WINNER, 1}}));
    _recorder.captureFrame(1, FINISHED, Value::object({{KEY_BATTLE_WINNER, 0}}));
    const Value document = _recorder.buildReplayObject();
    ASSERT_EQ(document["replayFrames"].size(), 1u);
    EXPECT_EQ(document["replayFrames"].items()[0]["seq"], Value(1));
    EXPECT_EQ(document["replayFrames"].items()[0]["payload_json"][KEY_BATTLE_WINNER], Value(1));
    EXPECT_TRUE(document["truncated"].isFalse());
}

TEST_F(ReplayRecorder, DropsWhatPassesALimitAndGoesOnWithWhatFits) {
    // The text alone is as long as the whole estimate may be, so the frame around it takes it past
    // the limit.
    _recorder.captureFrame(1, MOVING, Value::object({{"huge", std::string(Recorder::MAX_ESTIMATED_JSON_CHARS, 'x')}}));
    EXPECT_TRUE(_recorder.buildReplayObject()["truncated"].isTrue());
    // The dropped frame must not use up the space, and repeated frames of one turn and state are
    // kept apart here, so both lists fill to their limits.
    for (int i = 0; i < 600; ++i) {
        _recorder.captureFrame(1, MOVING, Value::object());
        _recorder.captureDiagnosticEvent("hit", {}, 1);
    }
    EXPECT_EQ(_recorder.buildReplayObject()["replayFrames"].size(), Recorder::MAX_FRAMES);
    EXPECT_EQ(_recorder.buildReplayObject()["diagnosticEvents"].size(), Recorder::MAX_EVENTS);
}

// The file is read back by the same reader as any other JSON text, so a frame that it could not read is said instead.
TEST_F(ReplayRecorder, AFrameThatCouldNotBeReadBackIsAnErrorAndTheFileStaysReadable) {
    // Builds objects inside each other, the innermost one empty: a depth of 3 gives two "in" keys
    // around an empty object.
    const auto nested = [](std::size_t depth) {
        Value value = Value::object();
        for (std::size_t i = 1; i < depth; ++i)
            value = Value::object({{"in", std::move(value)}});
        return value;
    };
    // The document, its list of frames and the frame itself take three levels, so this payload
    // just reaches the reader's limit. The next ones are one level too deep.
    _recorder.captureFrame(1, MOVING, nested(MAX_JSON_DEPTH - 3));
    for (int i = 0; i < 40; ++i)
        _recorder.captureFrame(2, FINISHED, nested(MAX_JSON_DEPTH - 2));
    // A frame with an empty state is not kept, so the single frame from turn 1 remains.
    _recorder.captureFrame(3, "", Value::object());
    _recorder.addReplayError(Value());

    const Value document = parseJson(toJson(_recorder.buildReplayObject()));
    ASSERT_EQ(document["replayFrames"].size(), 1u);
    EXPECT_EQ(document["replayFrames"].items()[0]["turn_no"], Value(1));
    ASSERT_EQ(document["replayErrors"].size(), Recorder::MAX_REPLAY_ERRORS);
    EXPECT_EQ(document["replayErrors"].items()[0]["type"], Value("frame_serialization"));
    EXPECT_EQ(document["replayErrors"].items()[0]["state"], Value(FINISHED));
    EXPECT_FALSE(document["replayErrors"].items()[0]["message"].asText().empty());
    // The finished frames were refused, so they do not mark the battle as finished either.
    EXPECT_TRUE(document["isFinished"].isFalse());
}

TEST_F(ReplayRecorder, ReportsOnlyRealDifferencesInHealth) {
    // A gap of 0.05 is let pass, while 0.0516 is reported, rounded to 0.052. Tank 3 is in one list
    // alone, and the count is still 1.
    _recorder.captureHealthComparison(1, MOVING, {{1, 0}, {2, 0}}, {{1, 0.05}, {2, 0.0516}, {3, 9}}, UnitKind::Tank);
    const Value document = _recorder.buildReplayObject();
    EXPECT_EQ(document["divergenceCount"], Value(1));
    EXPECT_EQ(document["diagnosticEvents"].items().at(0)["data"]["differences"].items().at(0)["delta"], Value(0.052));
}

// Each recorder goes out of scope with its write still pending, and the write must happen all the
// same. Repeated requests must not add files: a second one for a later battle could push 123 out
// of the three kept.
TEST_F(ReplayRecorder, WritesOnceEvenAfterItsBattleAndKeepsThreeFiles) {
    for (const int battleID : {11, 123, 124, 125}) {
        const auto recorder = std::make_shared<Recorder>("room #1/a", battleID);
        recorder->captureFrame(0, "init", Value::object());
        recorder->persistSoon(1000);
        recorder->persistSoon();
        advance(100);
        recorder->persistSoon();
    }
    advance(2000);
    EXPECT_EQ(listFolder(runtime().dataPath(RECORDED_BATTLES_FOLDER)).size(), 3u);
    EXPECT_FALSE(findRecordedBattle(11));
    // Battle 12 was never recorded, and must not be found through the names of 123 to 125, which
    // begin with the same digits.
    EXPECT_FALSE(findRecordedBattle(12));
    // What does not suit a file name turns into underscores, a run of such characters into one:
    // "room #1/a" becomes "room_1_a".
    EXPECT_TRUE(findRecordedBattle(123).value().starts_with("battles/client_diagnostics/battle_123_room_1_a_"));
}

}  // namespace
}  // namespace brannoc

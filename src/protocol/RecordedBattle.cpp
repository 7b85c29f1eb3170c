/*
 * Turns a recorded battle into one document and back, with smaller writers for the events, health
 * comparisons and errors that such a file can list. The battle's writer consumes its argument,
 * moving frames, errors and events into the result, and puts the format's fixed marks beside them.
 * The reader consumes its document too, and accepts the older keys for frames, errors and battle
 * id. Errors and events pass through as ready-made values, checked only for being lists when read.
 */
#include "protocol/RecordedBattle.h"

#include "protocol/Battle.h"
#include "protocol/ReplayFormat.h"

namespace brannoc {
namespace {

// The older key counts only when the newer one has no value at all: a newer field of the wrong
// type still wins. The result refers into the document, so it must be used or copied while the
// document lives.
const Value& either(const Value& document, std::string_view key, std::string_view olderKey) {
    return document[key].hasValue() ? document[key] : document[olderKey];
}

// Keeps the promise that a battle's errors and events are arrays even when the file holds nothing,
// or something else, under their keys.
Value listOrEmpty(Value list) {
    return list.isArray() ? std::move(list) : Value::array();
}

}  // namespace

Value recordingEventDocument(RecordingEvent event) {
    return Value::object({{replay::EVENT_TYPE, std::move(event.type)},
                          {replay::TURN, event.turn},
                          {replay::STATE_NAME, std::move(event.stateName)},
                          {replay::EVENT_AT_MS, event.atMs},
                          {replay::EVENT_DATA, std::move(event.data)}});
}

// The delta is written as it was given, not worked out here from the other two numbers, so whoever
// fills the record must keep the three in agreement.
Value healthDivergenceDocument(const HealthDivergence& divergence) {
    Value differences = Value::array();
    for (const HealthDifference& difference : divergence.differences) {
        differences.push(Value::object({{replay::DIFFERENCE_ID, difference.id},
                                        {replay::DIFFERENCE_PREDICTED, difference.predicted},
                                        {replay::DIFFERENCE_AUTHORITATIVE, difference.authoritative},
                                        {replay::DIFFERENCE_DELTA, difference.delta}}));
    }
    return Value::object({{replay::DIVERGENCE_COMPARED_STATE, divergence.comparedState},
                          {replay::DIVERGENCE_UNIT_TYPE, wireName(divergence.unitKind)},
                          {replay::DIVERGENCE_DIFFERENCES, std::move(differences)}});
}

// Ids become text because they are the keys of an object: the pair 12 and 80.5 is written as "12":
// 80.5.
Value healthUpdateDocument(const HealthUpdate& update) {
    Value healths = Value::object();
    for (const auto& [id, health] : update.healths)
        healths.set(std::to_string(id), health);
    return Value::object({{replay::UPDATE_SOURCE, wireName(update.source)},
                          {replay::UPDATE_BATTLE_STATE, update.battleState},
                          {replay::UPDATE_HEALTHS, std::move(healths)}});
}

Value recordingErrorDocument(const RecordingError& error) {
    return Value::object(
        {{replay::EVENT_TYPE, error.type}, {replay::ERROR_STATE, error.state}, {replay::ERROR_MESSAGE, error.message}});
}

// Takes the battle by value so that its lists can be moved out; a caller who still needs the
// battle passes a copy. The server target is not written, so reading a file and writing it again
// drops that field.
Value recordedBattleDocument(RecordedBattle battle) {
    Value frames = Value::array();
    for (StoredFrame& frame : battle.frames)
        frames.push(storedFrameDocument(std::move(frame)));
    // Refers into the battle, which stays valid below because the moves take only its frames,
    // errors and events.
    const RecordingClient& client = battle.client;
    return Value::object({{replay::FORMAT, replay::FORMAT_VERSION},
                          {replay::FILE_SUCCESS, true},
                          {replay::FILE_IS_REPLAY, true},
                          {replay::FILE_RECORDING_MODE, replay::LIVE_RECORDING},
                          {replay::FILE_IS_FINISHED, battle.isFinished},
                          {replay::FILE_FRAMES, std::move(frames)},
                          {replay::FILE_ERRORS, std::move(battle.errors)},
                          {replay::FILE_DIAGNOSTIC_EVENTS, std::move(battle.diagnosticEvents)},
                          {replay::FILE_DIVERGENCE_COUNT, battle.divergenceCount},
                          {replay::FILE_TRUNCATED, battle.truncated},
                          {replay::ROOM_NAME, battle.roomName},
                          {replay::FILE_SOURCE, replay::CLIENT_DIAGNOSTIC},
                          {replay::FILE_GENERATED_AT_MS, battle.generatedAtMs},
                          {replay::FILE_CLIENT, Value::object({{replay::FILE_CLIENT_USER_ID, client.userId},
                                                               {replay::FILE_CLIENT_APP_VERSION, client.appVersion},
                                                               {replay::FILE_CLIENT_PLATFORM, client.platform},
                                                               {replay::FILE_CLIENT_OS, client.os}})},
                          {KEY_BATTLE_ID, battle.battleId},
                          {replay::FILE_OLD_BATTLE_ID, battle.battleId}});
}

// Fields are read one by one with fallbacks, and neither the format version nor the fixed marks
// are checked, so a document without them is still read.
RecordedBattle readRecordedBattle(Value document) {
    RecordedBattle battle;
    // The same choice as `either` makes, but of the key rather than the value, since the frames
    // are then edited in place.
    const char* const framesKey = document[replay::FILE_FRAMES].hasValue() ? replay::FILE_FRAMES : KEY_REPLAY_FRAMES;
    // Moves each frame out of the document, which avoids copying them but leaves that list spent,
    // so nothing after this loop may read the frames from it.
    for (Value& frame : document.edit(framesKey).editItems()) {
        // Skipped items close the gap: a list of object, number, object gives two frames, so a
        // frame's index here need not be its index in the file.
        if (frame.isObject())
            battle.frames.push_back(readStoredFrame(std::move(frame)));
    }
    battle.errors = listOrEmpty(either(document, replay::FILE_ERRORS, KEY_REPLAY_ERRORS));
    battle.diagnosticEvents = listOrEmpty(document[replay::FILE_DIAGNOSTIC_EVENTS]);
    battle.isFinished = document[replay::FILE_IS_FINISHED].asBool();
    battle.divergenceCount = document[replay::FILE_DIVERGENCE_COUNT].asInt64();
    battle.truncated = document[replay::FILE_TRUNCATED].asBool();
    battle.roomName = document[replay::ROOM_NAME].textOr(replay::UNKNOWN_ROOM);
    battle.generatedAtMs = document[replay::FILE_GENERATED_AT_MS].asInt64();
    const Value& client = document[replay::FILE_CLIENT];
    battle.client = {client[replay::FILE_CLIENT_USER_ID].asInt(), client[replay::FILE_CLIENT_APP_VERSION].asText(),
                     client[replay::FILE_CLIENT_PLATFORM].asText(), client[replay::FILE_CLIENT_OS].asText()};
    // Three keys are tried in turn. The writer above fills the last two alike, so its own files
    // get their id from the fallback: with no `FILE_BATTLE_ID` and 7 under `KEY_BATTLE_ID`, the id
    // is 7.
    battle.battleId =
        document[replay::FILE_BATTLE_ID].intOr(either(document, KEY_BATTLE_ID, replay::FILE_OLD_BATTLE_ID).asInt());
    battle.serverTarget = document[replay::FILE_SERVER_TARGET].asText();
    return battle;
}

}  // namespace brannoc

/*
 * Translates the records of a battle search into wire objects and back, one writer and one reader
 * for most of them. Some writers leave out a key whose field is empty, while the readers ask for
 * their keys without testing for presence and so rely on what the typed getters give for a missing
 * one. The start and the reconnect share one record and one reader but have a writer each. Nothing
 * here keeps state between calls.
 */
#include "protocol/BattleSearch.h"

#include "protocol/AnswerKeys.h"
#include "protocol/LadderBattle.h"
#include "protocol/Matchmaking.h"
#include "protocol/Rooms.h"

namespace brannoc {

TypedObject battleSearchRequest(const BattleSearch& search) {
    TypedObject request{{KEY_BATTLE_INCLUDE_BOTS, search.includeBots},
                        {KEY_BATTLE_GAME_MODE, LongText{search.gameMode}}};
    if (!search.attemptId.empty())
        request.put(KEY_MATCHMAKING_ATTEMPT_ID, search.attemptId);
    // Decks count from 1, so 0 stands for a search that is not on the map. The index decides for
    // both fields: with index 2 the deck and the payload go out, with index 0 a payload that is
    // set is dropped too.
    if (search.keshMapDeckIndex > 0) {
        request.put(KEY_KESH_MAP_DECK_INDEX, search.keshMapDeckIndex);
        request.put(KEY_KESH_MAP_LADDER_PAYLOAD, search.ladderPayload);
    }
    if (!search.buddyNames.empty())
        request.put(KEY_BUDDY_NAMES, search.buddyNames);
    request.put(KEY_TELEMETRY_ENTRY, search.telemetryEntry);
    return request;
}

BattleSearch readBattleSearch(const TypedObject& request) {
    return {.gameMode = request.getString(KEY_BATTLE_GAME_MODE),
            .includeBots = request.getBool(KEY_BATTLE_INCLUDE_BOTS),
            .attemptId = request.getString(KEY_MATCHMAKING_ATTEMPT_ID),
            .keshMapDeckIndex = request.getInt(KEY_KESH_MAP_DECK_INDEX),
            .ladderPayload = request.getString(KEY_KESH_MAP_LADDER_PAYLOAD),
            .buddyNames = request.getStrings(KEY_BUDDY_NAMES),
            .telemetryEntry = request.getString(KEY_TELEMETRY_ENTRY)};
}

TypedObject tutorialBattleRequest(const TutorialBattleRequest& tutorial) {
    return {{KEY_BATTLE_GAME_MODE, LongText{tutorial.gameMode}},
            {KEY_TUTORIAL_BATTLE_NAME, LongText{tutorial.tutorialName}},
            {KEY_TELEMETRY_ENTRY, tutorial.telemetryEntry}};
}

TutorialBattleRequest readTutorialBattleRequest(const TypedObject& request) {
    return {.gameMode = request.getString(KEY_BATTLE_GAME_MODE),
            .tutorialName = request.getString(KEY_TUTORIAL_BATTLE_NAME),
            .telemetryEntry = request.getString(KEY_TELEMETRY_ENTRY)};
}

// The attempt alone decides whether there is a request: an empty attempt gives nullopt even if a
// room name is set, so the caller has to test the result before sending.
std::optional<TypedObject> battleStartRequest(const BattleRoomRequest& start) {
    if (start.attemptId.empty())
        return std::nullopt;
    return TypedObject{{KEY_MATCHMAKING_ATTEMPT_ID, start.attemptId}, {KEY_ROOM_NAME, start.roomName}};
}

TypedObject battleReconnectRequest(const BattleRoomRequest& reconnect) {
    // An attempt set in the record is ignored here, though the same record at a start would send
    // it.
    return {{KEY_ROOM_NAME, reconnect.roomName}};
}

// Reads both the start and the reconnect. A reconnect never holds the attempt's key, so the
// attempt tells the two apart only as far as a start was written with one.
BattleRoomRequest readBattleRoomRequest(const TypedObject& request) {
    return {.attemptId = request.getString(KEY_MATCHMAKING_ATTEMPT_ID), .roomName = request.getString(KEY_ROOM_NAME)};
}

TypedObject attemptControlRequest(const AttemptControl& control) {
    TypedObject request{{KEY_MATCHMAKING_ATTEMPT_ID, control.attemptId}};
    if (!control.partyToken.empty())
        request.put(KEY_PARTY_TOKEN, control.partyToken);
    return request;
}

AttemptControl readAttemptControl(const TypedObject& request) {
    return {.attemptId = request.getString(KEY_MATCHMAKING_ATTEMPT_ID),
            .partyToken = request.getString(KEY_PARTY_TOKEN)};
}

// Writes the same six keys for any report, empty texts included, unlike the requests above that
// leave empty fields out.
TypedObject matchmakingStateDocument(const MatchmakingState& report) {
    return {{KEY_MATCHMAKING_ATTEMPT_ID, report.attemptId},
            {KEY_MATCHMAKING_STATE, report.state ? wireName(*report.state) : std::string_view()},
            {KEY_MATCHMAKING_LOCKED, report.locked},
            {KEY_PARTY_TOKEN, report.partyToken},
            {KEY_ROOM_NAME, report.roomName},
            {KEY_REASON, report.reason}};
}

MatchmakingState readMatchmakingState(const TypedObject& answer) {
    // A name outside the table, such as one that a newer server might send, leaves the state empty
    // instead of failing the whole answer. The named initialisers have to keep the struct's order
    // of declaration, which differs from the order in which the document is written.
    return {.attemptId = answer.getString(KEY_MATCHMAKING_ATTEMPT_ID),
            .state = fromWireName<AttemptState>(answer.getString(KEY_MATCHMAKING_STATE)),
            .reason = answer.getString(KEY_REASON),
            .locked = answer.getBool(KEY_MATCHMAKING_LOCKED),
            .roomName = answer.getString(KEY_ROOM_NAME),
            .partyToken = answer.getString(KEY_PARTY_TOKEN)};
}

TypedObject readyUserCountDocument(const ReadyUserCount& ready) {
    TypedObject answer{{KEY_USER_COUNT, ready.userCount}};
    if (!ready.reasonCode.empty())
        answer.put(KEY_REASON, ready.reasonCode);
    return answer;
}

ReadyUserCount readReadyUserCount(const TypedObject& answer) {
    // By position: the count, then the reason, as the struct declares them.
    return {answer.getInt(KEY_USER_COUNT), answer.getString(KEY_REASON)};
}

TypedObject matchmakingFailureDocument(const MatchmakingFailure& failure) {
    return {{KEY_MESSAGE, failure.message}};
}

MatchmakingFailure readMatchmakingFailure(const TypedObject& answer) {
    return {answer.getString(KEY_MESSAGE)};
}

}  // namespace brannoc

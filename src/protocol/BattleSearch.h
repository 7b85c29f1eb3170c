#pragma once

// The requests that look for a battle, a lesson's, a battle's start and return, and a search's query and cancel, as
// records: the client writes each and the server reads it with the pair below it. Then the search's answers, which
// the server writes and the client reads.

#include "platform/net/TypedObject.h"

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

/// Of Matchmaking.h, with the requests and answers that these records are sent as.
enum class AttemptState;

/// The client's own mark of an entry, which it finds again in its telemetry.
inline constexpr char KEY_TELEMETRY_ENTRY[] = "telemetryEntryId";

/// Asks for a battle of a mode, or asks again on a search that is under way: `REQ_NEW_BATTLE`.
struct BattleSearch {
    std::string gameMode;
    bool includeBots = false;
    /// Of a team mode's search, which the client names; empty otherwise.
    std::string attemptId;
    /// Of a battle on the territory map: the war deck, counted from 1, and the player's map as a JSON text.
    int keshMapDeckIndex = 0;
    std::string ladderPayload;
    /// The friends that the player brings along.
    std::vector<std::string> buddyNames;
    /// The client's own mark of the entry, which it finds again in its telemetry.
    std::string telemetryEntry;

    bool operator==(const BattleSearch&) const = default;
};

/// Asks for a lesson's battle: `REQ_TUTORIAL_BATTLE`.
struct TutorialBattleRequest {
    std::string gameMode;
    std::string tutorialName;
    std::string telemetryEntry;

    bool operator==(const TutorialBattleRequest&) const = default;
};

/// Tells that the battle's room is ready for its start (`REQ_START_BATTLE`), and asks for a battle under way again
/// (`REQ_BATTLE_RECONNECT`, which names the room alone).
struct BattleRoomRequest {
    /// Of a team mode's search, at the start; empty otherwise.
    std::string attemptId;
    std::string roomName;

    bool operator==(const BattleRoomRequest&) const = default;
};

/// Asks how a search stands (`REQ_MATCHMAKING_STATE`), or cancels it (`REQ_MATCHMAKING_CANCEL`).
struct AttemptControl {
    std::string attemptId;
    /// The party that the search is for, if any.
    std::string partyToken;

    bool operator==(const AttemptControl&) const = default;
};

/// The deck and the map go out only with a deck, the attempt and the friends only where there are any.
TypedObject battleSearchRequest(const BattleSearch& search);
BattleSearch readBattleSearch(const TypedObject& request);
TypedObject tutorialBattleRequest(const TutorialBattleRequest& tutorial);
TutorialBattleRequest readTutorialBattleRequest(const TypedObject& request);
/// A start that no search waits for carries nothing.
std::optional<TypedObject> battleStartRequest(const BattleRoomRequest& start);
TypedObject battleReconnectRequest(const BattleRoomRequest& reconnect);
BattleRoomRequest readBattleRoomRequest(const TypedObject& request);
/// The party's token goes out only where there is one.
TypedObject attemptControlRequest(const AttemptControl& control);
AttemptControl readAttemptControl(const TypedObject& request);

/// Where a team mode's search stands: `CMD_MATCHMAKING_STATE`.
struct MatchmakingState {
    bool operator==(const MatchmakingState&) const = default;

    std::string attemptId;
    /// Nothing for a state outside the table, which counts as one more step of an open search.
    std::optional<AttemptState> state;
    /// Why it ended: the key of a text, or empty.
    std::string reason;
    /// Its owner can no longer cancel it.
    bool locked = false;
    std::string roomName;
    std::string partyToken;
};

/// How many of the seats are taken while the player waits, and why the wait goes on where the server says:
/// `CMD_UPDATE_READY_USER_COUNT`.
struct ReadyUserCount {
    bool operator==(const ReadyUserCount&) const = default;

    int userCount = 0;
    std::string reasonCode;
};

/// A search or a lesson that found no room for its battle: `CMD_MATCHMAKING_FAILED`.
struct MatchmakingFailure {
    bool operator==(const MatchmakingFailure&) const = default;

    std::string message;
};

/// A state that is none of the table's goes out as the empty name.
TypedObject matchmakingStateDocument(const MatchmakingState& report);
MatchmakingState readMatchmakingState(const TypedObject& answer);
/// The reason goes out only where there is one.
TypedObject readyUserCountDocument(const ReadyUserCount& ready);
ReadyUserCount readReadyUserCount(const TypedObject& answer);
TypedObject matchmakingFailureDocument(const MatchmakingFailure& failure);
MatchmakingFailure readMatchmakingFailure(const TypedObject& answer);

}  // namespace brannoc

#pragma once

// What the connection was doing when something went wrong, and the reports of responses that cannot be used.

#include "client/log/GameLog.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/Severity.h"

#include <set>

namespace brannoc {

class TypedObject;

/// One line of the hub's log.
template <class... Values>
void printLine(const Values&... values) {
    GameLog::print("SERVER MAN :::", values...);
}

/// Weapon selections, movement samples and controls.
bool isBattleControlRequest(std::string_view request);
/// Tells telemetry alone that a request was refused.
void recordRequestRejection(std::string_view request, std::string_view reason);

struct LastResponse {
    std::string name;
    std::int64_t atMs = 0;
    std::vector<std::string> keys;
    /// The room joined last at the time.
    std::string room;
};

/// Times are on the wall clock.
struct JoinRecord {
    std::string roomName;
    std::int64_t attemptAtMs = 0;
    /// "success:" and the room, or "error:" and the server's words.
    std::string result;
    std::int64_t resultAtMs = 0;
};

class HubDiagnostics {
public:
    static HubDiagnostics& instance();
    const LastResponse& lastResponse() const { return _lastResponse; }
    /// The last response and the last join, as the members that error reports carry: a part of each report's own
    /// document, which the reporter chooses.
    Value errorContext() const;

    /// For the room's traffic, as it asks to join a room and as the server answers.
    void noteJoinAttempt(std::string roomName);
    void noteJoinResult(std::string result);

    /// For the router, as it takes up a response.
    void beginResponse(std::string_view name, const TypedObject& params);
    /// Whether an error was reported for the response being routed.
    bool isResponseInvalid() const { return _responseInvalid; }

    /// Reports once per run that a response of this name lacks these keys.
    void logMissingExtensionParams(std::string_view response, const std::vector<std::string>& missing,
                                   const TypedObject* params = nullptr, Severity severity = Severity::Warning);
    /// Reports that a scene's handler could not use an event, or waited for one in vain. `extra` adds members.
    void logServerEventIssue(std::string_view scene, std::string_view handler, std::string_view detail,
                             const Value& extra = {}) const;
    /// Reports unusable battle data, and ends the handling of its response by throwing InvalidAnswer.
    [[noreturn]] void failBattleData(std::string_view response, std::string_view detail,
                                     const TypedObject* params = nullptr) const;

private:
    LastResponse _lastResponse;
    JoinRecord _lastJoin;
    bool _responseInvalid = false;
    std::set<std::string> _reported;
};

}  // namespace brannoc

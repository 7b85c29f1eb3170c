/*
 * Gathers what the hub, the battle traffic and the liveness watch know of the connection into one
 * record for the log, and uploads a battle's diagnostic file. An upload passes through checks of
 * the arguments, the file's size, its content and its compressed size before it is sent. A check
 * that fails goes through `refuse`, which publishes the same result event that is bound to the
 * server's answer, so a caller listens in one place for both.
 */
#include "client/server/battle/BattleDiagnosticsTraffic.h"

#include "client/server/battle/BattleTraffic.h"
#include "client/server/hub/HubDiagnostics.h"
#include "client/server/hub/LivenessWatch.h"
#include "client/server/hub/ResponseRouter.h"
#include "client/util/PlatformUtil.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/core/Zlib.h"
#include "platform/net/GameServerClient.h"
#include "protocol/Diagnostics.h"
#include "protocol/ReplayFormat.h"

#include <filesystem>

namespace brannoc {
namespace {

// Holds for the file as it lies on disk. A file of exactly 1,048,576 bytes passes, and one byte
// more is refused.
constexpr std::size_t MAX_FILE_BYTES = 1'048'576;
// Holds for the compressed bytes, which are what is sent. A file of 1,000,000 bytes that shrinks
// to 200,000 passes; one that shrinks to 300,000 is refused as too large, although its own size
// was fine.
constexpr std::size_t MAX_COMPRESSED_BYTES = 262'144;
constexpr std::size_t MAX_DESCRIPTION_LENGTH = 1000;

// Only these three fields are taken from the answer, so `reason` stays empty even where `success`
// is false.
DiagnosticReportResult readReportResult(const TypedObject& params) {
    const DiagnosticReportAnswer answer = readDiagnosticReportAnswer(params);
    return {.success = answer.success, .battleId = answer.battleId, .reportId = answer.reportId};
}

// A start of 0 or less means that the event has not happened, and gives -1. The wall clock can be
// set back, so a negative age is raised to 0: a start of 5000 gives 300 at 5300, and 0 at 4900.
std::int64_t ageOf(std::int64_t startMs) {
    return startMs > 0 ? std::max<std::int64_t>(0, wallMs() - startMs) : -1;
}

/// Kept to 32 bits, as the watch counts it: it wraps rather than turn negative.
std::int64_t healthyAgeMs(std::int64_t lastHealthyUptimeMs) {
    // The cast does the wrapping: a difference of -500 comes out as 4,294,966,796. A very large
    // age in a log can therefore mean a healthy moment slightly ahead of the uptime read here, not
    // a long silence.
    return static_cast<std::uint32_t>(uptimeMs() - lastHealthyUptimeMs);
}

// Keeps one entry for each slot of the client's list, in its order. An empty slot becomes an empty
// entry instead of being skipped, so the log shows that it was there. Without a client the list is
// empty.
std::vector<std::optional<JoinedRoomSummary>> summarizeJoinedRooms(const GameServerClient* client) {
    std::vector<std::optional<JoinedRoomSummary>> rooms;
    if (!client)
        return rooms;
    for (const Room* const room : client->joinedRooms()) {
        if (!room) {
            rooms.emplace_back();
            continue;
        }
        // `mySelf` is tested before it is dereferenced, so `containsSelf` is also false while the
        // client has no user, not only when the room fails to list it.
        rooms.push_back(JoinedRoomSummary{.id = room->id,
                                          .name = room->name,
                                          .group = room->group,
                                          .containsSelf = client->mySelf() && room->contains(*client->mySelf())});
    }
    return rooms;
}

Value optionalText(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value(nullptr);
}

// An empty slot is written as an object whose name is the text "null", with no id, group or
// `containsSelf`. A room that is really called "null" can still be told apart by its other keys.
Value joinedRoomsDocument(const std::vector<std::optional<JoinedRoomSummary>>& rooms) {
    Value list = Value::array();
    for (const std::optional<JoinedRoomSummary>& room : rooms) {
        if (!room) {
            list.push(Value::object({{"name", "null"}}));
            continue;
        }
        list.push(Value::object(
            {{"id", room->id}, {"name", room->name}, {"group", room->group}, {"containsSelf", room->containsSelf}}));
    }
    return list;
}

}  // namespace

BattleDiagnosticsTraffic& BattleDiagnosticsTraffic::instance() {
    return service<BattleDiagnosticsTraffic>();
}

BattleDiagnosticsTraffic::BattleDiagnosticsTraffic() {
    relay(CMD_BATTLE_DIAGNOSTIC_REPORT, BATTLE_DIAGNOSTIC_REPORT_RESULT, readReportResult);
    // The hook reports a refused request by its name, so other requests have to be filtered out
    // here. Without the test, a refusal of something unrelated would be published as a failed
    // upload.
    listen(hub(), hook::REQUEST_REFUSED, [this](const hook::Rejection& rejection) {
        if (rejection.request == REQ_BATTLE_DIAGNOSTIC_REPORT)
            refuse(std::string(rejection.reason));
    });
}

// Missing texts are written as null, while an unknown port or age stays the number -1. A new field
// of NetworkDiagnostics reaches the log only when it is added here as well.
Value networkDiagnosticsDocument(const NetworkDiagnostics& diagnostics) {
    return Value::object({{"nowMs", diagnostics.nowMs},
                          {"connected", diagnostics.connected},
                          {"currentIp", optionalText(diagnostics.currentIp)},
                          {"currentPort", diagnostics.currentPort},
                          {"connectionMode", optionalText(diagnostics.connectionMode)},
                          {"serverTarget", diagnostics.serverTarget},
                          {"serverTargetSource", diagnostics.serverTargetSource},
                          {"isLoggedIn", diagnostics.isLoggedIn},
                          {"lastJoined", optionalText(diagnostics.lastJoined)},
                          {"joinedRooms", joinedRoomsDocument(diagnostics.joinedRooms)},
                          {"lastCmd", diagnostics.lastCmd},
                          {"lastCmdKeys", diagnostics.lastCmdKeys},
                          {"lastCmdRoom", diagnostics.lastCmdRoom},
                          {"lastCmdAgeMs", diagnostics.lastCmdAgeMs},
                          {"lastClientRequestCmd", diagnostics.lastClientRequestCmd},
                          {"lastClientRequestRoom", diagnostics.lastClientRequestRoom},
                          {"lastClientRequestAgeMs", diagnostics.lastClientRequestAgeMs},
                          {"lastPingPongAgeMs", diagnostics.lastPingPongAgeMs},
                          {"lastPingPongLatency", diagnostics.lastPingPongLatency},
                          {"pingPongCount", diagnostics.pingPongCount},
                          {"lastPingPongTimeoutAgeMs", diagnostics.lastPingPongTimeoutAgeMs},
                          {"pingPongTimeoutCount", diagnostics.pingPongTimeoutCount},
                          {"healthyCommunicationAgeMs", diagnostics.healthyCommunicationAgeMs},
                          {"communicationSilent", diagnostics.communicationSilent},
                          {"communicationHighPing", diagnostics.communicationHighPing}});
}

// Works with or without a connection. The records of the other services are held by reference only
// while the result is filled; the result owns its strings and lists, so it can be kept while those
// services move on.
NetworkDiagnostics BattleDiagnosticsTraffic::getNetworkDiagnostics() const {
    const GameServerClient* const client = connection();
    const Room* const lastRoom = client ? client->lastJoinedRoom() : nullptr;
    const LastResponse& response = HubDiagnostics::instance().lastResponse();
    const LastClientRequest& request = BattleTraffic::instance().lastClientRequest();
    const LivenessRecord& liveness = LivenessWatch::instance().record();
    NetworkDiagnostics diagnostics{.nowMs = wallMs(),
                                   .connected = Hub::isConnected(),
                                   .serverTarget = std::string(Hub::serverTargetName()),
                                   .serverTargetSource = std::string(Hub::serverTargetSource()),
                                   .isLoggedIn = Hub::isLoggedIn(),
                                   .joinedRooms = summarizeJoinedRooms(client),
                                   .lastCmd = response.name,
                                   .lastCmdKeys = response.keys,
                                   .lastCmdRoom = response.room,
                                   .lastCmdAgeMs = ageOf(response.atMs),
                                   .lastClientRequestCmd = request.name,
                                   .lastClientRequestRoom = request.room,
                                   .lastClientRequestAgeMs = ageOf(request.atMs),
                                   .lastPingPongAgeMs = ageOf(liveness.lastPingPongAtMs),
                                   .lastPingPongLatency = liveness.lastPingPongLatency,
                                   .pingPongCount = liveness.pingPongCount,
                                   .lastPingPongTimeoutAgeMs = ageOf(liveness.lastPingPongTimeoutAtMs),
                                   .pingPongTimeoutCount = liveness.pingPongTimeoutCount,
                                   .healthyCommunicationAgeMs = healthyAgeMs(liveness.lastHealthyUptimeMs),
                                   .communicationSilent = liveness.silent,
                                   .communicationHighPing = liveness.highPing};
    // Without a client the address and the mode stay absent and the port stays -1. `connected` is
    // asked of the hub separately and does not depend on this branch.
    if (client) {
        diagnostics.currentIp = client->host();
        diagnostics.currentPort = client->port();
        diagnostics.connectionMode = std::string(client->connectionMode());
    }
    if (lastRoom)
        diagnostics.lastJoined = lastRoom->name;
    return diagnostics;
}

// Runs on the caller's thread up to the send, reading and compressing included. A true result does
// not mean that the server has accepted the report; that is told by the event.
bool BattleDiagnosticsTraffic::requestBattleDiagnosticReport(int battleId, const std::string& relativePath,
                                                             std::string_view description) {
    if (!Hub::isConnected() || battleId <= 0 || relativePath.empty())
        return refuse("invalid_diagnostic_request");

    const std::string path = Runtime::current().dataPath(relativePath);
    // With an error code, `file_size` reports a missing or unreadable file through it and does not
    // throw. The size it then returns is meaningless, which is why the test below looks at the
    // error as well.
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    // The size is known before a byte is read, so that no file of any size is taken whole into memory.
    if (!fileExists(path) || isFolder(path) || sizeError || size == 0 || size > MAX_FILE_BYTES)
        return refuse(std::string(wireName(DiagnosticRefusal::FileInvalid)));
    const std::optional<std::string> bytes = tryReadFile(path);
    if (!bytes)
        return refuse("diagnostic_file_read_failed");
    // The size is tested again because the file can grow or be emptied between the measurement and
    // the read, for instance while a log is still being written.
    if (bytes->empty() || bytes->size() > MAX_FILE_BYTES)
        return refuse(std::string(wireName(DiagnosticRefusal::FileInvalid)));
    std::string compressed;
    // A failure to compress must not escape to the caller as an exception. It is reported under
    // the same reason as a failed read, so the two cannot be told apart from the result.
    try {
        compressed = zlibCompress(*bytes);
    } catch (const std::exception&) {
        return refuse("diagnostic_file_read_failed");
    }
    if (compressed.empty() || compressed.size() > MAX_COMPRESSED_BYTES)
        return refuse(std::string(wireName(DiagnosticRefusal::FileTooLarge)));

    // The description is cut to the limit instead of causing a refusal, so a long text never stops
    // an upload.
    return sendToZone(
        REQ_BATTLE_DIAGNOSTIC_REPORT,
        diagnosticReportRequest({.battleId = battleId,
                                 .category = "battle_logic",
                                 .description = cutToLength(description, MAX_DESCRIPTION_LENGTH),
                                 .clientBuild = concat(PlatformUtil::appVersion(), "-", PlatformUtil::platform()),
                                 .data = ByteArray(compressed.begin(), compressed.end())}));
}

// Returns false so that a failing check can publish its result and leave in one statement. The
// result carries no battle id: it stays 0, and a listener cannot match a refusal to a battle by
// it.
bool BattleDiagnosticsTraffic::refuse(std::string reason) const {
    publish(BATTLE_DIAGNOSTIC_REPORT_RESULT, {.reason = std::move(reason)});
    return false;
}

}  // namespace brannoc

#pragma once

// The client's telemetry: named events for analytics and the game server, and the flows, issues, timings and summaries
// built on them. Nothing here throws. An empty id, reason or phase means that there is none.

#include "client/telemetry/ClientIssue.h"
#include "client/telemetry/TelemetrySetup.h"

#include <memory>

namespace brannoc {

class TelemetryQueue;
struct TelemetryBatchAnswer;

class TelemetryManager {
public:
    static TelemetryManager& instance();
    static std::string newId();
    TelemetryManager();
    ~TelemetryManager();

    /// Starts persistence, delivery and the tick. Only the first call counts.
    void initialize(TelemetrySetup setup);
    void configure(std::string_view server, std::string_view market = {}, std::string_view language = {});
    void attach(TelemetrySession session);
    void detach();
    /// Whether the game server takes telemetry on the current connection.
    bool protocolReady() const;

    /// Names of events and fields are lower snake case. Gives the event's id, or "" when it is refused.
    /// Without `mirror`, the event goes to analytics only. The data are the event's own properties, which differ from
    /// event to event and are sent as they are.
    std::string emit(std::string_view name, const Value& data = {}, bool mirror = true);
    void flush();
    void acknowledge(const TelemetryBatchAnswer& answer);
    const TelemetryQueue& queue() const;

    // Flows
    std::string begin(std::string_view name, const Value& data = {}, int timeoutMs = 30'000);
    bool end(const std::string& id, std::string_view result, const Value& data = {});
    /// If the process dies before the next one, the next start reports this phase as interrupted.
    void checkpoint(std::string_view phase);

    // Start-up and scenes
    std::string assetStart(std::string_view bundle);
    void assetEnd(const std::string& id, std::string_view result, std::string_view errorCode = {},
                  int missingCount = 0);
    void scene(std::string_view name);
    void screenView(std::string_view name, std::string_view screenClass);
    void startupReady(std::string_view destination);
    void foreground(bool inForeground);
    void frame();

    // The connection
    void connectionStart();
    void connectionResult(std::string_view result, std::string_view reason = {});
    void connectionLost(std::string_view reason);
    void authStart(std::string_view method);
    void authResult(std::string_view result, std::string_view reason = {});
    void requestStart(const std::string& id, std::string_view operation, int timeoutMs = 15'000);
    void requestEnd(const std::string& id, std::string_view result, std::string_view reason = {}, double serverMs = -1);
    void clientIssue(ClientIssue issue, IssueStatus status = IssueStatus::Observed, std::string_view reason = {});

    // Battles
    std::string battleAttempt(std::string_view kind, std::string_view mode, bool continueExisting = false);
    void battleCancel(std::string_view reason = "user_canceled");
    void battleStage(std::string_view stage, std::string_view result = "success", std::string_view reason = {});
    void battleReady(std::int64_t battleId, std::string_view kind, std::string_view mode);
    void battleEnd(std::string_view result);
    void lag(double milliseconds);
    void ack(double milliseconds);
    void networkTimeout();

private:
    struct State;

    void tick();
    void summarize();
    void closeNetworkWindow();
    bool isMeasuringBattle() const;

    std::unique_ptr<State> _state;
};

}  // namespace brannoc

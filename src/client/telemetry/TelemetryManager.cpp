/*
 * Gathers what the game reports about itself and turns it into telemetry events. Calls from the
 * game update the flows, issues, requests and battle window in one `State`, which share a single
 * queue, while a periodic tick ends what is overdue, sums up and flushes. `initialize` opens the
 * queue and starts the tick; `attach` ties the context to an account and gives the queue its
 * sender, and `detach` undoes that. A battle's network window has to be closed before the battle,
 * account or foreground state that it is reported under changes.
 */
#include "client/telemetry/TelemetryManager.h"

#include "client/telemetry/TelemetryFlows.h"
#include "client/telemetry/TelemetryIssues.h"
#include "client/telemetry/TelemetryQueue.h"
#include "client/telemetry/TelemetryRequests.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

// Timeouts are looked for on the tick, so one can be noticed about this much late.
constexpr double TICK_PERIOD_MS = 5000;
constexpr std::int64_t SUMMARY_PERIOD_MS = 60'000;
constexpr int LONG_FLOW_TIMEOUT_MS = 120'000;
constexpr std::int64_t LONG_FRAME_MS = 250;
constexpr double BYTES_PER_MB = 1024 * 1024;

struct RunningBattle {
    std::int64_t id = 0;
    std::string kind;
};

/// The network's quality over up to a minute of a battle.
struct NetworkWindow {
    // Taken at construction, so exchanging a window for `{}` starts the next one now.
    std::int64_t startedAt = uptimeMs();
    TelemetryHistogram lag;
    TelemetryHistogram acks;
    int timeouts = 0;
    int disconnects = 0;
};

struct SummaryPeriod {
    std::int64_t startedAt = uptimeMs();
    TelemetryHistogram frames;
    int longFrames = 0;
};

Value withReason(std::string_view reason) {
    return Value::object({{"reason_code", unlessEmpty(reason)}});
}

void replaceIfGiven(std::string& field, std::string_view text) {
    if (!text.empty())
        field = text;
}

}  // namespace

struct TelemetryManager::State : Owner {
    // Declared first, as the members below hold references to it and are built after it.
    TelemetryQueue queue;
    TelemetryContext& context = queue.context();
    TelemetryFlows flows{queue};
    TelemetryIssues issues{queue};
    TelemetryRequests requests{queue};

    const std::int64_t createdAt = uptimeMs();
    bool development = false;
    bool startupReported = false;
    std::string lastScreen;

    bool foreground = true;
    std::int64_t backgroundedAt = 0;
    std::optional<std::int64_t> lastFrameAt;
    SummaryPeriod period;

    // Ids of the latest flow of each kind. They are not cleared when a flow ends: `age` then finds
    // nothing, and a new `begin` overwrites them.
    std::string connectionFlow;
    std::string authFlow;
    std::string battleEntryFlow;
    // Set from a lost connection until the next success, so that every attempt in between counts
    // as a reconnect.
    bool recovering = false;

    std::optional<RunningBattle> battle;
    NetworkWindow window;
};

TelemetryManager& TelemetryManager::instance() {
    return service<TelemetryManager>();
}

std::string TelemetryManager::newId() {
    return newTelemetryId();
}

TelemetryManager::TelemetryManager() : _state(std::make_unique<State>()) {}
// Defaulted here, where `State` is complete, as its `unique_ptr` needs that to delete it.
TelemetryManager::~TelemetryManager() = default;

void TelemetryManager::initialize(TelemetrySetup setup) {
    if (_state->queue.isOpen())
        return;
    _state->development = setup.initialEnvironment == "development";
    _state->context.appVersion = setup.version;
    _state->context.environment = setup.initialEnvironment;
    _state->context.audience = _state->development ? "development" : "public";
    _state->queue.open(std::move(setup));

    // Both began when the manager was made. Restarted here, the first summary covers only the time
    // since this call.
    _state->period = {};
    _state->window = {};
    _state->every(TICK_PERIOD_MS, [this] { tick(); });
    emit("app_boot", Value::object({{"launch_reason", "process_start"}}), false);
    checkpoint("bootstrap");
    flush();
}

void TelemetryManager::configure(std::string_view server, std::string_view market, std::string_view language) {
    TelemetryContext& context = _state->context;
    if (!server.empty() && server != context.serverId) {
        // Detaching comes first, so that the events it raises are emitted while the context still
        // names the old server.
        detach();
        context.serverId = server;
        // A development setup keeps its environment. Otherwise any server but "local" and "test"
        // counts as production.
        if (!_state->development)
            context.environment = server == "local" ? "development" : server == "test" ? "test" : "production";
    }
    replaceIfGiven(context.market, market);
    replaceIfGiven(context.language, language);
}

void TelemetryManager::attach(TelemetrySession session) {
    TelemetryContext& context = _state->context;
    // The same user on the same server is a resumed session, whose battle, flows and requests are
    // kept. An empty server counts as unchanged.
    if (session.user != context.owner || (!session.server.empty() && session.server != context.serverId))
        detach();

    context.owner = session.user;
    context.identity = session.analyticsUser;
    replaceIfGiven(context.serverId, session.server);
    if (!_state->development) {
        replaceIfGiven(context.environment, session.environment);
        context.audience = session.testUser ? "test" : "public";
    }
    // Set after the account's fields, so that the context already describes this session when the
    // queue is flushed.
    _state->queue.setSender(std::move(session.sender));
    flush();
}

void TelemetryManager::detach() {
    TelemetryContext& context = _state->context;
    _state->issues.interruptAll();
    // With no account attached the flows stay, so that those of the connection and the sign-in
    // survive the `detach` that `attach` makes for a new user. Otherwise they are dropped without
    // a result, once the window has been reported for its battle.
    if (context.owner != 0) {
        closeNetworkWindow();
        _state->battle.reset();
        _state->requests.clear();
        _state->flows.clear();
    }
    context.owner = 0;
    context.identity.clear();
    context.audience = _state->development ? "development" : "public";
    _state->queue.setSender(nullptr);
    _state->queue.applyIdentity();
}

bool TelemetryManager::protocolReady() const {
    return _state->queue.hasSender();
}

std::string TelemetryManager::emit(std::string_view name, const Value& data, bool mirror) {
    return _state->queue.emit(name, data, mirror);
}

void TelemetryManager::flush() {
    _state->queue.flush();
}

void TelemetryManager::acknowledge(const TelemetryBatchAnswer& answer) {
    _state->queue.acknowledge(answer);
}

const TelemetryQueue& TelemetryManager::queue() const {
    return _state->queue;
}

std::string TelemetryManager::begin(std::string_view name, const Value& data, int timeoutMs) {
    return _state->flows.begin(name, data, timeoutMs);
}

bool TelemetryManager::end(const std::string& id, std::string_view result, const Value& data) {
    return _state->flows.end(id, result, data);
}

void TelemetryManager::checkpoint(std::string_view phase) {
    _state->queue.checkpoint(phase);
}

std::string TelemetryManager::assetStart(std::string_view bundle) {
    checkpoint(concat("assets_", bundle));
    return begin("asset_load", Value::object({{"bundle", bundle}}), LONG_FLOW_TIMEOUT_MS);
}

void TelemetryManager::assetEnd(const std::string& id, std::string_view result, std::string_view errorCode,
                                int missingCount) {
    end(id, result, Value::object({{"error_code", unlessEmpty(errorCode)}, {"missing_count", missingCount}}));
    checkpoint({});
}

void TelemetryManager::scene(std::string_view name) {
    // A change of scene ends the battle's issues, while those of the connection stay open.
    if (name != _state->context.scene)
        _state->issues.interruptBattleIssues();
    _state->context.scene = name.empty() ? "unknown" : name;
}

void TelemetryManager::screenView(std::string_view name, std::string_view screenClass) {
    if (name.empty() || name == _state->lastScreen)
        return;
    const std::string from = std::exchange(_state->lastScreen, name);
    emit("screen_view",
         Value::object(
             {{"screen_name", name}, {"screen_class", screenClass}, {"from_screen", from.empty() ? "none" : from}}));
}

void TelemetryManager::startupReady(std::string_view destination) {
    // Reported once; the duration counts from the manager's creation, not from `initialize`.
    if (std::exchange(_state->startupReported, true))
        return;
    checkpoint({});
    emit("startup_ready",
         Value::object({{"destination", destination}, {"duration_ms", uptimeMs() - _state->createdAt}}), false);
}

void TelemetryManager::foreground(bool inForeground) {
    if (inForeground == _state->foreground)
        return;
    // Away from 10000 to 40000 makes 30000: a flow begun at 8000 then counts from 38000 and keeps
    // the age of 2000 that it left with.
    const std::int64_t awayMs = inForeground ? uptimeMs() - _state->backgroundedAt : 0;
    if (inForeground) {
        _state->flows.discount(awayMs);
        _state->requests.discount(awayMs);
        _state->period.startedAt += awayMs;
    } else {
        _state->issues.interruptAll();
        _state->backgroundedAt = uptimeMs();
    }
    // Closed before the flag changes, so that the summary carries the state in which the window
    // ran.
    closeNetworkWindow();
    _state->foreground = inForeground;
    // Otherwise the time away would count as one long frame.
    _state->lastFrameAt.reset();
    emit("app_state_change",
         Value::object({{"state", inForeground ? "foreground" : "background"}, {"duration_ms", awayMs}}));
    flush();
}

void TelemetryManager::frame() {
    if (!_state->foreground)
        return;
    const std::int64_t now = uptimeMs();
    if (const auto last = std::exchange(_state->lastFrameAt, now)) {
        _state->period.frames.add(static_cast<double>(now - *last));
        if (now - *last >= LONG_FRAME_MS)
            ++_state->period.longFrames;
    }
}

void TelemetryManager::connectionStart() {
    // An attempt that is still open is ended before its id is overwritten, or its result could no
    // longer be reported. For an unknown id, such as the empty one at the start, `end` reports
    // nothing.
    end(_state->connectionFlow, "canceled", withReason("superseded"));
    Value data = Value::object({{"trigger", _state->recovering ? "reconnect" : "initial"}});
    _state->connectionFlow = begin("connection", data);
    emit("connection_attempt", data.set("flow_id", _state->connectionFlow), false);
}

void TelemetryManager::connectionResult(std::string_view result, std::string_view reason) {
    end(_state->connectionFlow, result, withReason(reason));
    // The flag is cleared only on success, so a failed attempt leaves the next one a reconnect.
    if (result == "success" && std::exchange(_state->recovering, false))
        clientIssue(ClientIssue::Disconnect, IssueStatus::Recovered);
}

void TelemetryManager::connectionLost(std::string_view reason) {
    // Counted before the window is closed below, and in the background too, unlike lag, acks and
    // timeouts.
    if (_state->battle)
        ++_state->window.disconnects;
    _state->recovering = true;
    _state->issues.interruptBattleIssues();
    clientIssue(ClientIssue::SlowConnection, IssueStatus::Interrupted);
    clientIssue(ClientIssue::Disconnect, IssueStatus::Started, reason);
    closeNetworkWindow();
    flush();
    // Dropped last, so that the flush still finds the sender set. The account stays in the
    // context, which lets `attach` resume it.
    _state->queue.setSender(nullptr);
}

void TelemetryManager::authStart(std::string_view method) {
    // Detaching clears the flows, so it has to come before the new one is begun.
    if (_state->context.owner != 0)
        detach();
    end(_state->authFlow, "canceled", withReason("superseded"));
    _state->authFlow = begin("auth", Value::object({{"method", method}}));
}

void TelemetryManager::authResult(std::string_view result, std::string_view reason) {
    end(_state->authFlow, result, withReason(reason));
}

void TelemetryManager::requestStart(const std::string& id, std::string_view operation, int timeoutMs) {
    _state->requests.start(id, operation, timeoutMs);
}

void TelemetryManager::requestEnd(const std::string& id, std::string_view result, std::string_view reason,
                                  double serverMs) {
    _state->requests.end(id, result, reason, serverMs);
}

void TelemetryManager::clientIssue(ClientIssue issue, IssueStatus status, std::string_view reason) {
    // Going to the background has already interrupted every open issue, so a recovery skipped
    // there leaves none open.
    if (_state->foreground)
        _state->issues.report(issue, status, reason);
}

std::string TelemetryManager::battleAttempt(std::string_view kind, std::string_view mode, bool continueExisting) {
    std::string& flow = _state->battleEntryFlow;
    // Continuing keeps the flow that is still open, so its duration covers the time before the
    // fallback too. Once that flow has ended or timed out, a new attempt is begun instead.
    if (continueExisting && _state->flows.age(flow)) {
        battleStage("bot_fallback_requested", "started");
        return flow;
    }
    battleCancel("superseded");
    Value data = Value::object({{"battle_kind", kind}, {"game_mode", mode}});
    flow = begin("battle_entry", data, LONG_FLOW_TIMEOUT_MS);
    emit("battle_start_attempt", data.set("flow_id", flow));
    return flow;
}

void TelemetryManager::battleCancel(std::string_view reason) {
    end(_state->battleEntryFlow, "canceled", withReason(reason));
}

void TelemetryManager::battleStage(std::string_view stage, std::string_view result, std::string_view reason) {
    const std::string& flow = _state->battleEntryFlow;
    const std::optional<std::int64_t> age = _state->flows.age(flow);
    if (!age)
        return;
    const Value where = withReason(reason).set("phase", stage);
    emit("battle_entry_stage_result", Value(where).set("flow_id", flow).set("result", result).set("duration_ms", *age));
    // These two results finish the entry; any other marks a stage, and the flow goes on.
    if (result == "failure" || result == "canceled")
        end(flow, result, where);
}

void TelemetryManager::battleReady(std::int64_t battleId, std::string_view kind, std::string_view mode) {
    // A repeated call for the running battle is ignored, which keeps its window and avoids a
    // second event.
    if (_state->battle && _state->battle->id == battleId)
        return;
    // The window still belongs to the battle before, so it is reported before `battle` is
    // replaced.
    closeNetworkWindow();
    _state->battle = RunningBattle{battleId, std::string(kind)};

    const std::string& flow = _state->battleEntryFlow;
    emit("battle_ready", Value::object({{"battle_id", battleId},
                                        {"battle_kind", kind},
                                        {"game_mode", mode},
                                        {"flow_id", unlessEmpty(flow)},
                                        {"duration_ms", _state->flows.age(flow).value_or(0)}}));
    // Ended last, since `age` finds nothing once the flow is closed and the duration above would
    // be 0.
    end(flow, "success", Value::object({{"battle_id", battleId}}));
}

void TelemetryManager::battleEnd(std::string_view result) {
    // Done before the check, as battle issues can be open without a running battle.
    _state->issues.interruptBattleIssues();
    if (!_state->battle)
        return;
    emit("battle_client_end", Value::object({{"battle_id", _state->battle->id}, {"result", result}}));
    closeNetworkWindow();
    _state->battle.reset();
}

void TelemetryManager::lag(double milliseconds) {
    if (isMeasuringBattle())
        _state->window.lag.add(milliseconds);
}

void TelemetryManager::ack(double milliseconds) {
    if (isMeasuringBattle())
        _state->window.acks.add(milliseconds);
}

void TelemetryManager::networkTimeout() {
    if (isMeasuringBattle())
        ++_state->window.timeouts;
    // Reported outside a battle too. Further timeouts add to the window's count, but start no
    // second issue while this one is open.
    clientIssue(ClientIssue::SlowConnection, IssueStatus::Started, "ping_timeout");
}

void TelemetryManager::tick() {
    // In the background nothing times out or is summed up, as the time away is discounted on
    // return; the flush goes on.
    if (_state->foreground) {
        _state->flows.endOverdue();
        _state->requests.endOverdue();
        if (uptimeMs() - _state->window.startedAt >= SUMMARY_PERIOD_MS)
            closeNetworkWindow();
        if (uptimeMs() - _state->period.startedAt >= SUMMARY_PERIOD_MS)
            summarize();
    }
    flush();
}

void TelemetryManager::summarize() {
    // Taken out before reporting, so that the next period starts at once.
    const SummaryPeriod period = std::exchange(_state->period, {});
    const std::int64_t lengthMs = uptimeMs() - period.startedAt;
    _state->requests.summarize(lengthMs);
    const Value runtime =
        Value::object({{"frame_count", period.frames.count()},
                       {"long_frame_count", period.longFrames},
                       {"frame_sum_ms", period.frames.sumMs()},
                       {"max_frame_ms", period.frames.maxMs()},
                       {"foreground", _state->foreground},
                       {"memory_mb", roundHalfUp(static_cast<double>(device().totalMemoryBytes) / BYTES_PER_MB)},
                       {"duration_ms", lengthMs}});
    emit("runtime_health_summary", runtime, false);
    emit("telemetry_health", _state->queue.health());
}

void TelemetryManager::closeNetworkWindow() {
    // The window restarts even when nothing is reported: outside a battle, or when it holds no
    // sample, timeout or disconnect.
    const NetworkWindow window = std::exchange(_state->window, {});
    if (!_state->battle || window.lag.count() + window.acks.count() + window.timeouts + window.disconnects == 0)
        return;

    Value summary = Value::object({{"battle_id", _state->battle->id},
                                   {"battle_kind", _state->battle->kind},
                                   {"window_id", newId()},
                                   {"duration_ms", uptimeMs() - window.startedAt},
                                   {"timeout_count", window.timeouts},
                                   {"disconnect_count", window.disconnects},
                                   {"foreground", _state->foreground}});
    // Gives both histograms the same four members, such as "lag_count" and "ack_buckets".
    for (const auto& [prefix, samples] : {std::pair{"lag", window.lag}, {"ack", window.acks}}) {
        summary.set(concat(prefix, "_count"), samples.count()).set(concat(prefix, "_sum_ms"), samples.sumMs());
        summary.set(concat(prefix, "_max_ms"), samples.maxMs()).set(concat(prefix, "_buckets"), samples.buckets());
    }
    emit("battle_network_summary", summary, false);
}

bool TelemetryManager::isMeasuringBattle() const {
    return _state->foreground && _state->battle;
}

}  // namespace brannoc

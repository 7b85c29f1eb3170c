/*
 * Brings the attribution service up in two steps, initialize and then start tracking, and passes
 * events and screens on once both have succeeded. `configure` checks the settings, registers the
 * handlers and makes the first attempt; `onInitialized` and `onResult` carry it forward. Failures
 * meet in `failStartup`, which plans the next attempt. `_state` decides what `trackEvent` and
 * `trackScreen` do: drop when off, hold during start-up, send when ready.
 */
#include "client/manager/analytics/WiseTrackAnalyticsProvider.h"

#include "client/ext/Attempt.h"
#include "client/util/PlatformUtil.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

constexpr std::string_view TAG = "WiseTrack :::";
constexpr char START_REQUEST[] = "wisetrack-start";
constexpr std::size_t MAX_HELD_EVENTS = 32;
constexpr int FIRST_RETRY_MS = 30'000;
constexpr int LONGEST_RETRY_MS = 300'000;

}  // namespace

WiseTrackSettings WiseTrackSettings::read(const Value& settings) {
    return {.enabled = settings["enabled"].isTrue(),
            .environment = settings["environment"].asText(),
            .appToken = settings["appToken"].asText(),
            .clientSecret = settings["clientSecret"].asText(),
            .storeName = settings["storeName"].asText(),
            .defaultTracker = settings["defaultTracker"].asText()};
}

void WiseTrackAnalyticsProvider::configure(std::string_view storeMarket, const WiseTrackSettings& settings) {
    const std::string market = toLower(storeMarket);
    // Any state but `Off` means that start-up has begun, so later calls change nothing.
    if (_state != State::Off || PlatformUtil::isDesktop() || !PlatformUtil::isAndroid() || !settings.enabled ||
        (market != WiseTrackOptions::CAFEBAZAAR && market != WiseTrackOptions::MYKET)) {
        return;
    }
    const std::string& environment = settings.environment;
    const bool sandbox = environment == WiseTrackOptions::SANDBOX;
    // Kept as members because each retry passes them to the service again.
    _appToken = settings.appToken;
    _clientSecret = settings.clientSecret;
    // The store name must equal the lower-cased market exactly. After a return here the state is
    // still `Off`, so events are dropped rather than held.
    if (_appToken.empty() || _clientSecret.empty() || settings.storeName != market ||
        (!sandbox && environment != WiseTrackOptions::PRODUCTION)) {
        GameLog::print(TAG, "invalid_configuration");
        return;
    }
    attempt(TAG, "configuration_failed", [&] {
        WiseTrack& tracker = WiseTrack::instance();
        if (!tracker.isSupported()) {
            GameLog::print(TAG, "extension_unavailable");
            return;
        }
        _options = {.environment = environment,
                    .storeName = market,
                    .logLevel = sandbox ? "DEBUG" : "WARNING",
                    .agentDiagnostics = sandbox,
                    .defaultTracker = settings.defaultTracker};
        // The handlers are registered once, before the first attempt, and serve all the retries.
        listen(tracker, WiseTrackEvent::INITIALIZED, &WiseTrackAnalyticsProvider::onInitialized);
        listen(tracker, WiseTrackEvent::RESULT, &WiseTrackAnalyticsProvider::onResult);
        listen(tracker, WiseTrackEvent::ERROR, &WiseTrackAnalyticsProvider::onError);
        attemptStartup();
    });
}

void WiseTrackAnalyticsProvider::attemptStartup() {
    // Counted before the call, so a refused attempt also uses up one of the allowed number.
    ++_startupAttempts;
    _state = State::Starting;
    bool accepted = false;
    attempt(TAG, "initialization_rejected", [&] {
        accepted = WiseTrack::instance().initialize(_appToken, _clientSecret, _options, "wisetrack-startup");
    });
    if (!accepted) {
        failStartup();
    }
}

void WiseTrackAnalyticsProvider::onInitialized(const WiseTrackAnswer& answer) {
    if (!answer.success || !checkReady(answer, "initialize")) {
        return;
    }
    bool accepted = false;
    // Initializing is not enough: the state stays `Starting` until the answer to this request
    // arrives in `onResult`.
    attempt(TAG, "start_rejected", [&] { accepted = WiseTrack::instance().startTracking(START_REQUEST); });
    if (!accepted) {
        failStartup();
    }
}

void WiseTrackAnalyticsProvider::onResult(const WiseTrackAnswer& answer) {
    if (answer.operation != "startTracking" || answer.requestId != START_REQUEST || !answer.success ||
        !checkReady(answer, "startTracking")) {
        return;
    }
    // Must be set before the held events are replayed, or `trackEvent` would put them back in the
    // queue.
    _state = State::Ready;
    _startupAttempts = 0;
    // A retry still waiting would start the service again and take the state out of `Ready`.
    _retry.cancel();
    GameLog::print(TAG, "tracking_submitted");
    for (auto& [name, params] : std::exchange(_events, {})) {
        trackEvent(name, params);
    }
    // Only the latest screen was held, and it goes out after the events, whatever their original
    // order.
    if (const auto screen = std::exchange(_screen, {})) {
        trackScreen(*screen);
    }
}

void WiseTrackAnalyticsProvider::onError(const WiseTrackAnswer& answer) {
    const std::string operation = answer.operation.empty() ? "unknown" : answer.operation;
    GameLog::print(TAG, "native_error", operation);
    // Errors of other operations, such as a single event, are logged and leave the state as it is.
    if (operation == "initialize" || operation == "startTracking") {
        failStartup();
    }
}

bool WiseTrackAnalyticsProvider::checkReady(const WiseTrackAnswer& answer, std::string_view operation) {
    // An answer that reports success still fails the start-up if the service is disabled or runs
    // for another store.
    const bool ready = answer.sdkInitialized && answer.sdkEnabled && answer.store == _options.storeName;
    if (!ready) {
        GameLog::print(TAG, "sdk_not_ready", operation);
        failStartup();
    }
    return ready;
}

void WiseTrackAnalyticsProvider::failStartup() {
    _state = State::Waiting;
    // After the sixth attempt no timer is set and the state stays `Waiting`.
    if (_startupAttempts >= MAX_STARTUP_ATTEMPTS) {
        GameLog::print(TAG, "startup_retry_limit");
    } else if (!_retry.active()) {
        // The pause doubles with each attempt: 30, 60, 120 and 240 seconds, then 300 instead of
        // 480. The count is 0 after a success, and the lower bound keeps an error at that point
        // from shifting by -1.
        const int pauseMs = std::min(FIRST_RETRY_MS << std::max(0, _startupAttempts - 1), LONGEST_RETRY_MS);
        _retry = after(pauseMs, [this] { attemptStartup(); });
    }
}

void WiseTrackAnalyticsProvider::trackEvent(std::string name, Value params) {
    if (_state == State::Ready) {
        attempt(TAG, "event_rejected", [&] { WiseTrack::instance().trackEvent(name, params); });
    } else if (_state != State::Off) {
        _events.emplace_back(std::move(name), std::move(params));
        // The 33rd held event pushes out the oldest, so memory stays bounded while the service is
        // down.
        if (_events.size() > MAX_HELD_EVENTS) {
            _events.pop_front();
        }
    }
}

void WiseTrackAnalyticsProvider::trackScreen(std::string_view name) {
    if (_state == State::Ready) {
        // The name is cut only when sent; a held screen keeps its full text.
        attempt(TAG, "screen_rejected",
                [&] { WiseTrack::instance().trackScreen(cutToLength(name, WiseTrack::MAX_NAME_LENGTH)); });
    } else if (_state != State::Off) {
        _screen = name;
    }
}

}  // namespace brannoc

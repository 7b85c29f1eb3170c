#pragma once

#include "client/ext/WiseTrack.h"

#include <deque>

namespace brannoc {

/// The attribution service's settings, as the game's data gives them. Each text is "" where the data names none.
struct WiseTrackSettings {
    static WiseTrackSettings read(const Value& settings);

    bool enabled = false;
    std::string environment;
    std::string appToken;
    std::string clientSecret;
    /// The store that the settings are for, which must be the build's.
    std::string storeName;
    std::string defaultTracker;
};

/// Starts the attribution service, retrying with growing pauses, and holds events and the latest screen until it has.
/// Where attribution is off they are dropped. Failures only reach the log.
class WiseTrackAnalyticsProvider final : private Owner {
public:
    static constexpr int MAX_STARTUP_ATTEMPTS = 6;

    /// Only for a build of a store that the service knows, on Android, and only the first time.
    void configure(std::string_view market, const WiseTrackSettings& settings);
    /// An event's parameters are its own, and go to the service as they are.
    void trackEvent(std::string name, Value params = nullptr);
    void trackScreen(std::string_view name);

private:
    enum class State { Off, Starting, Waiting, Ready };

    void attemptStartup();
    void onInitialized(const WiseTrackAnswer& answer);
    void onResult(const WiseTrackAnswer& answer);
    void onError(const WiseTrackAnswer& answer);
    /// Fails the start-up if the service's state is not as it must be.
    bool checkReady(const WiseTrackAnswer& answer, std::string_view operation);
    void failStartup();

    State _state = State::Off;
    std::string _appToken;
    std::string _clientSecret;
    WiseTrackOptions _options;
    std::deque<std::pair<std::string, Value>> _events;
    std::optional<std::string> _screen;
    int _startupAttempts = 0;
    Timer _retry;
};

}  // namespace brannoc

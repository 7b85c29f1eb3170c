#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Value.h"

#include <deque>

namespace brannoc {

struct AppMetricaNews;
struct WiseTrackSettings;

/// The one front through which usage is reported to the outside analytics and attribution services. No failure of an
/// extension ever gets past it.
class AnalyticsManager final : private Owner {
public:
    using DeepLinkHandler = std::function<void(std::string_view deeplink)>;

    static AnalyticsManager& instance();

    /// Starts Firebase, and then telemetry with Firebase as its sink.
    void setup();
    /// Only the first call counts.
    /// Of the build's key and store.
    void configureAppMetrica(std::string_view apiKey, std::string_view market, DeepLinkHandler onDeferredDeepLink = {});
    void configureWiseTrack(std::string_view market, const WiseTrackSettings& settings);

    /// Held until AppMetrica is active.
    void reportAppOpen(const std::string& deeplink);
    void logWiseTrackScreen(std::string_view sceneName);
    /// An event's parameters are its own and go to analytics as they are.
    void logEvent(std::string_view name, const Value& params = nullptr);

    /// Each boundary is reported once: a start only before the section is passed, an end only after both.
    void logTutorialSectionStart(std::string_view section) { logTutorialBoundary(section, false); }
    void logTutorialSectionEnd(std::string_view section) { logTutorialBoundary(section, true); }
    void logTutorialStart();
    void logTutorialFinish();
    void logTutorialSectionComplete(std::string_view section);

private:
    void initializeFirebase();
    void activateAppMetrica(const std::string& apiKey, bool advertisingIdentifiersAllowed);
    void onDeferredDeepLink(const AppMetricaNews& news);
    void logTutorialBoundary(std::string_view section, bool isEnd);
    /// False when Firebase is off or the call fails.
    bool withFirebase(const std::function<void()>& call, std::string_view failure = "Firebase call rejected:") const;

    bool _isEnabled = false;
    bool _appMetricaConfigured = false;
    bool _appMetricaEnabled = false;
    DeepLinkHandler _deferredDeepLinkHandler;
    std::deque<std::string> _pendingAppOpens;
};

}  // namespace brannoc

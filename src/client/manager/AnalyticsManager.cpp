/*
 * Starts the analytics services and passes events on to them, so that a service that is switched
 * off, unsupported or failing costs the game no more than the event. A flag each for Firebase and
 * AppMetrica says whether it came up, and is tested before anything is sent. Deep links that
 * arrive before AppMetrica is active wait in a short queue, which activation empties. Telemetry
 * gets Firebase as its sink, while tutorial boundaries go straight to Firebase and WiseTrack once
 * they are noted in the saved progress.
 */
#include "client/manager/AnalyticsManager.h"

#include "client/ext/AppMetrica.h"
#include "client/ext/Attempt.h"
#include "client/ext/FirebaseAnalytics.h"
#include "client/manager/analytics/WiseTrackAnalyticsProvider.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/util/LocalStore.h"
#include "client/util/PlatformUtil.h"
#include "client/util/SaveTutorial.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/Builds.h"
#include "protocol/TutorialSteps.h"

namespace brannoc {
namespace {

constexpr std::string_view TAG = "AnalyticsManager :::";
constexpr std::size_t MAX_PENDING_APP_OPENS = 8;
// A section missing from this table has no boundary events. The prefix is completed with "start"
// or "end", so the first entry gives "tutorial_battle1_start".
constexpr std::pair<std::string_view, std::string_view> SECTION_EVENTS[] = {
    {TUTORIAL_BATTLE_1, "tutorial_battle1_"}, {TUTORIAL_MENU_1, "tutorial_menu1_"},
    {TUTORIAL_BATTLE_2, "tutorial_battle2_"}, {TUTORIAL_MENU_2, "tutorial_menu2_"},
    {TUTORIAL_BATTLE_4, "tutorial_battle4_"}, {TUTORIAL_MENU_4, "tutorial_menu4_"},
    {TUTORIAL_MENU_6, "tutorial_menu6_"}};

/// Notes the boundary in the tutorial's file, and says whether it was due. A section counts as passed as the lessons
/// count it.
bool claimBoundary(std::string_view section, bool isEnd) {
    Save::ReportedSections reported = Save::readTutorialSectionAnalytics();
    const Save::ReportedSections::Section* const noted = reported.find(section);
    const bool started = noted && noted->started;
    // An end needs a noted start, so a section passed before its start was noted is not reported
    // as ended. Testing started first also guards the use of noted, which is null for a section
    // that has no entry yet.
    const bool due = isEnd ? Save::isTutorialPassed(section) && started && !noted->ended
                           : Save::isTutorialPending(section) && !started;
    if (!due) {
        return false;
    }
    Save::ReportedSections::Section& boundaries = reported.note(section);
    (isEnd ? boundaries.ended : boundaries.started) = true;
    // Noted before the caller sends anything, so if the application dies between the two, the
    // event is lost and not sent twice.
    attempt(TAG, "Tutorial analytics checkpoint save failed", [&] { Save::saveTutorialSectionAnalytics(reported); });
    return true;
}

void emitWithVersion(std::string_view event) {
    // The "tutorial_version" sent is the application's version.
    TelemetryManager::instance().emit(event, Value::object({{"tutorial_version", PlatformUtil::appVersion()}}));
}

}  // namespace

AnalyticsManager& AnalyticsManager::instance() {
    return service<AnalyticsManager>();
}

void AnalyticsManager::setup() {
    // Comes before telemetry is initialised, as the sinks below need _isEnabled to get anything to
    // Firebase.
    initializeFirebase();
    // Returning true for a "tutorial_" name counts the event as handled though nothing is sent, so
    // "tutorial_begin" and "tutorial_complete" do not reach Firebase this way.
    const auto submitTelemetry = [this](const std::string& name, const Value& params) {
        // The funnel has boundary events of its own.
        return name.starts_with("tutorial_") || withFirebase([&] { FirebaseAnalytics::logEvent(name, params); });
    };
    const auto submitTelemetryIdentity = [this](const std::string& identity) {
        return withFirebase([&] { FirebaseAnalytics::setUserId(identity); });
    };
    // A debugger build on a device counts as development too, so its events can be told from those
    // of players.
    const bool development = PlatformUtil::isDesktop() || PlatformUtil::isDebugger();
    TelemetryManager::instance().initialize({submitTelemetry, submitTelemetryIdentity, PlatformUtil::appVersion(),
                                             development ? "development" : "production", !PlatformUtil::isDesktop()});
}

void AnalyticsManager::initializeFirebase() {
    if (PlatformUtil::isDesktop() || !(PlatformUtil::isAndroid() || PlatformUtil::isIOS())) {
        GameLog::print(TAG, "FirebaseAnalytics skipped on unsupported platform:", PlatformUtil::platform());
        // _isEnabled stays false, which turns later Firebase calls into no-ops.
        return;
    }
    _isEnabled = attempt(TAG, "FirebaseAnalytics init failed:", [] {
        if (!FirebaseAnalytics::init()) {
            // A refusal is turned into an exception so that attempt() returns false and _isEnabled
            // stays off, just as when one of the calls below throws.
            throw std::runtime_error("refused");
        }
        FirebaseAnalytics::setDefaultEventParameters(Value::object({{"build", PlatformUtil::appVersion()},
                                                                    {"platform", PlatformUtil::platform()},
                                                                    {"os", PlatformUtil::os()}}));
        FirebaseAnalytics::setAnalyticsCollectionEnabled(true);
        GameLog::print(TAG, "FirebaseAnalytics initialised");
    });
    // Has to follow the assignment above, because withFirebase() drops whatever comes while
    // _isEnabled is false.
    logEvent("app_open");
}

bool AnalyticsManager::withFirebase(const std::function<void()>& call, std::string_view failure) const {
    return _isEnabled && attempt(TAG, failure, call);
}

void AnalyticsManager::logEvent(std::string_view name, const Value& params) {
    withFirebase([&] { FirebaseAnalytics::logEvent(name, params); });
}

void AnalyticsManager::configureAppMetrica(std::string_view key, std::string_view storeMarket,
                                           DeepLinkHandler onDeferredDeepLink) {
    // The flag is set whatever comes of the call, so a first call that is skipped or fails cannot
    // be made good by a second.
    if (std::exchange(_appMetricaConfigured, true)) {
        return;
    }
    // Stored before activation, since a deferred link that arrives without a handler is not passed
    // on or kept.
    _deferredDeepLinkHandler = std::move(onDeferredDeepLink);
    const std::string apiKey(key);
    const std::string market = toLower(storeMarket);
    if (PlatformUtil::isDesktop() || !PlatformUtil::isAndroid()) {
        GameLog::print(TAG, "AppMetrica skipped on unsupported platform:", PlatformUtil::platform());
    } else if (apiKey.empty() || apiKey == "null") {
        GameLog::print(TAG, "AppMetrica skipped: appMetricaApiKey is not configured");
    } else if (!AppMetrica::instance().isSupported()) {
        GameLog::print(TAG, "AppMetrica skipped: native extension context is unavailable");
    } else if (!attempt(TAG, "AppMetrica init failed:", [&] {
                   // The market's name is matched in lower case, and advertising identifiers are
                   // allowed for a regional market only.
                   activateAppMetrica(apiKey, isRegionalMarket(fromWireName<Market>(market)));
               })) {
        // Activation can throw after the flag has been set, for instance while asking for the
        // deferred link. Without this reset, later links would go to AppMetrica and not to the
        // queue.
        _appMetricaEnabled = false;
    }
}

void AnalyticsManager::activateAppMetrica(const std::string& apiKey, bool advertisingIdentifiersAllowed) {
    using namespace AppMetricaEvent;
    AppMetrica& metrica = AppMetrica::instance();
    for (const auto* type : {&ACTIVATED, &DEFERRED_DEEPLINK, &STARTUP_PARAMS, &ERROR}) {
        // The pointer is captured by value because the loop variable is gone when the event comes;
        // the event types themselves must outlive the listeners.
        listen(metrica, *type, [type](const AppMetricaNews& news) {
            GameLog::print(TAG, "AppMetrica event:", type->name, news.document);
        });
    }
    listen(metrica, DEFERRED_DEEPLINK, &AnalyticsManager::onDeferredDeepLink);

    // A stored session count or language shows that the game has run here before, so AppMetrica's
    // first activation is to count as an update and not as a new installation.
    const bool ranBefore = LocalStore::readStoredValue(StoreKey::SessionCount).hasValue() ||
                           LocalStore::readStoredValue(StoreKey::Language).hasValue();
    _appMetricaEnabled =
        metrica.activate(apiKey, {.advertisingIdentifiersTrackingEnabled = advertisingIdentifiersAllowed,
                                  .logsEnabled = PlatformUtil::isDebugger(),
                                  .handleFirstActivationAsUpdate = ranBefore});
    if (!_appMetricaEnabled) {
        GameLog::print(TAG, "AppMetrica activation call was rejected");
        return;
    }
    metrica.requestDeferredDeeplink("startup");
    // The flag is already true here, so reportAppOpen() sends the links and does not queue them
    // again. The exchange empties the member before the first one goes out.
    for (const std::string& deeplink : std::exchange(_pendingAppOpens, {})) {
        reportAppOpen(deeplink);
    }
    GameLog::print(TAG, "AppMetrica activation submitted; SDK version:", metrica.libraryVersion());
}

void AnalyticsManager::onDeferredDeepLink(const AppMetricaNews& news) {
    if (_deferredDeepLinkHandler && news.success && !news.deeplink.empty()) {
        // The handler is the caller's code and may throw, so it runs inside attempt() as well.
        attempt(TAG, "Deferred deeplink handler failed:", [&] { _deferredDeepLinkHandler(news.deeplink); });
    }
}

void AnalyticsManager::reportAppOpen(const std::string& deeplink) {
    if (deeplink.empty()) {
        return;
    }
    if (_appMetricaEnabled) {
        attempt(TAG, "AppMetrica app-open report failed:", [&] { AppMetrica::instance().reportAppOpen(deeplink); });
        return;
    }
    _pendingAppOpens.push_back(deeplink);
    // Keeps the eight newest: a ninth link pushes out the first. Where AppMetrica is never
    // activated, this keeps the queue from growing.
    if (_pendingAppOpens.size() > MAX_PENDING_APP_OPENS) {
        _pendingAppOpens.pop_front();
    }
}

void AnalyticsManager::configureWiseTrack(std::string_view market, const WiseTrackSettings& settings) {
    service<WiseTrackAnalyticsProvider>().configure(market, settings);
}

void AnalyticsManager::logWiseTrackScreen(std::string_view sceneName) {
    service<WiseTrackAnalyticsProvider>().trackScreen(sceneName);
}

void AnalyticsManager::logTutorialBoundary(std::string_view section, bool isEnd) {
    for (const auto& [name, prefix] : SECTION_EVENTS) {
        // The name is compared first, so the saved progress is read and marked for the matching
        // section only. claimBoundary() uses the boundary up: a second call for the same one gives
        // false once the first is saved.
        if (name == section && claimBoundary(section, isEnd)) {
            const std::string event = concat(prefix, isEnd ? "end" : "start");
            // A rejection by Firebase does not keep the event from WiseTrack, and the boundary
            // stays claimed either way.
            withFirebase([&] { FirebaseAnalytics::logEvent(event, nullptr); }, "Firebase tutorial boundary rejected");
            service<WiseTrackAnalyticsProvider>().trackEvent(event);
        }
    }
}

void AnalyticsManager::logTutorialStart() {
    emitWithVersion("tutorial_begin");
}

void AnalyticsManager::logTutorialFinish() {
    emitWithVersion("tutorial_complete");
}

void AnalyticsManager::logTutorialSectionComplete(std::string_view section) {
    // Without a section the event would not say what was completed, so nothing is sent.
    if (!section.empty()) {
        TelemetryManager::instance().emit("tutorial_step_complete",
                                          Value::object({{"section", section}, {"step_id", "section_complete"}}));
    }
}

}  // namespace brannoc

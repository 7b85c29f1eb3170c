#pragma once

#include "client/ext/NativeExtension.h"

namespace brannoc {

struct AppMetricaOptions {
    /// Throws for a session time-out below 10 seconds.
    Value toObject() const;

    bool dataSendingEnabled = true;
    bool advertisingIdentifiersTrackingEnabled = true;
    bool appOpenTrackingEnabled = true;
    bool crashReportingEnabled = false;
    int sessionTimeout = 10;
    bool logsEnabled = false;
    bool handleFirstActivationAsUpdate = false;
};

/// What the analytics service tells of a call.
struct AppMetricaNews {
    static AppMetricaNews read(Value payload);

    /// Only the boolean true counts.
    bool success = false;
    /// The deferred deep link that it brings; "" where it brings none.
    std::string deeplink;
    /// The status whole, for the log alone: start-up parameters and errors carry whatever the service sends.
    Value document;
};

namespace AppMetricaEvent {
inline constexpr EventType<AppMetricaNews> ACTIVATED{"appMetricaActivated"};
inline constexpr EventType<AppMetricaNews> DEFERRED_DEEPLINK{"appMetricaDeferredDeeplink"};
inline constexpr EventType<AppMetricaNews> STARTUP_PARAMS{"appMetricaStartupParams"};
inline constexpr EventType<AppMetricaNews> ERROR{"appMetricaError"};
}  // namespace AppMetricaEvent

/// The wrapper of the analytics extension that counts app opens and answers with deferred deep links.
class AppMetrica final : public NativeExtension {
public:
    static constexpr std::string_view EXTENSION_ID = "com.hadrel.ext.appmetrica";
    static AppMetrica& instance();
    AppMetrica() : NativeExtension(EXTENSION_ID) {}

    std::string libraryVersion();
    bool activate(const std::string& apiKey, const AppMetricaOptions& options = {});
    void reportAppOpen(const std::string& deeplink);
    void requestDeferredDeeplink(const std::string& requestId = {});

private:
    void onStatus(const ExtensionStatus& status) override;
};

}  // namespace brannoc

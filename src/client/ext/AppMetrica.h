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

namespace AppMetricaEvent {
inline constexpr EventType<Value> ACTIVATED{"appMetricaActivated"};
inline constexpr EventType<Value> DEFERRED_DEEPLINK{"appMetricaDeferredDeeplink"};
inline constexpr EventType<Value> STARTUP_PARAMS{"appMetricaStartupParams"};
inline constexpr EventType<Value> ERROR{"appMetricaError"};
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

#pragma once

#include "client/ext/NativeExtension.h"

namespace brannoc {

struct WiseTrackOptions {
    static constexpr char SANDBOX[] = "sandbox";
    static constexpr char PRODUCTION[] = "production";
    static constexpr char CAFEBAZAAR[] = "cafebazaar";
    static constexpr char MYKET[] = "myket";

    /// Throws for options that the service would refuse.
    Value toObject() const;

    std::string environment = SANDBOX;
    std::string storeName = CAFEBAZAAR;
    bool startTrackerAutomatically = false;
    int trackingWaitingTime = 1;
    std::string logLevel = "INFO";
    bool agentDiagnostics = false;
    std::string defaultTracker;
};

/// What the attribution service tells of a call.
struct WiseTrackAnswer {
    /// Missing or mistyped members read as false or "".
    static WiseTrackAnswer read(const Value& payload);

    /// Only the boolean true counts.
    bool success = false;
    /// The call that it answers; "" where it names none.
    std::string operation;
    std::string requestId;
    /// The service's own state, as an initialisation or a start of tracking leaves it.
    bool sdkInitialized = false;
    bool sdkEnabled = false;
    /// The store that the service runs for; "" where it names none.
    std::string store;
};

namespace WiseTrackEvent {
inline constexpr EventType<WiseTrackAnswer> INITIALIZED{"wiseTrackInitialized"};
inline constexpr EventType<WiseTrackAnswer> RESULT{"wiseTrackResult"};
inline constexpr EventType<WiseTrackAnswer> ERROR{"wiseTrackError"};
}  // namespace WiseTrackEvent

/// The wrapper of the attribution extension. A bad argument throws at once, on any device, instead of being dropped
/// inside the service. True means only that a call was accepted: its outcome follows as an event.
class WiseTrack final : public NativeExtension {
public:
    static constexpr std::string_view EXTENSION_ID = "com.hadrel.ext.wisetrack";
    static constexpr std::size_t MAX_NAME_LENGTH = 50;
    static WiseTrack& instance();
    WiseTrack() : NativeExtension(EXTENSION_ID) {}

    bool initialize(const std::string& appToken, const std::string& clientSecret, const WiseTrackOptions& options = {},
                    const std::string& requestId = {});
    bool startTracking(const std::string& requestId = {});
    bool trackEvent(const std::string& name, const Value& params = nullptr, const std::string& requestId = {});
    bool trackScreen(const std::string& name, const std::string& displayName = {}, const Value& params = nullptr,
                     const std::string& requestId = {});

private:
    void onStatus(const ExtensionStatus& status) override;
};

}  // namespace brannoc

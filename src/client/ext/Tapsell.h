#pragma once

#include "client/ext/NativeExtension.h"

namespace brannoc {

/// What the ad network tells of a call.
struct TapsellStatus {
    /// The load's or the show's that it answers; "" where it names none.
    std::string requestId;
    /// The ad that a load brought; "" where it names none.
    std::string adId;
    /// The status whole, handed unread to the ad reports, which keep it as it came.
    Value detail;
};

namespace TapsellEvent {
inline constexpr EventType<TapsellStatus> INITIALIZED{"tapsellInitialized"};
inline constexpr EventType<TapsellStatus> AD_LOADED{"tapsellAdLoaded"};
inline constexpr EventType<TapsellStatus> AD_LOAD_FAILED{"tapsellAdLoadFailed"};
inline constexpr EventType<TapsellStatus> AD_IMPRESSION{"tapsellAdImpression"};
inline constexpr EventType<TapsellStatus> AD_CLICKED{"tapsellAdClicked"};
inline constexpr EventType<TapsellStatus> AD_CLOSED{"tapsellAdClosed"};
inline constexpr EventType<TapsellStatus> AD_SHOW_FAILED{"tapsellAdShowFailed"};
inline constexpr EventType<TapsellStatus> ERROR{"tapsellError"};
}  // namespace TapsellEvent

/// The wrapper of the ad network's extension. Each event of a load or a show names that call's request id.
class Tapsell final : public NativeExtension {
public:
    static constexpr std::string_view EXTENSION_ID = "com.hadrel.ext.tapsell";
    static constexpr std::string_view FORMAT_INTERSTITIAL = "interstitial";
    static Tapsell& instance();
    Tapsell() : NativeExtension(EXTENSION_ID) {}

    bool initialize();
    /// Both give the request id, made up if none was given, or "" when the call is refused. A blank id throws.
    std::string requestInterstitialAd(std::string_view zoneId, std::string_view requestId = {});
    std::string showInterstitialAd(std::string_view adId, std::string_view requestId = {});

private:
    std::string resolveRequestId(std::string_view supplied, std::string_view operation);
    void onStatus(const ExtensionStatus& status) override;

    unsigned _requestCounter = 0;
};

}  // namespace brannoc

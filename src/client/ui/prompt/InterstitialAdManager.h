#pragma once

#include "client/manager/ads/TapsellInterstitialProvider.h"
#include "platform/display/DisplayObject.h"

namespace brannoc {

/// The full-screen ads after a battle, and the prompt to remove them that follows the first one that is seen.
class InterstitialAdManager final : private Owner {
public:
    using Callback = std::function<void()>;
    static constexpr std::string_view PLACEMENT_NORMAL_RESULT = "normal_result";
    static constexpr std::string_view PLACEMENT_SURRENDER = "surrender";

    static InterstitialAdManager& instance();

    void updateEligibility(int xp, bool adsDisabled) { _provider.updateEligibility(xp, adsDisabled); }
    void clearEligibility() { _provider.clearEligibility(); }
    void ensureLoaded() { _provider.ensureLoaded(); }

    /// True: an ad shows, and one of the callbacks runs once it and any prompt are over; wrap them with `guarded`.
    /// False: nothing shows and neither runs.
    bool showIfReady(std::string_view placement, Callback onContinue, Callback onOpenShop);
    /// False when a prompt is open already.
    bool showRemoveAdsPromptPreview(Callback onOpenShop = {});

private:
    /// Without a placement it is a preview, and records nothing.
    void showRemoveAdsPrompt(Callback onContinue, Callback onOpenShop, const std::string& placement);

    TapsellInterstitialProvider _provider;
    Weak<DisplayObject> _removeAdsAlert;
    bool _promptShownThisSession = false;
};

}  // namespace brannoc

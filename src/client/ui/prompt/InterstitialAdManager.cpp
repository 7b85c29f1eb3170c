/*
 * Shows a full-screen ad through the provider and, after the first one seen in a run, a prompt to
 * remove ads. The interrupted flow goes on through onContinue unless the player picks the shop.
 * The prompt is held weakly, and its answers pass through the handlers made by answerWith.
 */
#include "client/ui/prompt/InterstitialAdManager.h"

#include "client/ui/general/WidgetEvents.h"
#include "client/ui/menu/component/InterstitialRemoveAdsAlert.h"
#include "platform/controls/PopUps.h"
#include "platform/core/Runtime.h"

namespace brannoc {

InterstitialAdManager& InterstitialAdManager::instance() {
    return service<InterstitialAdManager>();
}

bool InterstitialAdManager::showIfReady(std::string_view placement, Callback onContinue, Callback onOpenShop) {
    return _provider.showIfReady(placement, [=, this, placement = std::string(placement)](bool seen) {
        // The exchange comes last, so an unseen ad or unusable ads do not use up the run's one
        // prompt.
        if (!seen || !_provider.adsAreUsable() || std::exchange(_promptShownThisSession, true)) {
            onContinue();
            return;
        }
        recordAdEvent("remove_ads_prompt_shown", placement);
        showRemoveAdsPrompt(onContinue, onOpenShop, placement);
    });
}

bool InterstitialAdManager::showRemoveAdsPromptPreview(Callback onOpenShop) {
    if (_removeAdsAlert) {
        return false;
    }
    // With no callback and no placement, a dismissal does nothing but close the prompt.
    showRemoveAdsPrompt({}, std::move(onOpenShop), {});
    return true;
}

void InterstitialAdManager::showRemoveAdsPrompt(Callback onContinue, Callback onOpenShop,
                                                const std::string& placement) {
    const auto answerWith = [this, placement](std::string_view action, Callback callback) {
        return [=, this] {
            // The listeners go first: disposal removes the prompt from the stage, and
            // REMOVED_FROM_STAGE would otherwise answer a second time.
            cancelAll();
            _removeAdsAlert.disposeAndReset();
            if (!placement.empty()) {
                recordAdEvent(action, placement);
            }
            if (callback) {
                callback();
            }
        };
    };
    _removeAdsAlert = popUps().add(make<InterstitialRemoveAdsAlert>());
    listen(*_removeAdsAlert, SELECT, answerWith("remove_ads_prompt_ok", std::move(onOpenShop)));
    // The back key and the overlay remove the prompt without an answer, and the interrupted flow must still go on.
    for (const auto* dismissal : {&CLOSE, &REMOVED_FROM_STAGE}) {
        listen(*_removeAdsAlert, *dismissal, answerWith("remove_ads_prompt_later", onContinue));
    }
}

}  // namespace brannoc

/*
 * Takes an interstitial from network start through load and show, reporting the steps to the
 * server. `ensureLoaded` drives the first half: it starts the network if needed, and the
 * initialized event calls it again to request the ad. `showIfReady` uses up the loaded ad, and the
 * show's events lead to `endShow`, which runs the caller's callback. Load and show answers count
 * only if their request id matches the current one. Nothing here loads the next ad after a show,
 * so `ensureLoaded` must be called again.
 */
#include "client/manager/ads/TapsellInterstitialProvider.h"

#include "client/config/BuildConfig.h"
#include "client/ext/Attempt.h"
#include "client/ext/Tapsell.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/RecordTraffic.h"
#include "platform/core/Text.h"
#include "protocol/Telemetry.h"

namespace brannoc {
namespace {

/// A call that throws counts as refused: a broken ad must never hold up the game.
bool isAccepted(const std::function<bool()>& call) {
    bool accepted = false;
    attempt("Interstitial ads :::", "call failed:", [&] { accepted = call(); });
    return accepted;
}

}  // namespace

void recordAdEvent(std::string_view action, std::string_view placement, const Value& detail) {
    RecordTraffic::instance().requestRecordEvent(
        RECORDED_INTERSTITIAL_AD, Value::object({{"action", action}, {"placement", placement}, {"detail", detail}}));
}

void TapsellInterstitialProvider::updateEligibility(int xp, bool adsDisabled) {
    // 499 XP is too little, 500 is enough.
    _eligible = xp >= MINIMUM_XP && !adsDisabled;
    if (!_eligible) {
        // A load still in flight is not cancelled here. `onAdLoaded` checks again and drops its
        // ad.
        _loadedAdId.clear();
    }
}

bool TapsellInterstitialProvider::adsAreUsable() const {
    const auto target = Hub::serverTarget();
    // Without a known server target no ads are usable.
    return _eligible && target && target != ServerTarget::Global && isRegionalMarket(BuildConfig::knownMarket());
}

void TapsellInterstitialProvider::ensureLoaded() {
    // One load, one held ad or one running show is enough to stop a new request, which makes
    // repeated calls harmless.
    if (!adsAreUsable() || !_loadRequestId.empty() || !_loadedAdId.empty() || _show) {
        return;
    }
    if (!Tapsell::instance().isSupported()) {
        GameLog::print("Interstitial ads are unavailable: the ad extension is not supported");
    } else if (_network == Network::Stopped) {
        startNetwork();
    } else if (_network == Network::Started) {
        const std::string requestId = nextRequestId("load");
        const std::string zone = BuildConfig::settings().interstitialZoneId;
        // An empty return counts as a refusal, the same as a throw.
        const bool accepted =
            isAccepted([&] { return !Tapsell::instance().requestInterstitialAd(zone, requestId).empty(); });
        // Left empty after a refusal, so the next call may try again.
        _loadRequestId = accepted ? requestId : "";
        record(accepted ? "load_requested" : "load_rejected");
    }
}

void TapsellInterstitialProvider::startNetwork() {
    Tapsell& ads = Tapsell::instance();
    // A start can be repeated after a failure. Without this the handlers would be registered
    // twice.
    unlisten(ads);
    listen(ads, TapsellEvent::INITIALIZED, [this] {
        _network = Network::Started;
        record("initialized");
        ensureLoaded();
    });
    listen(ads, TapsellEvent::ERROR, [this](const TapsellStatus& status) {
        // Errors at other times don't concern the start and leave the network state alone. Back in
        // `Stopped`, a later `ensureLoaded` starts it anew.
        if (_network == Network::Starting) {
            _network = Network::Stopped;
            record("initialization_failed", status.detail);
        }
    });
    listenToLoad();
    listenToShow();

    if (isAccepted([&] { return ads.initialize(); })) {
        _network = Network::Starting;
    } else {
        record("initialization_rejected");
    }
}

void TapsellInterstitialProvider::listenToLoad() {
    const auto on = [this](const EventType<TapsellStatus>& type, std::function<void(const TapsellStatus&)> handler) {
        listen(Tapsell::instance(), type, [this, handler](const TapsellStatus& status) {
            if (!_loadRequestId.empty() && status.requestId == _loadRequestId) {
                // Cleared before the handler runs, so the load is over whether it succeeded or
                // failed, and a repeated answer is ignored.
                _loadRequestId.clear();
                handler(status);
            }
        });
    };
    on(TapsellEvent::AD_LOADED, [this](const TapsellStatus& status) { onAdLoaded(status); });
    on(TapsellEvent::AD_LOAD_FAILED, [this](const TapsellStatus& status) { record("load_failed", status.detail); });
}

void TapsellInterstitialProvider::onAdLoaded(const TapsellStatus& status) {
    // Eligibility or market may have changed while the ad was loading, so it is tested once more
    // before the id is kept.
    _loadedAdId = adsAreUsable() ? status.adId : "";
    record(status.adId.empty() ? "load_missing_ad_id" : _loadedAdId.empty() ? "load_discarded" : "loaded");
}

void TapsellInterstitialProvider::listenToShow() {
    const auto on = [this](const EventType<TapsellStatus>& type, std::function<void(const TapsellStatus&)> handler) {
        listen(Tapsell::instance(), type, [this, handler](const TapsellStatus& status) {
            if (_show && status.requestId == _show->requestId) {
                handler(status);
            }
        });
    };
    on(TapsellEvent::AD_IMPRESSION, [this](const TapsellStatus&) {
        // Remembered until the ad closes, because the close itself doesn't tell whether the ad was
        // displayed.
        _show->seen = true;
        record("impression");
    });
    on(TapsellEvent::AD_CLICKED, [this](const TapsellStatus&) { record("clicked"); });
    on(TapsellEvent::AD_SHOW_FAILED, [this](const TapsellStatus& status) {
        // Recorded before `endShow`, which empties `_show`; afterwards the placement would read
        // "preload".
        record("show_failed", status.detail);
        endShow(false);
    });
    on(TapsellEvent::AD_CLOSED, [this](const TapsellStatus& status) {
        record("closed", status.detail);
        endShow(_show->seen);
    });
}

// On false the callback is never called and the caller must carry on by itself. On true it runs
// when the show fails or closes.
bool TapsellInterstitialProvider::showIfReady(std::string_view placement, OnFinished onFinished) {
    if (!adsAreUsable()) {
        return false;
    }
    if (_loadedAdId.empty() || _show) {
        recordAdEvent("not_ready", placement,
                      Value::object({{"loading", !_loadRequestId.empty()}, {"showing", _show.has_value()}}));
        return false;
    }
    // The id is taken out before the attempt, so a refused ad is not offered a second time.
    const std::string adId = std::exchange(_loadedAdId, {});
    const std::string requestId = nextRequestId("show");
    if (isAccepted([&] { return !Tapsell::instance().showInterstitialAd(adId, requestId).empty(); })) {
        _show = {requestId, std::string(placement), std::move(onFinished)};
    }
    recordAdEvent(_show ? "show_requested" : "show_rejected", placement);
    return _show.has_value();
}

void TapsellInterstitialProvider::endShow(bool seen) {
    // `_show` is emptied before the callback runs, so the callback can already ask for the next
    // load. The callback must not be an empty function, since calling one throws.
    std::exchange(_show, {})->onFinished(seen);
}

std::string TapsellInterstitialProvider::nextRequestId(std::string_view operation) {
    // The counter is shared by loads and shows: a first load ends in "load-1" and the show after
    // it in "show-2".
    return concat("navigation-interstitial-", operation, "-", ++_requestSequence);
}

void TapsellInterstitialProvider::record(std::string_view action, const Value& detail) const {
    recordAdEvent(action, _show ? _show->placement : "preload", detail);
}

}  // namespace brannoc

#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Value.h"

namespace brannoc {

struct TapsellStatus;

/// Tells the server of one step in an ad's life. The detail is whatever the step has to tell, which the server records
/// as it comes.
void recordAdEvent(std::string_view action, std::string_view placement, const Value& detail = nullptr);

/// Knows whether the player may see ads, starts the ad network, keeps at most one ad loaded, and shows it.
class TapsellInterstitialProvider final : private Owner {
public:
    using OnFinished = std::function<void(bool seen)>;
    static constexpr int MINIMUM_XP = 500;

    void updateEligibility(int xp, bool adsDisabled);
    void clearEligibility() { updateEligibility(0, true); }
    bool adsAreUsable() const;

    void ensureLoaded();
    bool showIfReady(std::string_view placement, OnFinished onFinished);

private:
    enum class Network { Stopped, Starting, Started };
    struct Show {
        std::string requestId;
        std::string placement;
        OnFinished onFinished;
        bool seen = false;
    };

    void startNetwork();
    void listenToLoad();
    void listenToShow();
    void onAdLoaded(const TapsellStatus& status);
    void endShow(bool seen);
    std::string nextRequestId(std::string_view operation);
    void record(std::string_view action, const Value& detail = nullptr) const;

    bool _eligible = false;
    Network _network = Network::Stopped;
    std::string _loadRequestId;
    std::string _loadedAdId;
    std::optional<Show> _show;
    unsigned _requestSequence = 0;
};

}  // namespace brannoc

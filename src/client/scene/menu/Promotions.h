#pragma once

#include "client/scene/menu/LobbyFeature.h"

namespace brannoc {

/// Raised by the lobby when the ad after a surrender, and any prompt after it, are over.
inline constexpr EventType<> POST_BATTLE_INTERSTITIAL_FINISHED{"postBattleInterstitialFinished"};

/// What the lobby shows unasked on a phone: the ad after a surrender, and the invitation to rate the game.
class Promotions final : public LobbyFeature {
public:
    using LobbyFeature::LobbyFeature;

    void start() override;
    void onOpened() override;
    /// An ad is showing.
    bool isBusy() const override { return _postBattleInterstitialPending; }

private:
    void onDispose() override;
    void finishInterstitial();

    bool _postBattleInterstitialPending = false;
};

}  // namespace brannoc

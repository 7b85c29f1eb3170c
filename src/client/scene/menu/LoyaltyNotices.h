#pragma once

/// Announces the gems of a loyalty reward, and in the shop also why a claim has not gone through.

#include "client/scene/menu/LobbyFeature.h"

namespace brannoc {

class LoyaltyNotices final : public LobbyFeature {
public:
    using LobbyFeature::LobbyFeature;

    void onOpened() override;
    void onShopConfig() override { announce(); }

private:
    void announce();
};

}  // namespace brannoc

#pragma once
/// The shop's share of the lobby: it lets purchases be presented, opens the chests that they bring, and announces
/// referral rewards, whichever screen is showing.

#include "client/scene/menu/LobbyFeature.h"

#include <string>

namespace brannoc {

struct ReferralResult;

// For the dock's shop button.
int countFreeShopPacks();
std::string shopStatusBadge();

class ShopNotices final : public LobbyFeature {
public:
    using LobbyFeature::LobbyFeature;

    void onOpened() override;
    void onShopConfig() override;

private:
    void initialize() override;
    void onDispose() override;
    void onReferralResult(const ReferralResult& result);

    bool _isOpen = false;
};

}  // namespace brannoc

#pragma once

/// Lays what the player has earned over the lobby: chests, prizes, card upgrades and purchases.

#include "client/scene/menu/LobbyFeature.h"

#include <set>

namespace brannoc {

class DisplayObject;
class RewardScreen;
struct CartridgeUpgrade;
struct ChestOpenRequest;
struct ChestReward;
struct MedalPathClaim;
struct PurchasedPackage;

class RewardOverlays final : public LobbyFeature {
public:
    using LobbyFeature::LobbyFeature;

    /// Asks for the chest of a reward slot, and opens it when it comes.
    void claimChest(int slot);
    /// A screen for the caller to fill. Closing it renews the stats.
    RewardScreen& showReward();

    /// Of the opening that runs, for those who hear TUTORIAL_CHEST_SCREEN_OPEN.
    int activeChestOpenSlot() const { return _activeSlot; }
    /// Opens a prize chest whose opening was cut off by a crash or a lost connection.
    void onOpened() override;
    bool isBusy() const override;

private:
    void initialize() override;
    void onChestReward(const ChestReward& reward);
    void showChestRewards(const ChestOpenRequest& request);
    void onMedalPathClaim(const MedalPathClaim& claim);
    void onUpgrade(const CartridgeUpgrade& upgrade);
    void onPurchase(const PurchasedPackage& purchase);
    void addOverlay(Ref<DisplayObject> overlay);

    std::set<int> _claimedSlots;
    /// `ChestOpenRequest::NO_SLOT` between openings.
    int _activeSlot = -1;
    std::vector<Weak<DisplayObject>> _overlays;
};

}  // namespace brannoc

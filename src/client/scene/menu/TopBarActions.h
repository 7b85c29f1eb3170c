#pragma once

/// Where the top bars' buttons lead: the shop, the league, the settings, the player's profile and the support desk.

#include "client/scene/menu/LobbyFeature.h"

namespace brannoc {

class CatalogPane;
class DisplayObject;

class TopBarActions final : public LobbyFeature {
public:
    using LobbyFeature::LobbyFeature;

    /// Over whatever is showing, to which it leads back. The settings close for it.
    void openSupportScreen();
    bool isBusy() const override;

private:
    void initialize() override;
    void onDispose() override;
    void openShop(DisplayObject* counter);
    void openLeague();
    void openSettings();
    void closeSettings();
    void openProfile();

    Weak<DisplayObject> _settings;
    Weak<CatalogPane> _profilePane;
};

}  // namespace brannoc

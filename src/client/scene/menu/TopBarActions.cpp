#include "client/scene/menu/TopBarActions.h"

#include "client/manager/AudioManager.h"
#include "client/scene/Menu.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/Unlocks.h"
#include "client/ui/menu/component/CatalogPane.h"
#include "client/ui/menu/screen/ScreenRoles.h"
#include "client/ui/menu/shell/LobbyTable.h"
#include "client/ui/menu/shell/MenuDrawer.h"
#include "client/ui/menu/shell/ProfileIndicator.h"
#include "client/ui/menu/shell/TopBars.h"
#include "platform/display/Touch.h"

namespace brannoc {

void TopBarActions::initialize() {
    TopBars& bars = menu().topBars();
    listen(bars, BUY_MORE_TRIGGERED, &TopBarActions::openShop);
    listen(bars, SETTINGS_TRIGGERED, &TopBarActions::openSettings);
    listen(bars.profile(), TRIGGERED, &TopBarActions::openProfile);
    listen(bars.profile(), LEAGUE_TRIGGERED, &TopBarActions::openLeague);
    listen(bars, SUPPORT_TRIGGERED, [this] {
        if (auto* shop = menu().activeScreen<ShopTabScreen>()) {
            shop->openSupport();
        }
    });
}

void TopBarActions::onDispose() {
    _profilePane.disposeAndReset();
}

bool TopBarActions::isBusy() const {
    return _settings != nullptr;
}

void TopBarActions::openShop(DisplayObject* counter) {
    if (requireShop(*counter)) {
        playSound("sfx_gui_click");
        menu().slideToScreen(SCREEN_ID_SHOP);
    }
}

void TopBarActions::openLeague() {
    playSound("sfx_gui_select");
    if (requireLevel(LEADERBOARD_UNLOCK_LEVEL, menu().topBars().profile())) {
        menu().bubble(SCREEN_REQUEST, {SCREEN_ID_LEADERBOARD});
    }
}

void TopBarActions::openSettings() {
    playSound("sfx_gui_click");
    if (!_settings && menu().table().settingsScreen) {
        _settings = menu().addChild(menu().table().settingsScreen());
        listen(*_settings, CLOSE, &TopBarActions::closeSettings);
    }
}

void TopBarActions::closeSettings() {
    _settings.disposeAndReset();
    menu().topBars().refreshProfile();
}

void TopBarActions::openProfile() {
    playSound("sfx_gui_click");
    if (!_profilePane && menu().table().ownProfilePane) {
        const Ref<CatalogPane> pane = menu().table().ownProfilePane();
        _profilePane = pane;
        listen(*pane, CLOSE, [this] { _profilePane.disposeAndReset(); });
        pane->show();
    }
}

void TopBarActions::openSupportScreen() {
    if (_settings) {
        _settings->dispatch(CLOSE);
    }
    // The dock keeps its selection for the way back.
    MenuDrawer& drawer = menu().drawer();
    drawer.fadeScreen(SCREEN_ID_SUPPORT, {.returnScreenID = drawer.activeScreenId()});
}

}  // namespace brannoc

#pragma once

/// One concern of the lobby: a flow of overlays, a dialog, the answer to a server push.

#include "platform/core/Object.h"

namespace brannoc {

class Menu;

/// Each lobby makes one of every feature in LobbyTable.cpp, and disposes it when it ends. A feature adds its listeners
/// in `initialize`, which runs before the first screen is built.
class LobbyFeature : public Object {
public:
    explicit LobbyFeature(Menu& menu) : _menu(menu) {}

    /// The lobby is built, and shows the battle tab.
    virtual void start() {}
    /// The lobby has moved on to its start screen, and the cover is opening.
    virtual void onOpened() {}
    /// A shop configuration has arrived since `start`.
    virtual void onShopConfig() {}
    /// The feature has the player's attention, so nothing should be offered unasked.
    virtual bool isBusy() const { return false; }

protected:
    Menu& menu() const { return _menu; }

private:
    Menu& _menu;
};

}  // namespace brannoc

/*
 * Builds the navigator from the lobby's table of screens and sends every change of screen through
 * one private method, which hands over the properties and records failures. Slides and fades first
 * check that the request leads to another screen; the root screen is shown directly, without a
 * transition. After a failed change the drawer stops updating its screen for good.
 */
#include "client/ui/menu/shell/MenuDrawer.h"

#include "client/stage/Canvas.h"
#include "client/stage/SceneEvent.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/menu/screen/MenuScreenAbstract.h"
#include "client/ui/menu/shell/LobbyTable.h"
#include "client/util/ClientErrorDiagnostics.h"

namespace brannoc {

MenuDrawer::MenuDrawer(const LobbyTable& table) {
    setSize(DESIGN_WIDTH, DESIGN_HEIGHT);
    ClientErrorDiagnostics::mark("MenuDrawer.initialize.root_screen");
    for (const LobbyTable::ScreenEntry& entry : table.screens) {
        addScreen(entry.id, entry.make);
    }
    listen(*this, TRANSITION_START, [this] { bubble(TUTORIAL_DRAWER_SCREEN_CHANGE, activeScreenId()); });
    listen(*this, TRANSITION_COMPLETE, [this] { bubble(TUTORIAL_DRAWER_SCREEN_OPEN, activeScreenId()); });
}

MenuScreenAbstract* MenuDrawer::screen() const {
    // The cast holds because the constructor registers nothing but makers of this type. The result
    // is null while no screen is active.
    return static_cast<MenuScreenAbstract*>(activeScreen());
}

void MenuDrawer::showRootScreen() {
    ClientErrorDiagnostics::mark("MenuDrawer.initialize.battle_screen");
    show(SCREEN_ID_BATTLE, {}, Transition::None);
    ClientErrorDiagnostics::mark("MenuDrawer.initialize.complete");
}

void MenuDrawer::slideScreen(const std::string& screenID, const ScreenProperties& properties) {
    if (leadsElsewhere(screenID)) {
        // This goes out before the change, while the active ID is still that of the screen being
        // left.
        bubble(DRAWER_SCREEN_SLIDE, {activeScreenId(), screenID});
        show(screenID, properties, Transition::SlideLeft);
    }
}

void MenuDrawer::fadeScreen(const std::string& screenID, const ScreenProperties& properties) {
    if (leadsElsewhere(screenID)) {
        show(screenID, properties, Transition::CrossFade);
    }
}

bool MenuDrawer::leadsElsewhere(const std::string& screenID) const {
    return !screenID.empty() && screenID != activeScreenId();
}

void MenuDrawer::show(const std::string& screenID, const ScreenProperties& properties, Transition transition) {
    try {
        pushScreen(screenID, transition,
                   [&](Control& screen) { static_cast<MenuScreenAbstract&>(screen).setProperties(properties); });
    } catch (...) {
        // Nothing resets this, so a later change that succeeds still leaves the drawer marked as
        // failed.
        _failed = true;
        // The screen's own error is the one to report, whatever a listener of the failure does.
        try {
            bubble(MENU_SCREEN_FAILED);
        } catch (...) {
        }
        throw;
    }
}

bool MenuDrawer::initializationFailed() const {
    // A screen can also report a failure of its own without having thrown.
    return _failed || (screen() && screen()->initializationFailed());
}

void MenuDrawer::updateScreen() {
    if (!_failed && screen()) {
        screen()->update();
    }
}

}  // namespace brannoc

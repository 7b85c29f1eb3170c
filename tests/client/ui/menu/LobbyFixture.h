#pragma once

#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/scene/Menu.h"
#include "drive/Journey.h"

#include <gtest/gtest.h>

namespace brannoc {

/// The real game, played by journey scripts, for tests that also need to reach into the lobby.
class LobbyFixture : public ::testing::Test {
protected:
    void play(std::string_view script) { _journey.run(script); }
    drive::Game& game() { return _journey.game(); }
    Menu& menu() { return dynamic_cast<Menu&>(*Root::instance()->scenes().lobby()); }

    /// With the options of the server's "set".
    void enterLobby(const std::string& options = "") {
        play("player tutorial=done " + options + "\nwait scene SCENE_MENU");
    }

private:
    drive::Journey _journey;
};

}  // namespace brannoc

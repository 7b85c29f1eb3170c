#pragma once

#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/scene/Menu.h"
#include "drive/Journey.h"
#include "platform/core/Text.h"

#include <gtest/gtest.h>

namespace brannoc {

/// The real game, played by journey scripts, for tests that also need to reach into the lobby.
class LobbyFixture : public ::testing::Test {
protected:
    void play(std::string_view script) { _journey.run(script); }
    drive::Game& game() { return _journey.game(); }
    Menu& menu() { return dynamic_cast<Menu&>(*Root::instance()->scenes().lobby()); }

    /// The text as a keyboard types it whose digits start at `zero`, such as U+06F0 for Persian.
    static std::string typedInDigits(std::string_view text, char32_t zero) {
        std::string typed;
        for (const char32_t letter : decodeUtf8(text))
            appendUtf8(typed, letter >= U'0' && letter <= U'9' ? zero + (letter - U'0') : letter);
        return typed;
    }

    /// With the options of the server's "set".
    void enterLobby(const std::string& options = "") {
        play("player tutorial=done " + options + "\nwait scene SCENE_MENU");
    }

private:
    drive::Journey _journey;
};

}  // namespace brannoc

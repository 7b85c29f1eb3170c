// A device whose account file is gone still keeps its own preferences.

#include <gtest/gtest.h>

#include <filesystem>

#include "drive/Journey.h"
#include "platform/core/Files.h"

namespace brannoc {
namespace {

// The switches are checked twice after the restart: while the popup shows, and again once a new
// player has reached the tutorial battle, so that starting afresh does not reset them either.
TEST(LostAccount, LeavesSoundAndMusicMutedAsTheDeviceWants) {
    drive::Journey journey;
    journey.run(R"(
        player tutorial=done
        wait scene SCENE_MENU
        tap settings_btn
        tap sound/ToggleSwitch
        wait sound = off
        tap music/ToggleSwitch
        wait music = off
        background
        kill
    )");
    // Removed between the kill and the start, so that the next start finds no account while the
    // folder's other files remain.
    std::filesystem::remove(joinPath(journey.game().device().dataFolder, "authData.json"));
    journey.run(R"(
        start
        wait AnimatedPopup 30s
        expect sound = off
        expect music = off
        tap @im_new
        wait scene SCENE_BATTLE_TUTORIAL 30s
        expect sound = off
        expect music = off
    )");
}

}  // namespace
}  // namespace brannoc

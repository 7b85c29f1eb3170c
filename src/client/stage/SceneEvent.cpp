/*
 * Maps scenes to fixed names, whose literals outlive the views returned of them.
 */
#include "client/stage/SceneEvent.h"

namespace brannoc {

std::string_view nameOf(SceneName scene) {
    switch (scene) {
        case SceneName::Splash: return "SCENE_SPLASH";
        case SceneName::Menu: return "SCENE_MENU";
        case SceneName::BattlePreloader: return "SCENE_BATTLE_PRELOADER";
        case SceneName::Battle: return "SCENE_BATTLE";
        case SceneName::BattleTutorial: return "SCENE_BATTLE_TUTORIAL";
        case SceneName::Test: return "SCENE_TEST";
        case SceneName::TestCartridgeCollection: return "SCENE_TEST_CARTRIDGE_COLLECTION";
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn of a
    // scene left out.
    return {};
}

}  // namespace brannoc

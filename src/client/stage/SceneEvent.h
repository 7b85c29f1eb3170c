#pragma once

/// What scenes, and the views inside them, ask of the scene host. All of these bubble.

#include "platform/core/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace brannoc {

enum class SceneName { Splash, Menu, BattlePreloader, Battle, BattleTutorial, Test, TestCartridgeCollection };

/// "SCENE_MENU", as logs and reports name it.
std::string_view nameOf(SceneName scene);
constexpr bool isBattle(SceneName scene) {
    return scene == SceneName::Battle || scene == SceneName::BattleTutorial;
}

/// The base of what a scene is opened with. Each scene declares its own kind.
struct SceneData {
    virtual ~SceneData() = default;
};

struct SceneRequest {
    SceneName sceneName = SceneName::Menu;
    std::shared_ptr<SceneData> sceneData;
    /// With no scene on screen, change without closing the cover.
    bool instantly = false;
    /// For the lobby: change only once the player is back in its room.
    bool waitForLobbyJoin = false;
};
inline constexpr EventType<SceneRequest> CHANGE_SCENE{"CHANGE_SCENE"};

inline constexpr EventType<> MENU_SCREEN_FAILED{"MENU_SCREEN_FAILED"};
inline constexpr EventType<> ACCOUNT_RECOVERED{"ACCOUNT_RECOVERED"};
/// Without a target, the next one is taken.
inline constexpr EventType<std::optional<std::string>> CHANGE_SERVER_TARGET{"CHANGE_SERVER_TARGET"};

enum class MissionCategory { PlayBattle = 0, FireWeapon = 1, WinBattle = 2, UpgradeCard = 3, BuyPack = 4 };
struct MissionReport {
    MissionCategory category = MissionCategory::PlayBattle;
    /// The game mode, weapon, card or pack.
    std::string key;
    int value = 1;
};
inline constexpr EventType<MissionReport> MISSION_REPORT{"MISSION_REPORT"};

}  // namespace brannoc

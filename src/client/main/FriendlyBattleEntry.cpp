/*
 * Takes from the hub the battle data of friendly battles and challenges, and leads into the battle
 * scene. If the reserved scene is on show, it is dimmed under a versus overlay, whose completion
 * requests the battle; during a scene change the battle is requested at once. The weak overlay
 * pointer doubles as the sign that a presentation is running.
 */
#include "client/main/FriendlyBattleEntry.h"

#include "client/main/SceneSwitcher.h"
#include "client/manager/BuddyManager.h"
#include "client/scene/BattleVersusOverlay.h"
#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleEntryTraffic.h"
#include "client/stage/Canvas.h"
#include "platform/controls/PopUps.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"
#include "protocol/GameMode.h"

namespace brannoc {
namespace {

/// The lobby is too busy a picture for the versus screen's own dim.
constexpr double VEIL_ALPHA = 0.7;
constexpr double VEIL_SECONDS = 0.3;

}  // namespace

FriendlyBattleEntry::FriendlyBattleEntry(SceneSwitcher& scenes) : _scenes(scenes) {
    listen(Hub::events(), RECEIVE_BATTLE_DATA, &FriendlyBattleEntry::onBattleData);
}

bool FriendlyBattleEntry::isPresenting() const {
    return _overlay != nullptr;
}

void FriendlyBattleEntry::resizeViewport() {
    if (_overlay)
        _overlay->resizeViewport();
}

void FriendlyBattleEntry::onBattleData(const std::shared_ptr<BattleData>& data) {
    BuddyManager& buddies = BuddyManager::instance();
    const bool isChallenge = data->gameMode == GameMode::Challenge;
    const SceneName target = _scenes.reserved().sceneName;
    // The preloader and the battle take their own data, and leave a friendly battle pending for it.
    if (!data->tutorialBattleName.empty() || (!isChallenge && !buddies.isFriendlyBattlePending()) || isBattle(target) ||
        _scenes.isShowing(SceneName::BattlePreloader))
        return;
    // Cleared before the overlay check, so data that arrives during a presentation starts no
    // second one but still uses up the pending mark.
    if (!isChallenge)
        buddies.clearFriendlyBattlePending();
    if (_overlay)
        return;

    // The captured shared pointer keeps the battle data alive until the overlay completes.
    const auto openBattle = [this, data] { _scenes.request({.sceneName = SceneName::Battle, .sceneData = data}); };
    if (!_scenes.isShowing(target))
        return openBattle();
    popUps().disposeAll();
    SceneAbstract& scene = *_scenes.currentScene();
    scene.setTouchable(false);
    // Added before the overlay, so the veil lies between the scene and the versus screen.
    const auto veil = scene.addChild(make<Quad>(DESIGN_WIDTH, DESIGN_HEIGHT, COLOR_BLACK));
    veil->setAlpha(0);
    tween(*veil, VEIL_SECONDS).fadeTo(VEIL_ALPHA);
    _overlay = scene.addChild(make<BattleVersusOverlay>());
    listen(*_overlay, COMPLETE, openBattle);
    _overlay->showBattleData(*data);
}

}  // namespace brannoc

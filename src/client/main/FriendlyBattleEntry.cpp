#include "client/main/FriendlyBattleEntry.h"

#include "client/main/SceneSwitcher.h"
#include "client/manager/BuddyManager.h"
#include "client/scene/BattleVersusOverlay.h"
#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleEntryTraffic.h"
#include "platform/controls/PopUps.h"
#include "protocol/Values.h"

namespace brannoc {

FriendlyBattleEntry::FriendlyBattleEntry(SceneSwitcher& scenes) : _scenes(scenes) {
    listen(ServerManager::instance(), RECEIVE_BATTLE_DATA, &FriendlyBattleEntry::onBattleData);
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
    if (!data->tutorialBattleName.empty() ||
        (data->gameMode != VAL_GAME_MODE_CHALLENGE && !buddies.isFriendlyBattlePending()))
        return;
    buddies.clearFriendlyBattlePending();
    const SceneName target = _scenes.reserved().sceneName;
    if (_overlay || isBattle(target) || _scenes.isShowing(SceneName::BattlePreloader))
        return;

    const auto openBattle = [this, data] { _scenes.request({.sceneName = SceneName::Battle, .sceneData = data}); };
    if (!_scenes.isShowing(target))
        return openBattle();
    popUps().disposeAll();
    SceneAbstract& scene = *_scenes.currentScene();
    scene.setTouchable(false);
    _overlay = scene.addChild(make<BattleVersusOverlay>());
    listen(*_overlay, COMPLETE, openBattle);
    _overlay->showBattleData(*data);
}

}  // namespace brannoc

#include "client/ui/menu/screen/battle/buttons/MissionsButton.h"

#include "client/manager/missions/MissionManager.h"
#include "client/server/model/LoggedInUser.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/missions/MissionsPanel.h"
#include "client/util/LocalStore.h"

#include <algorithm>

namespace brannoc {
namespace {

/// What is stored once this player has seen today's missions.
Value viewedState() {
    return Value::object(
        {{"userId", loggedInUserID()}, {"missionDayKey", MissionManager::instance().currentMissionDayKey()}});
}

}  // namespace

void MissionsButton::initialize() {
    SideButton::initialize();
    MissionManager::instance().checkMissions();
    listen(MissionManager::instance(), MISSIONS_CHANGED, &MissionsButton::refresh);
}

void MissionsButton::onDispose() {
    _panel.disposeAndReset();
}

void MissionsButton::refresh() {
    const MissionManager& manager = MissionManager::instance();
    const std::vector<Mission>& missions = manager.missions();
    const auto open = std::count_if(missions.begin(), missions.end(), std::not_fn(&Mission::isDone));

    if (!isTutorialFinished()) {
        setLook(Tint::Gray);
    } else if (manager.hasClaimedReward() || missions.empty()) {
        setLook(Tint::Blue);
    } else if (manager.canClaimReward()) {
        setLook(Tint::Green, Notice::Reward);
    } else if (LocalStore::readValue(StoreKey::MissionsButtonViewState) != viewedState()) {
        setLook(Tint::Yellow, Notice::Attention);
    } else {
        setLook(open == 1 ? Tint::Yellow : Tint::Blue);
    }
}

void MissionsButton::onTap() {
    MissionManager::instance().checkMissions();
    if (!requireTutorial() || _panel || MissionManager::instance().missions().empty()) {
        return;
    }
    LocalStore::saveValue(StoreKey::MissionsButtonViewState, viewedState());
    refresh();

    const auto panel = make<MissionsPanel>();
    _panel = panel;
    listen(*panel, CHEST_OPEN_START, [this](const ChestOpenRequest& request) { bubble(CHEST_OPEN_START, request); });
    listen(*panel, CLOSE, [this] { _panel.disposeAndReset(); });
    panel->show();
}

}  // namespace brannoc

/*
 * Listens for battle entry changes and turns them into scene requests. Arriving data and a newly
 * activated scene both lead to `drainBattleEntry`, which takes the data from the coordinator once
 * the scenes can use it and otherwise leaves it there for a later activation. `allows` is the
 * matching gate: while an attempt is owned it refuses requests that lead away from its battle. The
 * scene that is reserved and the scene on display can differ, and many of the decisions rest on
 * that difference.
 */
#include "client/main/BattleEntryDrain.h"

#include "client/lang/TextManager.h"
#include "client/main/SceneSwitcher.h"
#include "client/scene/BattlePreloader.h"
#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleEntryCoordinator.h"
#include "client/server/hub/Hub.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Toast.h"

namespace brannoc {

using TextManager::getString;

BattleEntryDrain::BattleEntryDrain(SceneSwitcher& scenes) : _scenes(scenes) {
    listen(Hub::events(), BATTLE_ENTRY, &BattleEntryDrain::onBattleEntryChanged);
    listen(Hub::events(), DISCONNECT, [this] { _errorAlert.disposeAndReset(); });
}

// A battle may always be requested. Any other scene passes just when its data is a search by
// invite in the attempt's mode, which is what `openSearch` builds; data of another type, or none,
// fails the cast and is refused.
bool BattleEntryDrain::allows(const SceneRequest& request) const {
    const BattleEntryCoordinator& entry = entryCoordinator();
    if (!entry.owns() || request.sceneName == SceneName::Battle)
        return true;
    const auto* const data = dynamic_cast<const SearchData*>(request.sceneData.get());
    return data && data->search.cameByInvite && data->search.mode == WireWord<GameMode>::read(entry.mode());
}

bool BattleEntryDrain::refreshIfStale(const SceneData* data) const {
    const auto* const battle = dynamic_cast<const BattleData*>(data);
    if (!battle || !entryCoordinator().needsRefresh(*battle))
        return false;
    entryCoordinator().refreshSnapshot();
    return true;
}

void BattleEntryDrain::onSceneActivated() {
    // The coordinator hears that the lobby is up before the drain asks it for data.
    if (_scenes.lobby())
        entryCoordinator().menuReady();
    drainBattleEntry();
}

void BattleEntryDrain::onBattleEntryChanged(const EntryChange& change) {
    // Any change other than an error means the attempt has moved on, so a retry prompt still open
    // is out of date.
    if (change.action != EntryAction::Error)
        _errorAlert.disposeAndReset();
    switch (change.action) {
        case EntryAction::Data: return drainBattleEntry();
        case EntryAction::Waiting: return onWaiting();
        case EntryAction::Canceled:
        case EntryAction::Failed: return onEnded(change.reason);
        case EntryAction::Error: return showErrorAlert();
    }
}

// An open search just updates its lock. Otherwise a search is opened for a locked, active attempt,
// unless a search or a battle is already reserved, which a new request would disturb.
void BattleEntryDrain::onWaiting() {
    const BattleEntryCoordinator& entry = entryCoordinator();
    const SceneName target = _scenes.reserved().sceneName;
    if (BattlePreloader* const preloader = openPreloader()) {
        preloader->updateEntryLock();
    } else if (entry.locked() && entry.active() && target != SceneName::BattlePreloader &&
               target != SceneName::Battle) {
        openSearch();
    }
}

void BattleEntryDrain::onEnded(const std::string& reason) {
    // The reason may be a text key or plain words: a known key is translated, anything else is
    // shown as it came, and an empty reason shows nothing.
    if (!reason.empty())
        Toast::show(getString("ranked_party_message") + (TextManager::hasString(reason) ? getString(reason) : reason));
    // This cast doesn't ask for the mode, unlike `openPreloader`, so whichever search is current
    // gets to finish its cancellation.
    if (auto* const preloader = dynamic_cast<BattlePreloader*>(_scenes.currentScene())) {
        preloader->finishEntryCancellation();
    } else if (!_scenes.isShowing(SceneName::Menu)) {
        _scenes.request({.sceneName = SceneName::Menu});
    }
}

// The weak reference is empty once the alert is gone, so repeated errors keep the one on screen
// and an error after its closing shows a new one.
void BattleEntryDrain::showErrorAlert() {
    // The attempt holds the screen, so its retry must not be lost to a stray tap.
    if (!_errorAlert) {
        _errorAlert = Alert::show({.title = getString("error"),
                                   .message = getString("server_resp_error"),
                                   .buttons = {{getString("retry"), [] { entryCoordinator().retry(); }}},
                                   .name = KeshTheme::POPUP_NAME_NO_OVERLAY_CLOSE});
    }
}

void BattleEntryDrain::drainBattleEntry() {
    BattleEntryCoordinator& entry = entryCoordinator();
    // `takeData` has not been called at this point, so returning loses nothing.
    if (!entry.hasData() || _scenes.isRetiring())
        return;

    const SceneRequest& target = _scenes.reserved();
    // False while the reserved scene is still on its way to the screen.
    const bool settled = _scenes.isShowing(target.sceneName);
    if (target.sceneName == SceneName::Battle && !settled) {
        const auto* const loading = dynamic_cast<const BattleData*>(target.sceneData.get());
        // A battle still loading for the same attempt gets the newer data in place. With another
        // attempt id, or once replacing is no longer possible, the battle is requested again.
        if (_scenes.canReplaceSceneData() && loading && loading->entryAttemptId == entry.attemptId()) {
            _scenes.replaceSceneData(entry.takeData());
        } else {
            openBattle(entry.takeData(), true);
        }
    } else if (target.sceneName == SceneName::BattlePreloader && !settled) {
        return;  // its activation drains again
    } else if (BattlePreloader* const preloader = openPreloader()) {
        // Recovered data goes straight into the battle; a fresh match is first presented by the
        // search.
        if (const BattleDataPtr data = entry.takeData(); data->entryRecovery) {
            openBattle(data, false);
        } else {
            preloader->presentBattleEntry(data);
        }
    } else if (settled && isBattle(target.sceneName)) {
        // A battle already on display is replaced at once by one with the new data.
        openBattle(entry.takeData(), true);
    } else {
        // The data stays with the coordinator: the search opens, its activation drains again, and
        // that pass finds the open preloader.
        openSearch();
    }
}

void BattleEntryDrain::openSearch() {
    SceneRequest request =
        searchRequest({.mode = WireWord<GameMode>::read(entryCoordinator().mode()), .cameByInvite = true});
    request.instantly = true;
    _scenes.request(request);
}

void BattleEntryDrain::openBattle(std::shared_ptr<SceneData> data, bool instantly) {
    _scenes.request({.sceneName = SceneName::Battle, .sceneData = std::move(data), .instantly = instantly});
}

BattlePreloader* BattleEntryDrain::openPreloader() const {
    auto* const preloader = dynamic_cast<BattlePreloader*>(_scenes.currentScene());
    // Being the current scene is not enough; the switcher must also report the search as showing.
    const bool open = preloader && _scenes.isShowing(SceneName::BattlePreloader);
    return open && preloader->acceptsBattleEntry(entryCoordinator().mode()) ? preloader : nullptr;
}

}  // namespace brannoc

#pragma once

#include "client/stage/SceneEvent.h"
#include "platform/core/Object.h"

namespace brannoc {

class Alert;
class BattlePreloader;
class SceneSwitcher;
struct EntryChange;

/// Turns the progress of a coordinated battle entry into scene changes, so that a player who was matched reaches the
/// battle from wherever they are.
class BattleEntryDrain final : private Owner {
public:
    explicit BattleEntryDrain(SceneSwitcher& scenes);

    /// While an attempt is owned, only the way into its battle is open.
    bool allows(const SceneRequest& request) const;
    /// True when the data has grown too old to open its battle with. Fresh data is then on its way.
    bool refreshIfStale(const SceneData* data) const;
    void onSceneActivated();

private:
    void onBattleEntryChanged(const EntryChange& change);
    void onWaiting();
    void onEnded(const std::string& reason);
    void showErrorAlert();
    void drainBattleEntry();
    void openSearch();
    void openBattle(std::shared_ptr<SceneData> data, bool instantly);
    /// The search that is on screen for the attempt's mode, or null.
    BattlePreloader* openPreloader() const;

    SceneSwitcher& _scenes;
    Weak<Alert> _errorAlert;
};

}  // namespace brannoc

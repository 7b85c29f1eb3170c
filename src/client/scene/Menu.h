#pragma once

#include "client/scene/MenuSceneData.h"
#include "client/scene/SceneAbstract.h"
#include "client/scene/menu/LobbyFeature.h"
#include "client/ui/menu/screen/LobbyHost.h"
#include "client/ui/menu/screen/MenuScreenAbstract.h"

namespace brannoc {

class Dock;
class MenuDrawer;
class ReadyGate;
class TopBars;
struct LobbyTable;
struct ScreenRequest;
struct StatsEffect;

/// What the game's features bring to the lobby, a line each in menu/LobbyTable.cpp.
LobbyTable describeLobby();

/// The lobby: everything that the player sees between battles.
///
/// It holds the drawer of screens, the dock and the top bars, and keeps them in step. All else is a `LobbyFeature`,
/// listed with the screens in menu/LobbyTable.cpp. Overlays are children that a feature adds on top.
class Menu final : public LobbyScene, public LobbyHost {
public:
    explicit Menu(const std::shared_ptr<SceneData>& data);

    const MenuSceneData& data() const { return _data; }
    /// The lobby takes no touches until the player has recovered the account.
    bool isRecoveryMandatory() const { return _data.mandatoryAccountRecovery; }

    const LobbyTable& table() const { return *_table; }

    // These exist once `init` has begun.
    MenuDrawer& drawer() const { return *_drawer; }
    Dock& dock() const { return *_dock; }
    TopBars& topBars() const { return *_topBars; }

    /// Null when a screen of another kind is showing.
    template <class Screen = MenuScreenAbstract>
    Screen* activeScreen() const {
        return dynamic_cast<Screen*>(currentScreen());
    }
    /// Null before `init`.
    template <class Feature>
    Feature* feature() const {
        for (const Ref<LobbyFeature>& each : _features) {
            if (auto* found = dynamic_cast<Feature*>(each.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// Both also select the screen on the dock, and neither heeds the shop's lock.
    void fadeToScreen(const std::string& screenID, const ScreenProperties& properties = {});
    void slideToScreen(const std::string& screenID);
    void showStatEffects(const StatsEffect& effect);

    Sprite& scene() override { return *this; }
    bool tutorialBattleStartAllowed() const override { return _tutorialBattleStartAllowed; }
    void setTutorialBattleStartAllowed(bool allowed);
    void showGameModesMenu(bool show);
    const std::optional<RetentionRewards>& dailyRewardsStatus() const override;

    /// The player is idle on the battle tab.
    bool canPresentReviewInvitation() const;

    void init() override;
    void update() override;
    void resizeViewport() override;
    Value getErrorDiagnosticContext() const override;

    void showMandatoryAccountRecoveryChooser() override;
    void handleMandatoryAccountRecoveryBack() override;
    bool needsReconnectRebuild() const override;
    void setPurchasePendingSuspended(bool suspended) override;

    void onRootReceiveUserCartridges() override;
    void onRootReceiveMedalPath() override;
    void onRootReceiveDatabaseTimestamp() override;
    void onRootReceiveChestData() override;
    void onRootReceiveShopConfig() override;

private:
    ~Menu() override;
    void onAddedToStage() override;
    void onDispose() override;

    void open();
    void enterPhase(const char* phase);
    void buildViews();
    void listenToViews();
    MenuScreenAbstract* currentScreen() const;
    /// Tells the dock and the active screen of new data, if the lobby is built.
    void refresh(void (MenuScreenAbstract::*hook)());

    void onScreenRequest(const ScreenRequest& request);
    void onDockSelect(const std::string& screenID);
    void onScreenChange(const std::string& screenID);
    void onScreenOpen(const std::string& screenID);

    MenuSceneData _data;
    std::unique_ptr<const LobbyTable> _table;
    std::unique_ptr<ReadyGate> _gate;
    std::vector<Ref<LobbyFeature>> _features;
    Ref<Sprite> _baseLayer;
    Ref<MenuDrawer> _drawer;
    Ref<Dock> _dock;
    Ref<TopBars> _topBars;
    const char* _initPhase = "not_started";
    bool _initComplete = false;
    bool _tutorialBattleStartAllowed = true;
};

}  // namespace brannoc

#pragma once

/// The scene in which one battle is played, fresh or resumed. It frames the battle and leads out of it; the battle
/// itself is its `BattleSession`.

#include "client/battle/controller/BattleHooks.h"
#include "client/scene/SceneAbstract.h"

namespace brannoc {

class Alert;
class BattleMemoryOverlay;
class BattleRecording;
class BattleResultScreen;
class BattleSession;
class ToggleMenu;
struct BattleData;
struct BattleOutcome;
struct MenuSceneData;

class Battle : public SceneAbstract, protected BattleHooks {
public:
    /// Throws unless given battle data.
    explicit Battle(const std::shared_ptr<SceneData>& data);

    /// Null before the scene is on the stage, and for a battle that the player has no part in.
    BattleSession* session() const { return _session; }

    void update() override;
    void resizeViewport() override;
    void onBackKey() override { onTapSurrender(); }
    void suspendForReconnect() override;
    void onLeaving(SceneName next) override;

protected:
    /// Builds the battle, begins it and raises READY.
    void onAddedToStage() override;
    void onDispose() override;

    /// From whose seat the battle is seen.
    virtual int chooseViewer() const;
    /// Everything is built, and no state has been entered yet.
    virtual void beginBattle();

    void changeState(battle::BattleState state) override;
    void startStateTimer() override;
    void onServerUpdateHealth(const battle::ByID<double>& healths) override;
    void onServerUpdateWinner(const BattleResult& result) override;
    void onBattleEmote(const BattleEmote& emote) override;

    // The ways out
    virtual void addSurrenderButton();
    /// Asks first. Once the winner is known it does nothing.
    virtual void onTapSurrender();
    /// What giving up costs, as the question to surrender says it.
    virtual std::string surrenderQuestion() const;
    /// Lets the last moments of the battle be seen.
    virtual void scheduleOutcome(BattleOutcome outcome);
    virtual void gotoBattleOutcome(BattleOutcome outcome);
    /// Takes the result screen away and shows again what it hid, as when a replay steps back from its end.
    void undoOutcome();
    virtual bool canShowPostBattleInterstitial() const;

    const std::shared_ptr<BattleData> _data;
    Ref<BattleSession> _session;
    Ref<ToggleMenu> _optionsMenu;
    Weak<BattleResultScreen> _resultScreen;
    /// Only in debugger builds.
    Ref<BattleMemoryOverlay> _memoryOverlay;

private:
    void handleInvalidBattleData(int myID);
    void showBattleResult(BattleOutcome outcome);
    void showUnitLabels(bool shown);
    void openShopAfterBattle(const BattleOutcome& outcome);
    void onConfirmSurrender();
    void leaveForLobby(std::shared_ptr<MenuSceneData> data);

    Ref<BattleRecording> _recording;
    Weak<Alert> _surrenderAlert;
    bool _isDecided = false;
};

}  // namespace brannoc

#pragma once

/// The screen over a finished battle: the verdict, every player's card, the rewards, and the way back to the lobby.

#include "client/battle/view/result/BattleOutcome.h"
#include "client/scene/TeamScene.h"

namespace brannoc {

class EmoteMenu;
class ResultRewards;
class ShinyButton;

/// Its show begins when it enters the stage. It bubbles MISSION_REPORT and CHANGE_SCENE.
class BattleResultScreen final : public TeamScene {
public:
    explicit BattleResultScreen(BattleOutcome outcome);

    /// Emotes that come before the cards have appeared wait for them.
    void showBattleEmote(int userID, const std::string& emoteID);
    void forceSetMyTankName(std::string name);
    /// The server may settle a map battle's war points after the battle has ended.
    void onKeshMapImpactsUpdated(const std::vector<KeshMapImpact>& impacts);

    void resizeViewport() override;

protected:
    void onAddedToStage() override;
    void onDispose() override;
    void onAppearFinished() override;
    bool allowPlayerReports() const override { return true; }
    bool showPlayerClanNames() const override { return false; }

private:
    struct WaitingEmote {
        int userID = 0;
        std::string emoteID;
    };

    void scheduleShow();
    bool countsForMissions() const;
    void addBackground();
    void addArt();
    void addEmoteControls();
    void addTeams();
    void addReason();
    void addRewards();
    void checkKeshMapImpact();
    void addContinueButton();
    void placeControls();
    void onTapContinue();

    BattleOutcome _outcome;
    Verdict _verdict;
    std::optional<KeshMapImpact> _impact;
    bool _started = false;
    bool _teamsAppeared = false;
    bool _leaving = false;
    std::optional<std::string> _forcedName;
    std::vector<WaitingEmote> _waitingEmotes;
    Ref<ResultRewards> _rewards;
    Ref<ShinyButton> _continueButton;
    Ref<EmoteMenu> _emotes;
};

}  // namespace brannoc

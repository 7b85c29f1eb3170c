#pragma once

// The base of the screens that line a battle's teams up side by side: the versus screen before it, the result after it.

#include "client/scene/SceneAbstract.h"

namespace brannoc {

class TeamFrame;
struct BattleData;
struct BattleResult;

class TeamScene : public SceneAbstract {
public:
    void resizeViewport() override;

protected:
    /// Lets the teams appear one after the other, once in the scene's life. Before a battle the cards show the decks,
    /// and with its result the healths and scores. They take their level range from the data.
    void showVersusScreen(const BattleData& data, const BattleResult* outcome = nullptr, double maxScale = 1);

    /// Called first, for what is to lie beneath the teams.
    virtual void addOverlay() {}
    /// The last team has appeared.
    virtual void onAppearFinished() {}
    virtual bool allowPlayerReports() const { return false; }
    virtual bool showPlayerClanNames() const { return true; }

    /// In team order.
    const std::vector<Ref<TeamFrame>>& teamFrames() const { return _teamFrames; }
    /// It stands at the middle of the presentation. Null until that is shown.
    Sprite* frameContainer() const { return _container; }
    /// -1 when the player is in no team.
    int myTeamIndex() const { return _myTeamIndex; }
    bool isOneAgainstThree() const { return _oneAgainstThree; }

private:
    void addTeamFrames(const BattleData& data, const BattleResult* outcome);
    void placeTeamFrames();
    void centerTeamFrames();
    void animateTeamFrames();

    Ref<Sprite> _container;
    std::vector<Ref<TeamFrame>> _teamFrames;
    int _myTeamIndex = -1;
    bool _oneAgainstThree = false;
    Point _layoutSize;
    double _maxScale = 1;
};

}  // namespace brannoc

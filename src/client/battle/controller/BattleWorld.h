#pragma once

/// The simulation with its views: builds both from a battle's data, and shows what only a client knows of.

#include "battle/controller/BattleController.h"
#include "battle/interfaces/IBattleListener.h"
#include "battle/interfaces/IBattleLog.h"
#include "client/battle/view/BattlePresenter.h"
#include "client/battle/view/DebugDrawer.h"

namespace brannoc {

class Sprite;
struct BattleData;
struct BattleLevelRange;

/// The shooting phase has run to its end.
inline constexpr EventType<> ALL_EXPLODED{"ALL_EXPLODED"};

class BattleWorld final : public EventDispatcher, private battle::IBattleListener, private battle::IBattleLog {
public:
    BattleWorld(Sprite& scene, const BattleData& data, int myID);

    battle::BattleController& controller() { return _controller; }
    BattleView& view() const { return *_view; }
    BattlePresenter& presenter() { return _presenter; }
    DebugDrawer& debugDrawer() { return _debugDrawer; }
    /// Null in a replay.
    BulletTracer* tracer() const { return _presenter.tracer(); }
    /// Null for an unknown player.
    TankView* tankView(int playerID) const { return _presenter.tank(playerID); }
    TankView& myTankView() const { return *tankView(_myID); }

    void setLevelRange(const std::optional<BattleLevelRange>& range);
    void showAimUI(bool shown) const;
    void showTankIndicator(bool shown) const;

    // These do nothing for an unknown player.
    void showUserSurrender(int playerID) const;
    void zoomOnTank(int playerID);
    /// Nor this one while the player has muted emotes.
    void showEmote(int playerID, const std::string& emoteID);

private:
    void showStartHealths(const BattleData& data);
    void onAllExploded() override { dispatch(ALL_EXPLODED); }
    void print(std::string_view line) override;
    bool shouldLogBattleDetails() const override;
    void writeRoomLog(std::string_view line) override;

    int _myID;
    Ref<BattleView> _view;
    DebugDrawer _debugDrawer;
    BattlePresenter _presenter;
    battle::BattleController _controller;
};

}  // namespace brannoc

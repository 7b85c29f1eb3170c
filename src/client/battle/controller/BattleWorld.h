#pragma once

/// The simulation with its views: builds both from a battle's data, and shows what only a client knows of.

#include "battle/controller/BattleController.h"
#include "battle/interfaces/IBattleListener.h"
#include "battle/interfaces/IBattleLog.h"
#include "client/battle/view/BattlePresenter.h"
#include "client/battle/view/DebugDrawer.h"
#include "client/battle/view/ShotReadout.h"

namespace brannoc {

class Sprite;
struct BattleData;
struct BattleLevelRange;

/// The shooting phase has run to its end.
inline constexpr EventType<> ALL_EXPLODED{"ALL_EXPLODED"};

/// How the first bullet of the player's shot ended, at `MyShot::landed`.
enum class ShotEnd {
    Down,
    /// Out through a side of the field.
    Out,
    /// In a shield.
    Shielded,
};

/// The player's shot of a turn, from its firing to the end of the shooting.
struct MyShot {
    bool hasEnded = false;
    bool hasHurt = false;
    /// None when it was put out in the air.
    std::optional<battle::FieldPoint> landed;
    ShotEnd end = ShotEnd::Down;
    /// The bullet's, as it ended.
    double radius = 0;
};

class BattleWorld final : public EventDispatcher, private battle::IBattleListener, private battle::IBattleLog {
public:
    BattleWorld(Sprite& scene, const BattleData& data, int myID);

    battle::BattleController& controller() { return _controller; }
    BattleView& view() const { return *_view; }
    BattlePresenter& presenter() { return _presenter; }
    DebugDrawer& debugDrawer() { return _debugDrawer; }
    ShotReadout& readout() { return _readout; }
    /// Null in a replay.
    BulletTracer* tracer() const { return _presenter.tracer(); }
    /// Null for an unknown player.
    TankView* tankView(int playerID) const { return _presenter.tank(playerID); }
    TankView& myTankView() const { return *tankView(_myID); }

    /// The parts of the stage that the player reads to aim: the living tanks with their plates, and the tracer.
    std::vector<Rect> aimingSight();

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
    void onAllExploded() override;
    // How the player's own shot ended, for the readout.
    void onBaseShot(int playerID, std::string_view weaponID, int turn) override;
    void onDamage(int playerID, const battle::IShooterController& unit, double damage) override;
    void onImpact(const battle::BulletController& bullet) override;
    void onShielded(const battle::BulletController& bullet) override;
    void onLeftField(const battle::BulletController& bullet, battle::FieldPoint at) override;
    void onCollision(const battle::BulletController& bullet) override;
    void noteEnd(const battle::BulletController& bullet, std::optional<battle::FieldPoint> landed,
                 ShotEnd end = ShotEnd::Down);
    void readMyShot();
    bool isWithinEnemy(battle::FieldPoint point, double radius);
    void print(std::string_view line) override;
    bool shouldLogBattleDetails() const override;
    void writeRoomLog(std::string_view line) override;

    int _myID;
    Ref<BattleView> _view;
    DebugDrawer _debugDrawer;
    BattlePresenter _presenter;
    battle::BattleController _controller;
    ShotReadout _readout;
    std::optional<MyShot> _myShot;
};

}  // namespace brannoc

#pragma once

#include <memory>
#include <vector>

#include "battle/interfaces/IFieldViews.h"
#include "battle/model/BulletModel.h"

namespace brannoc::battle {

class IBattlePresenter;

/// The debris that explosions and tracks throw up. It only bounces off the ground and changes nothing, so it may use
/// chance of its own. A battle without a display has none.
class ShrapnelPool {
public:
    /// A piece belongs to nobody, on no team.
    static constexpr int OWNER_ID = 0;
    static constexpr int TEAM_ID = -1;

    struct Thrown {
        FieldPoint position;
        int ownerID = OWNER_ID;
        int teamID = TEAM_ID;
    };

    ShrapnelPool(IBattlePresenter& presenter, const TerrainModel& terrain);

    /// More pieces for a larger area of ground moved.
    void addExplosionShrapnel(FieldPoint position, int area);
    void addMoveShrapnel(FieldPoint position, double angle);
    /// A spray back against a bullet that enters the ground.
    void addTerrainPenetrationShrapnel(FieldPoint position, double velocityX);

    void update();
    void recallAll();
    /// The pieces in flight.
    std::vector<Thrown> thrown() const;

private:
    struct Piece {
        explicit Piece(std::shared_ptr<IBulletView> pieceView) : view(std::move(pieceView)) {}

        ViewHandle<IBulletView> view;
        BulletModel flight;
        int ownerID = OWNER_ID;
        int teamID = TEAM_ID;
        int numBounce = 0;
        bool isActive = false;
    };

    /// The next piece that is not in flight, if any.
    Piece* idlePiece() const;
    void launch(Piece& piece, FieldPoint position, double angle, double speed);
    void step(Piece& piece);
    static void recall(Piece& piece);
    double random();

    IBattlePresenter& _presenter;
    const TerrainModel& _terrain;
    WeaponElementPropBullet _properties;
    std::vector<std::unique_ptr<Piece>> _pieces;
};

}  // namespace brannoc::battle

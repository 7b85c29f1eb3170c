/*
 * Throws short-lived pieces of debris from a fixed pool and flies them until they leave the field
 * or run out of bounces. The add methods take idle pieces and `launch` them, `update` moves those
 * in flight by one step, and `recall` makes a piece idle again. Nothing is allocated for a throw:
 * when no piece is idle, the rest of the throw is dropped.
 */
#include "battle/manager/ShrapnelPool.h"

#include <algorithm>
#include <cmath>

#include "battle/controller/BulletController.h"
#include "battle/interfaces/IBattlePresenter.h"
#include "platform/core/Numbers.h"

namespace brannoc::battle {
namespace {

constexpr std::size_t POOL_SIZE = 50;
constexpr int MAX_BOUNCE = 3;
constexpr double BOUNCE_RATIO = 0.4;

constexpr int MAX_EXPLOSION_PIECES = 20;
constexpr int AREA_PER_PIECE = 12;
constexpr double EXPLOSION_SPEED_RANGE = 4;
constexpr double HALF_TURN = 3.14;

constexpr double SPRAY_MIN_SPEED = 2;
constexpr double SPRAY_SPEED_RANGE = 2;
constexpr int TERRAIN_PENETRATION_SHRAPNEL_COUNT = 5;
constexpr double TERRAIN_PENETRATION_SHRAPNEL_SPREAD = 0.55;
constexpr double UP_LEFT = PI * 1.25;
constexpr double UP_RIGHT = PI * 1.75;

}  // namespace

ShrapnelPool::ShrapnelPool(IBattlePresenter& presenter, const TerrainModel& terrain)
    : _presenter(presenter), _terrain(terrain) {
    _properties.moveMethodsString = "p:-1";
    _properties.stopBounceSpeed = 0;
    // The first missing view ends the filling. With none at all the pool stays empty, and each
    // throw finds no idle piece and does nothing.
    while (_pieces.size() < POOL_SIZE) {
        auto view = presenter.makeShrapnelView();
        if (!view)
            break;
        _pieces.push_back(std::make_unique<Piece>(std::move(view)));
    }
}

double ShrapnelPool::random() {
    return _presenter.cosmeticRandom();
}

void ShrapnelPool::addExplosionShrapnel(FieldPoint position, int area) {
    // Whole-number division, with the sign ignored: an area of 100 gives 8 pieces, -30 gives 2, 11
    // gives none, and from 240 on it is 20.
    const int count = std::min(MAX_EXPLOSION_PIECES, std::abs(area / AREA_PER_PIECE));
    for (int i = 0; i < count; ++i) {
        Piece* const piece = idlePiece();
        if (!piece)
            return;
        const double speed = std::floor(random() * EXPLOSION_SPEED_RANGE);
        // For random numbers from 0 up to 1 the angle runs from a half turn to a full one, the
        // upper half where y grows downwards. The speed is a whole number from 0 to 3.
        launch(*piece, position, HALF_TURN + random() * HALF_TURN, speed);
    }
}

void ShrapnelPool::addMoveShrapnel(FieldPoint position, double angle) {
    Piece* const piece = idlePiece();
    if (!piece)
        return;
    const double speed = SPRAY_MIN_SPEED + std::floor(random() * SPRAY_SPEED_RANGE);
    // Half a radian at most to either side of the given angle, at speed 2 or 3.
    launch(*piece, position, angle + random() - 0.5, speed);
}

void ShrapnelPool::addTerrainPenetrationShrapnel(FieldPoint position, double velocityX) {
    // A bullet moving right sprays up and to the left, one moving left up and to the right. One
    // without sideways speed gets a random upward angle, drawn once for the whole spray.
    const double angle = velocityX > 0 ? UP_LEFT : velocityX < 0 ? UP_RIGHT : PI + random() * PI;
    for (int i = 0; i < TERRAIN_PENETRATION_SHRAPNEL_COUNT; ++i) {
        Piece* const piece = idlePiece();
        if (!piece)
            return;
        const double speed = SPRAY_MIN_SPEED + random() * SPRAY_SPEED_RANGE;
        launch(*piece, position, angle + (random() - 0.5) * TERRAIN_PENETRATION_SHRAPNEL_SPREAD, speed);
    }
}

// Null when all pieces are in flight; one in flight is not taken back for a new throw.
ShrapnelPool::Piece* ShrapnelPool::idlePiece() const {
    // The last of the pool first, as a stack gives them.
    const auto idle =
        std::find_if(_pieces.rbegin(), _pieces.rend(), [](const auto& piece) { return !piece->isActive; });
    return idle == _pieces.rend() ? nullptr : idle->get();
}

void ShrapnelPool::launch(Piece& piece, FieldPoint position, double angle, double speed) {
    piece.flight.init(position, angle, speed, _properties);
    piece.ownerID = OWNER_ID;
    piece.teamID = TEAM_ID;
    // Pieces are used again, so the bounces of the last flight must be forgotten.
    piece.numBounce = 0;
    piece.isActive = true;
    // Placed before it is shown, or it would appear where its last flight ended.
    piece.view->flyTo(position, angle);
    piece.view->showInFlight(true);
}

void ShrapnelPool::update() {
    for (const auto& piece : _pieces) {
        if (piece->isActive)
            step(*piece);
    }
}

void ShrapnelPool::step(Piece& piece) {
    const FieldPoint from = piece.flight.position();
    piece.flight.update();
    const FieldPoint to = piece.flight.position();
    piece.view->flyTo(to, piece.flight.angle());

    // Clear of the ground, a piece flies on until it is below the limit. The negated comparison
    // also recalls one whose y is NaN.
    if (!_terrain.contains(to)) {
        // A piece that was thrown past the end of the ground would otherwise be lost to the pool.
        if (!(to.y <= BOTTOM_LIMIT_Y))
            recall(piece);
    } else if (piece.numBounce++ < MAX_BOUNCE) {
        // The count is raised after it is compared, so the first three touches see 0, 1 and 2 and
        // bounce, and the fourth sees 3 and ends the flight.
        bounceOffGround(piece.flight, _terrain.findFirstSurfaceContact(from, to), BOUNCE_RATIO, _terrain);
    } else {
        recall(piece);
    }
}

std::vector<ShrapnelPool::Thrown> ShrapnelPool::thrown() const {
    std::vector<Thrown> pieces;
    for (const auto& piece : _pieces) {
        if (piece->isActive)
            pieces.push_back({piece->flight.position(), piece->ownerID, piece->teamID});
    }
    return pieces;
}

void ShrapnelPool::recallAll() {
    for (const auto& piece : _pieces)
        recall(*piece);
}

void ShrapnelPool::recall(Piece& piece) {
    // Does nothing to an idle piece, which lets `recallAll` go through the whole pool and hides
    // each view just once per flight.
    if (std::exchange(piece.isActive, false))
        piece.view->showInFlight(false);
}

}  // namespace brannoc::battle

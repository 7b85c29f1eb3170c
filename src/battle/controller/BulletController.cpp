/*
 * Moves one bullet's flight, keeps its view in step and counts the bounces and hits it has used
 * up. The bounce methods count but check no limit, so the caller has to ask `hasBouncesLeft`
 * first. Both the controller and other code that owns just a `BulletModel` can bounce off the
 * ground through `bounceOffGround`.
 */
#include "battle/controller/BulletController.h"

#include <algorithm>

#include "battle/model/Weapon.h"

namespace brannoc::battle {
namespace {

constexpr double TERRAIN_SEPARATION_EPSILON = 0.001;

}  // namespace

// The properties are needed at once, for the penetration frames and the flight, so they must not
// be null.
BulletController::BulletController(Launch launch, std::shared_ptr<const WeaponElementPropBullet> properties,
                                   std::shared_ptr<IBulletView> view)
    : _launch(std::move(launch)),
      _properties(std::move(properties)),
      _view(std::move(view)),
      _owlFramesLeft(_properties->terrainPenetrationLen) {
    if (_launch.weaponID.empty())
        _launch.weaponID = UNKNOWN_WEAPON_ID;
    _model.init(_launch.position, _launch.angle, _launch.speed, *_properties);
}

void BulletController::update() {
    _model.update();
    if (_view)
        _view->flyTo(position(), _model.angle());
}

void BulletController::placeAtContact(FieldPoint position) {
    _model.setPosition(position);
    _view->flyTo(position, _model.angle());
}

// Bounds and ground draw on the same `maxBounce`.
void BulletController::bounceOffBound(FieldPoint normal) {
    ++_numBounce;
    _model.bounceOffBound(normal, 1);
}

bool BulletController::bounceOffTerrain(const TerrainContact& contact, const TerrainModel& terrain) {
    ++_numBounce;
    // The bounce puts the bullet outside the ground, so the mark of its last tick no longer holds.
    hitFlagTerrain = false;
    return bounceOffGround(_model, contact, _properties->bounceRatio, terrain);
}

bool BulletController::hasProcessedTarget(int battleID) const {
    return std::find(_processedTargetIds.begin(), _processedTargetIds.end(), battleID) != _processedTargetIds.end();
}

void BulletController::markTargetProcessed(int battleID) {
    const bool usesUniqueTargetHits =
        _properties->bulletClass == BulletClass::Beam && _properties->onHitTank == Reaction::PassThrough;
    // Other bullets leave the list empty, so `hasProcessedTarget` stays false for them and they
    // may hit the same unit again.
    if (usesUniqueTargetHits)
        _processedTargetIds.push_back(battleID);
}

void BulletController::destroy() {
    _isDestroyed = true;
    _view.release();
}

bool bounceOffGround(BulletModel& flight, const TerrainContact& contact, double ratio, const TerrainModel& terrain) {
    const bool isMoving = flight.bounceOffTerrain(contact.inwardNormal, ratio);
    // The normal points into the ground, so subtracting it leads out. With y growing downwards, a
    // contact at (50, 300) on flat ground has the normal (0, 1) and gives (50, 299.999).
    FieldPoint outside = contact.point - contact.inwardNormal * TERRAIN_SEPARATION_EPSILON;
    if (terrain.contains(outside)) {
        // In a sharp hollow the normal of one side leads into the other.
        outside = terrain.surfaceContactAtX(contact.point.x, flight.velocity()).point -
                  FieldPoint{0, TERRAIN_SEPARATION_EPSILON};
    }
    flight.setPosition(outside);
    return isMoving;
}

}  // namespace brannoc::battle

#pragma once

#include <string>
#include <vector>

#include "battle/interfaces/IFieldViews.h"
#include "battle/interfaces/IHomingTarget.h"
#include "battle/model/BulletModel.h"

namespace brannoc::battle {

/// One element of a weapon, about to be fired.
struct Launch {
    FieldPoint position;
    double angle = 0;
    double speed = 0;
    int ownerID = 0;  ///< always a tank, also for its turrets' bullets
    int teamID = 0;
    std::string weaponID;
    int weaponLevel = 0;  ///< passed on to what the bullet triggers or spawns
};

/// One bullet in flight, with what it has used up on the way: bounces, dives and penetration.
class BulletController final : public IHomingTarget {
public:
    BulletController(Launch launch, std::shared_ptr<const WeaponElementPropBullet> properties,
                     std::shared_ptr<IBulletView> view);

    const WeaponElementPropBullet& properties() const { return *_properties; }
    BulletModel& model() { return _model; }
    const BulletModel& model() const { return _model; }
    FieldPoint position() const { return _model.position(); }
    FieldPoint home() const override { return position(); }
    int radius() const { return _properties->radius; }
    int ownerID() const { return _launch.ownerID; }
    int teamID() const override { return _launch.teamID; }
    const std::string& weaponID() const { return _launch.weaponID; }
    int sourceWeaponLevel() const { return _launch.weaponLevel; }

    /// One tick of flight.
    void update();
    /// Takes the bullet back to a point of its last step.
    void placeAtContact(FieldPoint position);

    int numBounce() const { return _numBounce; }
    bool hasBouncesLeft() const { return _numBounce < _properties->maxBounce; }
    void bounceOffBound(FieldPoint normal);
    /// Bounces and leaves the ground. False when the bullet was too slow, and stopped.
    bool bounceOffTerrain(const TerrainContact& contact, const TerrainModel& terrain);

    int numTerrainDive() const { return _numTerrainDive; }
    bool hasDivesLeft() const {
        return _properties->maxTerrainDive < 0 || _numTerrainDive < _properties->maxTerrainDive;
    }
    void consumeTerrainDive() { ++_numTerrainDive; }

    bool hasOwlTerrainPenetration() const { return _owlFramesLeft > 0; }
    /// Whether any is left afterwards.
    bool consumeOwlTerrainPenetrationFrame() { return _owlFramesLeft > 0 && --_owlFramesLeft > 0; }

    /// True the first time only.
    bool consumeInitialShieldCheck() { return std::exchange(_isInitialShieldCheckPending, false); }

    /// A beam that passes through units hurts each only once; for other bullets nothing is remembered.
    bool hasProcessedTarget(int battleID) const;
    void markTargetProcessed(int battleID);

    bool isDestroyed() const override { return _isDestroyed; }
    /// Only the bullet manager's reactions call it, since the manager sweeps its list only after they did.
    void destroy();

    /// It was inside the ground when its last tick was handled.
    bool hitFlagTerrain = false;
    /// For the room log: its number in the phase, and the homing target last written down.
    int shootingFlowID = 0;
    std::string lastHomingTargetLog;

private:
    Launch _launch;
    std::shared_ptr<const WeaponElementPropBullet> _properties;
    ViewHandle<IBulletView> _view;
    BulletModel _model;
    int _numBounce = 0;
    int _numTerrainDive = 0;
    int _owlFramesLeft;
    bool _isInitialShieldCheckPending = true;
    bool _isDestroyed = false;
    std::vector<int> _processedTargetIds;
};

/// Bounces a flight at a contact with the ground, and puts it just outside. False when it stopped.
bool bounceOffGround(BulletModel& flight, const TerrainContact& contact, double ratio, const TerrainModel& terrain);

}  // namespace brannoc::battle

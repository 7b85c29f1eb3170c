#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace brannoc::battle {

class BattleLog;
class BulletController;
class IHomingTarget;
class SyncedRandoms;
class TankManager;
struct Weapon;

/// The shooting phase's lines of the room log. Each writes nothing unless its kind of line is being kept.
namespace ShootingLog {

void beginPhase(BattleLog& log, std::string_view how, int turn, const SyncedRandoms* randoms);
void beginTick(BattleLog& log, std::size_t queuedWeapons, std::size_t liveBullets);
void unitsAndWeapons(BattleLog& log, const TankManager& units, const std::vector<std::shared_ptr<Weapon>>& queue);
void endTick(BattleLog& log, std::size_t queuedWeapons, std::size_t liveBullets, bool hasAllExploded);
void endPhase(BattleLog& log);

void draw(BattleLog& log, const SyncedRandoms* randoms);
void triggerWeaponRequest(BattleLog& log, const BulletController& source, std::size_t queuedWeapons);
void triggerWeaponQueued(BattleLog& log, const Weapon& weapon, std::size_t queuedWeapons);
/// Only when the missile's choice has changed.
void homingTarget(BattleLog& log, BulletController& missile, const IHomingTarget* target);

}  // namespace ShootingLog
}  // namespace brannoc::battle

#pragma once

#include <optional>
#include <vector>

#include "battle/model/BattleRecords.h"

// Flights of the player's next shot that touch nothing in the world. They leave out scatter, shields and other bullets.
namespace brannoc {

namespace battle {
class TankController;
class TankManager;
}  // namespace battle

struct ShotPreview {
    enum class End {
        Open,
        Ground,
        Burrowed,  ///< where the owl's penetration runs out
    };

    /// The muzzle, and then where the shot is after its first tick and every `TICKS_PER_DOT` from there.
    std::vector<battle::FieldPoint> path;
    End end = End::Open;
    battle::FieldPoint endPoint;
    /// Where a homing shot looks for its target.
    std::optional<battle::FieldPoint> homingPoint;

    static constexpr int TICKS_PER_DOT = 3;
};

struct PreviewReach {
    int pathTicks = 0;
    int searchTicks = 0;  ///< for the end, which may lie beyond the path
};

/// For the player's tank as it aims now, which holds a weapon that shoots.
ShotPreview previewShot(const battle::TankManager& units, int turn, PreviewReach reach);

struct PredictedImpact {
    battle::FieldPoint at;
    /// The tank that the shell meets before the ground, if one does.
    const battle::TankController* tank = nullptr;
};

/// Where a plain shell of the player's would first meet another tank or the ground, within the ticks. Where it meets
/// the ground is found between the ticks, so that it moves smoothly with the aim.
std::optional<PredictedImpact> predictImpact(const battle::TankManager& units, battle::Aim aim, int ticks);

}  // namespace brannoc

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/interfaces/IFieldViews.h"
#include "battle/model/MineModel.h"

namespace brannoc::battle {

class BattleContext;
class TankController;

/// One mine and its view.
struct MineController {
    MineController(MineModel mine, std::shared_ptr<IMineView> mineView)
        : model(std::move(mine)), view(std::move(mineView)) {}

    MineModel model;
    ViewHandle<IMineView> view;
};

/// The mines of a battle, in the order in which they were planted.
class MineManager {
public:
    static constexpr int MINE_BATTLE_ID_BASE = 2'000'000'000;
    static constexpr double MINE_BURY_OFFSET = 8;

    struct State {
        std::vector<MineModel> mines;
        int nextID = MINE_BATTLE_ID_BASE;
        std::optional<std::string> triggerSignature;
    };

    MineManager(BattleContext& context, const TerrainModel& terrain) : _context(context), _terrain(terrain) {}

    const MineModel* getMineByID(int battleID) const;
    /// As the server lists them.
    ByID<MineModel> getSnapshotMines() const;

    /// Buries a mine under the surface at its x, whatever its y. A negative id takes the next free one.
    /// Throws for an x off the field.
    const MineModel& addMine(MineModel mine);
    /// It goes with a bang.
    void removeMineByBattleID(int battleID);
    /// Makes the mines equal to the server's list. One that we planted ourselves is recognised under another id.
    void reconcile(const ByID<MineModel>& records);

    /// The ids of the mines that lie above the ground, ascending.
    std::vector<int> getExposedMines() const;
    /// Brings mines that the ground has risen over back up to their depth, but for those about to explode.
    void liftBuriedMines(const std::vector<int>& explodingMineIds);
    /// Leans every view with the ground under it.
    void refreshSurfaceAlignment();

    /// Marks the mines that a living tank stands on, and reports those that were not marked before. Unless forced,
    /// nothing is looked at again while no mine and no living tank has moved, come or gone since the last time.
    void refreshPredictedTriggers(const std::vector<TankController*>& tanks, bool force = true);
    /// The ids of the marked mines, ascending.
    std::vector<int> getTriggeredMines() const;

    State captureReplayState() const;
    void restoreReplayState(const State& state);

private:
    MineController* find(int battleID) const;
    MineController* findMatchingMine(const MineModel& record, const ByID<MineModel>& records) const;
    MineController& emplace(MineModel mine);
    void upsert(const MineModel& record, const ByID<MineModel>& records);
    void align(MineController& mine) const;
    double buriedY(double x) const;
    void reportTriggered(const std::vector<const MineModel*>& mines) const;
    std::string buildTriggerSignature(const std::vector<TankController*>& tanks) const;

    BattleContext& _context;
    const TerrainModel& _terrain;
    std::vector<std::unique_ptr<MineController>> _mines;
    int _nextID = MINE_BATTLE_ID_BASE;
    /// Of the mines and living tanks at the last refresh; "" while there were no mines.
    std::optional<std::string> _triggerSignature;
};

}  // namespace brannoc::battle

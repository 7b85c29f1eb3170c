#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/interfaces/IFieldViews.h"

namespace brannoc::battle {

class BattleContext;

/// The battle's ground and its view, which is shown the explosions of a tick together.
class TerrainController {
public:
    TerrainController(BattleContext& context, std::string_view dataStr);

    const TerrainModel& model() const { return _model; }
    const std::string& getDataString() const { return _model.toDataString(); }

    /// Gives the sum of the vertices' offsets, which is negative where more was dug than raised.
    int explode(FieldPoint position, int range, DestructionMethod method);
    /// Replaces the whole ground.
    void forceUpdateData(std::string_view dataStr);
    void restore(const TerrainModel& model);
    /// Shows the view what the explosions since the last call did, together.
    void update();

private:
    void redraw();

    BattleContext& _context;
    TerrainModel _model;
    ViewHandle<ITerrainView> _view;
    std::vector<TerrainVertexChange> _pendingChanges;
    bool _isViewUpdateDue =
        false;  ///< an explosion since the view was last shown the ground, even one that changed nothing
};

}  // namespace brannoc::battle

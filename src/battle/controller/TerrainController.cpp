/*
 * Holds the ground and passes its changes to the view in batches. An explosion alters the model at
 * once, so later hits in the same tick meet the new ground, while the vertex changes gather until
 * update() shows them. Replacing the ground drops what has gathered and draws it whole, since
 * those changes belong to the old ground.
 */
#include "battle/controller/TerrainController.h"

#include <utility>

#include "battle/controller/BattleContext.h"
#include "platform/core/Numbers.h"

namespace brannoc::battle {

TerrainController::TerrainController(BattleContext& context, std::string_view dataStr)
    : _context(context), _model(dataStr), _view(context.presenter().makeTerrainView(_model.polygon())) {}

// An undefined method is logged but still handed to the model. Offsets of -3 and 1 return -2.
int TerrainController::explode(FieldPoint position, int range, DestructionMethod method) {
    if (method < DestructionMethod::Circle || method > DestructionMethod::ShortWall) {
        _context.log().print("WARNING ON EXPLOSION ::: DESTRUCTION TYPE NOT DEFINED. CIRCLE DESTRUCTION IS APPLIED.");
    }
    double offsets = 0;
    for (const TerrainVertexChange& change : _model.explode(toInt32(position.x), toInt32(position.y), range, method)) {
        offsets += change.offset;
        _pendingChanges.push_back(change);
    }
    _isViewUpdateDue = true;
    return toInt32(offsets);
}

void TerrainController::forceUpdateData(std::string_view dataStr) {
    // What was pending is never shown: the whole ground is drawn anew.
    _pendingChanges.clear();
    _isViewUpdateDue = false;
    _model.updateFromString(dataStr);
    redraw();
}

void TerrainController::restore(const TerrainModel& model) {
    _model = model;
    redraw();
}

void TerrainController::redraw() {
    _pendingChanges.clear();
    _isViewUpdateDue = false;
    _view->showAll(_model.polygon());
}

// The flag is taken and lowered in one step, so a tick without explosions costs the view nothing.
void TerrainController::update() {
    if (!std::exchange(_isViewUpdateDue, false))
        return;
    _view->showChanges(_pendingChanges);
    _pendingChanges.clear();
}

}  // namespace brannoc::battle

/*
 * On each PRE_RENDER of the stage, copies the unit's position and alpha, or disposes itself once
 * the unit is gone.
 */
#include "client/battle/view/UnitTag.h"

#include "platform/display/Stage.h"

namespace brannoc {

void UnitTag::initialize() {
    listen(stage(), PRE_RENDER, &UnitTag::follow);
}

void UnitTag::follow() {
    if (!_unit) {
        dispose();
        return;
    }
    setPosition(_unit->position());
    setAlpha(_unit->alpha());
}

}  // namespace brannoc

#include "client/battle/view/BattleSky.h"

#include "client/battle/view/BattleView.h"
#include "client/battle/view/SoilCover.h"
#include "client/battle/view/TerrainView.h"
#include "platform/display/Painter.h"

namespace brannoc {

void BattleSky::standBehind(BattleView& field) {
    _field = &field;
}

void BattleSky::paint(Painter& painter) {
    const BattleView* field = _field.get();
    const TerrainView* ground = field ? field->ground() : nullptr;
    const auto cover = ground && !scale9Grid() ? SoilCover::over(*ground, *this) : std::nullopt;
    if (!cover)
        return Image::paint(painter);
    paintParts(painter, cover->visibleParts(outline(), true));
    // What the soil hides of an opaque picture it lays itself: together they leave no pixel of the picture's bounds
    // to what lies beneath.
    if (texture().region().opaque && texture().region().hull.empty())
        painter.laysEveryPixel(localBounds());
}

}  // namespace brannoc

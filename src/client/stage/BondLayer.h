#pragma once

// Above the scenes, the layer where the result screen leaves a won chest for its slot in the lobby to fetch. The
// program's root hands it over when it is made; before that, and once the root is gone, there is none.

#include "platform/core/Runtime.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class BondLayer {
public:
    static Sprite* find() { return service<BondLayer>()._layer.get(); }
    static void hold(Sprite& layer) { service<BondLayer>()._layer = &layer; }

private:
    Weak<Sprite> _layer;
};

}  // namespace brannoc

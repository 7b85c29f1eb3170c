#pragma once

/// The four figures that stand around the garage's tank: size, power, speed and health.

#include "platform/display/Sprite.h"

#include <vector>

namespace brannoc {

namespace battle {
struct TankScheme;
}
class ParamDisplay;
class TankVision;

class TankParamDisplay final : public Sprite {
public:
    TankParamDisplay();

    /// The tank that candidates are compared with.
    void update(const battle::TankScheme& equipped);
    void compare(const battle::TankScheme& candidate);
    /// Around the tank's parts as they stand.
    void refreshLayout(const TankVision& tank, bool animated = true);

private:
    std::vector<Ref<ParamDisplay>> _labels;
};

}  // namespace brannoc

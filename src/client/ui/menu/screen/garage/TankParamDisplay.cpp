#include "client/ui/menu/screen/garage/TankParamDisplay.h"

#include "client/ui/menu/component/cartridge/TankVision.h"
#include "client/ui/menu/screen/garage/ParamDisplay.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

using battle::TankScheme;
using Better = ParamDisplay::Better;

constexpr double GLIDE_SECONDS = 0.2;
/// The lower plates hang from this far down the base.
constexpr double BASE_HEIGHT_SHARE = 0.75;

struct Figure {
    const char* texture;
    const char* nameKey;
    double lineY;
    Better better;
    bool aboveCannon;
    /// From the middle of the base, and the level of the cannon or of the base.
    Point offset;
    double (*read)(const TankScheme&);
};

constexpr Figure FIGURES[] = {
    {"tank_param_size_bg",
     "param_size",
     11,
     Better::Smaller,
     true,
     {-250, -140},
     [](const TankScheme& tank) -> double { return tank.radius(); }},
    {"tank_param_power_bg",
     "param_shoot_power",
     11,
     Better::Larger,
     true,
     {-250, -196},
     [](const TankScheme& tank) { return tank.cannonScheme.powerFactor; }},
    {"tank_param_speed_bg",
     "param_speed",
     59,
     Better::Larger,
     false,
     {-250, 0},
     [](const TankScheme& tank) { return tank.baseScheme.speed; }},
    {"tank_param_health_bg",
     "param_health",
     59,
     Better::Larger,
     false,
     {10, 0},
     [](const TankScheme& tank) -> double { return tank.health(); }},
};

}  // namespace

TankParamDisplay::TankParamDisplay() {
    for (const Figure& figure : FIGURES) {
        _labels.push_back(addChild(make<ParamDisplay>(figure.texture, figure.lineY, figure.nameKey, figure.better)));
        _labels.back()->setName(figure.nameKey);
    }
}

void TankParamDisplay::update(const TankScheme& equipped) {
    for (std::size_t index = 0; index < _labels.size(); ++index) {
        _labels[index]->updateValue(FIGURES[index].read(equipped));
    }
}

void TankParamDisplay::compare(const TankScheme& candidate) {
    for (std::size_t index = 0; index < _labels.size(); ++index) {
        _labels[index]->compareValue(FIGURES[index].read(candidate));
    }
}

void TankParamDisplay::refreshLayout(const TankVision& tank, bool animated) {
    const Rect base = tank.getBaseBounds(*this);
    const Point above(base.center().x, tank.getCannonBounds(*this).center().y);
    const Point below(base.center().x, base.y + base.height * BASE_HEIGHT_SHARE);
    for (std::size_t index = 0; index < _labels.size(); ++index) {
        ParamDisplay& label = *_labels[index];
        const Point place = (FIGURES[index].aboveCannon ? above : below) + FIGURES[index].offset;
        removeTweens(label);
        if (animated) {
            tween(label, GLIDE_SECONDS).moveTo(place).ease(Ease::Out);
        } else {
            label.setPosition(place);
        }
    }
}

}  // namespace brannoc

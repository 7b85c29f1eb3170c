#include "client/ui/menu/screen/garage/TankParamDisplay.h"

#include "client/lang/LanguageLoader.h"
#include "client/ui/menu/component/cartridge/TankFigures.h"
#include "client/ui/menu/component/cartridge/TankVision.h"
#include "client/ui/menu/screen/garage/ParamDisplay.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

using Better = ParamDisplay::Better;

constexpr double GLIDE_SECONDS = 0.2;
/// The lower plates hang from this far down the base.
constexpr double BASE_HEIGHT_SHARE = 0.75;

/// Where each of the tank's figures stands: the same order as TANK_FIGURES.
struct Plate {
    const char* texture;
    double lineY;
    bool aboveCannon;
    /// From the middle of the base, and the level of the cannon or of the base.
    Point offset;
};

constexpr Plate PLATES[] = {
    {"tank_param_size_bg", 11, true, {-250, -140}},
    {"tank_param_power_bg", 11, true, {-250, -196}},
    {"tank_param_speed_bg", 59, false, {-250, 0}},
    {"tank_param_health_bg", 59, false, {10, 0}},
};
static_assert(std::size(PLATES) == std::size(TANK_FIGURES));

}  // namespace

TankParamDisplay::TankParamDisplay() {
    for (std::size_t index = 0; index < std::size(PLATES); ++index) {
        const TankFigure& figure = TANK_FIGURES[index];
        const Better better = figure.smallerIsBetter ? Better::Smaller : Better::Larger;
        _labels.push_back(
            addChild(make<ParamDisplay>(PLATES[index].texture, PLATES[index].lineY, figure.nameKey, better)));
        _labels.back()->setName(figure.nameKey);
    }
}

void TankParamDisplay::update(const battle::TankScheme& equipped) {
    for (std::size_t index = 0; index < _labels.size(); ++index) {
        _labels[index]->updateValue(TANK_FIGURES[index].read(equipped));
    }
}

void TankParamDisplay::compare(const battle::TankScheme& candidate) {
    for (std::size_t index = 0; index < _labels.size(); ++index) {
        _labels[index]->compareValue(TANK_FIGURES[index].read(candidate));
    }
}

void TankParamDisplay::refreshLayout(const TankVision& tank, bool animated) {
    const Rect base = tank.getBaseBounds(*this);
    const Point above(base.center().x, tank.getCannonBounds(*this).center().y);
    const Point below(base.center().x, base.y + base.height * BASE_HEIGHT_SHARE);
    for (std::size_t index = 0; index < _labels.size(); ++index) {
        ParamDisplay& label = *_labels[index];
        Point place = (PLATES[index].aboveCannon ? above : below) + PLATES[index].offset;
        // From the right, the plates stand as a mirror shows them about the middle of the base.
        if (isRightToLeft())
            place.x = 2 * base.center().x - place.x - label.width();
        removeTweens(label);
        if (animated) {
            tween(label, GLIDE_SECONDS).moveTo(place).ease(Ease::Out);
        } else {
            label.setPosition(place);
        }
    }
}

}  // namespace brannoc

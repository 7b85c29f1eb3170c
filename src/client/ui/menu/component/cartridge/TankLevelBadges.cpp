#include "client/ui/menu/component/cartridge/TankLevelBadges.h"

#include "client/lang/TextManager.h"
#include "client/ui/menu/component/cartridge/CartridgeLevelBadge.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

/// The tank is always shown smaller than it is drawn.
constexpr double BADGE_SCALE = 1.4;
/// From the end of the base to the middle of the badges behind it.
constexpr double BASE_MARGIN = 16;
constexpr double GROUND_GAP = 8;
constexpr Point HERO_BADGE_OFFSET{80, -80};
constexpr double LABEL_GAP = 6;
constexpr int LABEL_SIZE = 18;

template <class Part>
int countableLevel(const Part& part) {
    const bool isSomething = !part.id.empty() && part.id != "none" && !contains(part.id, "_none");
    return isSomething ? std::max(0, part.level) : 0;
}

}  // namespace

int averageLevelOf(const battle::TankScheme& scheme) {
    double sum = 0;
    int count = 0;
    for (const int level :
         {countableLevel(scheme.baseScheme), countableLevel(scheme.cannonScheme), countableLevel(scheme.heroScheme)}) {
        sum += level;
        count += level > 0 ? 1 : 0;
    }
    return count > 0 ? roundToInt(sum / count) : 0;
}

TankLevelBadges::TankLevelBadges(LevelDisplay display) : _display(display) {
    setTouchable(false);
}

void TankLevelBadges::showLevels(const battle::TankScheme& scheme) {
    disposeChildren();
    if (_display == LevelDisplay::Components) {
        _base = addBadge(countableLevel(scheme.baseScheme));
        _cannon = addBadge(countableLevel(scheme.cannonScheme));
        _hero = addBadge(countableLevel(scheme.heroScheme));
    } else if (_display == LevelDisplay::Average) {
        _average = addBadge(averageLevelOf(scheme));
        _averageLabel =
            _average ? addChild(make<TextBox>(TextManager::getString("average_level"), TextBoxFormat::body(LABEL_SIZE)))
                     : nullptr;
    }
}

Ref<CartridgeLevelBadge> TankLevelBadges::addBadge(int level) {
    if (level <= 0) {
        return nullptr;
    }
    const auto badge = addChild(make<CartridgeLevelBadge>(level, _range, _display == LevelDisplay::Components));
    badge->setScale(BADGE_SCALE);
    return badge;
}

void TankLevelBadges::setRange(std::optional<CartridgeLevelRange> range) {
    _range = range;
    for (const auto& badge : {_average, _base, _cannon, _hero}) {
        if (badge) {
            badge->setRange(range);
        }
    }
}

void TankLevelBadges::place(const Places& tank) {
    if (_average) {
        _average->setPosition(tank.base.topLeft());
        _averageLabel->alignPivot(HAlign::Right);
        _averageLabel->setPosition(_average->bounds().x - LABEL_GAP, _average->y());
    }
    // The two stand in a column behind the tank.
    const double column = tank.isRight ? tank.base.right() + BASE_MARGIN : tank.base.x - BASE_MARGIN;
    if (_base) {
        _base->setPosition(column, -GROUND_GAP - _base->height() / 2);
    }
    if (_cannon) {
        _cannon->setPosition(column, tank.housing.center().y);
    }
    if (_hero) {
        _hero->setPosition(tank.hero + HERO_BADGE_OFFSET);
    }
}

}  // namespace brannoc

/*
 * Shows the levels of a tank's parts, or their average, as badges around its art. showLevels
 * discards the old badges and makes new ones, which have no position until place is called with
 * the outlines of the tank. setRange recolours the badges that exist and keeps the range for those
 * made later.
 */
#include "client/ui/menu/component/cartridge/TankLevelBadges.h"

#include "client/lang/TextManager.h"
#include "client/ui/menu/component/cartridge/CartridgeLevelBadge.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

/// Between the tank's art and the column of badges behind it.
constexpr double COLUMN_GAP = 8;
constexpr double GROUND_GAP = 8;
constexpr Point HERO_BADGE_OFFSET{80, -80};
/// The average's badge stands this far up and out from the base's corner.
constexpr double AVERAGE_OFFSET = 40;
constexpr double LABEL_GAP = 6;
constexpr Point LABEL_SIZE{140, 24};
constexpr int LABEL_FONT_SIZE = 18;

/// Puts the top left corner of what the object draws at that point.
void placeCorner(DisplayObject& object, Point corner) {
    // Measured at the origin, the bounds tell how far the drawing lies from the object's position.
    // If it starts at -20, a corner at 100 needs the position 120.
    object.setPosition(0, 0);
    const Rect drawn = object.bounds();
    object.setPosition(corner.x - drawn.x, corner.y - drawn.y);
}

template <class Part>
int countableLevel(const Part& part) {
    // A part that is absent counts as level 0, whatever level its data holds.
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
        // Parts at level 0 are left out of the divisor: levels 4 and 8 without a hero average 12 /
        // 2 = 6, not 4.
        count += level > 0 ? 1 : 0;
    }
    return count > 0 ? roundToInt(sum / count) : 0;
}

TankLevelBadges::TankLevelBadges(LevelDisplay display) : _display(display) {
    setTouchable(false);
}

void TankLevelBadges::showLevels(const battle::TankScheme& scheme) {
    // The old badges are gone after this, so each member that the display uses is assigned again
    // below, if only to null.
    disposeChildren();
    if (_display == LevelDisplay::Components) {
        _base = addBadge(countableLevel(scheme.baseScheme));
        _cannon = addBadge(countableLevel(scheme.cannonScheme));
        _hero = addBadge(countableLevel(scheme.heroScheme));
    } else if (_display == LevelDisplay::Average) {
        _average = addBadge(averageLevelOf(scheme));
        if (_average) {
            _averageLabel = addChild(make<TextBox>(LABEL_SIZE.x, LABEL_SIZE.y, TextManager::getString("average_level"),
                                                   TextBoxFormat::body(LABEL_FONT_SIZE).aligned(HAlign::Right)));
            _averageLabel->autoSizeVertically();
        } else {
            _averageLabel = nullptr;
        }
    }
}

Ref<CartridgeLevelBadge> TankLevelBadges::addBadge(int level) {
    if (level <= 0) {
        return nullptr;
    }
    // An average does not get the look of the top level, even when it equals that level.
    return addChild(make<CartridgeLevelBadge>(level, _range, _display == LevelDisplay::Components));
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
        const Point corner{tank.base.x - AVERAGE_OFFSET, tank.base.y - AVERAGE_OFFSET};
        placeCorner(*_average, corner);
        const double height = _average->height();
        // The label exists whenever the average's badge does, as showLevels sets both together.
        _averageLabel->setPosition(corner.x - _averageLabel->width() - LABEL_GAP,
                                   corner.y + std::round((height - _averageLabel->height()) / 2));
    }
    // The two stand in a column behind the tank, clear of its base and of its housing and barrel.
    const Rect upper = tank.housing.united(tank.cannon);
    // Both badges share a left edge, so on the left side the wider one decides how far out it
    // lies. With the art starting at 90 and a width of 50, the column is at 90 - 50 - 8 = 32.
    const double width = std::max(_base ? _base->width() : 0.0, _cannon ? _cannon->width() : 0.0);
    const double column = tank.isRight ? std::max(tank.base.right(), upper.right()) + COLUMN_GAP
                                       : std::min(tank.base.x, upper.x) - width - COLUMN_GAP;
    if (_base) {
        // The badge's lower edge ends up 8 above y = 0.
        placeCorner(*_base, {column, -GROUND_GAP - _base->height()});
    }
    if (_cannon) {
        placeCorner(*_cannon, {column, tank.housing.y + (tank.housing.height - _cannon->height()) / 2});
    }
    if (_hero) {
        // This sets the badge's own origin rather than its drawn corner, 80 to the right of the
        // hero's point and 80 above it on either side.
        _hero->setPosition(tank.hero + HERO_BADGE_OFFSET);
    }
}

}  // namespace brannoc

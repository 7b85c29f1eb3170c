/*
 * Turns a level into a shield texture and a number picture. The constructor and setRange both end
 * in updateLevel, which hides the badge or picks its look, then passes the level on to the number.
 */
#include "client/ui/menu/component/cartridge/CartridgeLevelBadge.h"

#include "client/stage/Assets.h"
#include "client/ui/menu/component/cartridge/LevelNumber.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"

#include <cmath>
#include <vector>

namespace brannoc {
namespace {

/// From the lowest step to the highest.
std::vector<Texture> stepBackgrounds() {
    std::vector<Texture> steps;
    // Stops at the first name without a texture, so the numbering must have no gaps: with 1, 2 and
    // 4 present, two steps are found.
    while (Texture step = assetsKesh().findTexture(concat("level_badge_", steps.size() + 1))) {
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace

CartridgeLevelBadge::CartridgeLevelBadge(double level, std::optional<CartridgeLevelRange> range, bool allowMax)
    : WeaponIcon(assetsKesh().findTexture("level_badge_1")),
      _range(range.value_or(CartridgeLevelRange::globalRange())),
      _allowMax(allowMax),
      _number(addChild(make<LevelNumber>())) {
    setTouchable(false);
    updateLevel(level);
}

void CartridgeLevelBadge::updateLevel(double level) {
    _level = level;
    // NaN and 2.5 fail this test. They keep the badge visible and take the middle shield, index 2
    // of five.
    const bool isKnown = std::isfinite(level) && level == std::floor(level);
    setVisible(!isKnown || level > 0);
    if (!isVisible()) {
        return;
    }

    const bool isMax =
        isKnown && _allowMax && !_range.contextual() && level >= CartridgeLevelRange::globalRange().maximum();
    if (isMax) {
        setTexture(assetsKesh().findTexture("level_badge_max"));
    } else if (const std::vector<Texture> steps = stepBackgrounds(); !steps.empty()) {
        const int count = static_cast<int>(steps.size());
        setTexture(steps[isKnown ? _range.backgroundIndex(level, count) : count / 2]);
    }
    _number->updateNumber(level, isMax);
}

void CartridgeLevelBadge::setRange(std::optional<CartridgeLevelRange> range) {
    // updateLevel sets the visibility anew, so without this a badge hidden from outside would
    // reappear when its range changes.
    const bool wasVisible = isVisible();
    _range = range.value_or(CartridgeLevelRange::globalRange());
    updateLevel(_level);
    setVisible(wasVisible);
}

}  // namespace brannoc

#pragma once

/// The level badges around a TankVision: one for each part, or one for their average.

#include "battle/model/TankScheme.h"
#include "client/ui/menu/component/cartridge/CartridgeLevelRange.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class CartridgeLevelBadge;
class TextBox;

enum class LevelDisplay { None, Average, Components };

/// Of the parts that have a level, with halves rounded up; 0 when none has.
int averageLevelOf(const battle::TankScheme& scheme);

class TankLevelBadges final : public Sprite {
public:
    /// Where the tank's parts are.
    struct Places {
        Rect base;
        Rect housing;
        Rect cannon;
        Point hero;
        bool isRight = false;
    };

    explicit TankLevelBadges(LevelDisplay display);

    void showLevels(const battle::TankScheme& scheme);
    void setRange(std::optional<CartridgeLevelRange> range);
    void place(const Places& tank);

private:
    Ref<CartridgeLevelBadge> addBadge(int level);

    LevelDisplay _display;
    std::optional<CartridgeLevelRange> _range;
    // Each is null unless it is shown.
    Ref<CartridgeLevelBadge> _average;
    Ref<TextBox> _averageLabel;
    Ref<CartridgeLevelBadge> _base;
    Ref<CartridgeLevelBadge> _cannon;
    Ref<CartridgeLevelBadge> _hero;
};

}  // namespace brannoc

#pragma once

/// The progress through one level: its badge, a bar, and a text such as "30/150".

#include "client/ui/menu/component/ValueIndicator.h"

namespace brannoc {

class LevelBadge;

class XPIndicator final : public ValueIndicator {
public:
    explicit XPIndicator(double width = 200, std::string_view iconName = "icon_level",
                         std::string_view barTexture = "xp_indicator_bar",
                         std::string_view background = "text_ribbon_bg_blue");

    /// The XP at which the level begins and ends. It applies from the next value on.
    void setRange(int min, int max);
    void updateValue(double xp) override;
    void updateValueInstantly(double xp) override;
    /// Another value stops the fill, and `onComplete` is then never called.
    void updateValueSlowly(double xp, double seconds, std::function<void()> onComplete = {});
    void updateLevelValue(int level);
    /// Rings, and flashes the badge.
    void shine();

    Point globalIconPosition() const override;

private:
    std::string progressText(double xp) const;
    double barWidth(double xp) const;

    Ref<Image> _bar;
    Ref<LevelBadge> _badge;
    double _trackWidth = 0;
    // Held as reals, so that the span of any two levels is a number.
    double _min = 0;
    double _max = 0;
};

}  // namespace brannoc

#pragma once

/// A profile's badges. A tap on one tells its details.

#include "client/ui/menu/profile/Achievement.h"
#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class Callout;

class AchievementGrid final : public LayoutGroup {
public:
    explicit AchievementGrid(const std::vector<Achievement>& achievements);

private:
    void showDetails(const Achievement& achievement, DisplayObject& badge);

    Weak<Callout> _details;
};

}  // namespace brannoc

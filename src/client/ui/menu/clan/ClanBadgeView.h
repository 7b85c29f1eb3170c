#pragma once

#include "platform/controls/LayoutGroup.h"

namespace brannoc {

/// A clan's emblem: its badge on its frame. It takes no touches, and shows the default for an id that it does not know.
class ClanBadgeView final : public LayoutGroup {
public:
    explicit ClanBadgeView(double width = 81, double height = 85, std::string_view badgeId = {},
                           std::string_view frameId = {});

    static std::string getTextureName(std::string_view badgeId);
    static std::string getFrameTextureName(std::string_view frameId);
};

}  // namespace brannoc

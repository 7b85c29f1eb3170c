#pragma once

/// Explains the leagues, and lists them.

#include "platform/controls/Panel.h"

namespace brannoc {

/// A pop-up that goes when the dark around it is tapped.
class LeagueGuide final : public Panel {
public:
    explicit LeagueGuide(std::optional<int> playerLeague);

    void show();
};

}  // namespace brannoc

#pragma once

/// The band above the territory map: the clan's emblem and name, and ribbons on the season, the war and the target.

#include "platform/display/Sprite.h"
#include "protocol/Ladder.h"

namespace brannoc {

class MapHeader final : public Sprite {
public:
    static constexpr double HEIGHT = 100;

    void showMessage(const std::string& message, double width);
    /// From the snapshot. What does not fit into the width is taken from the title.
    void showBoard(double width);

private:
    /// Whether it must be drawn anew; if so, it is emptied.
    bool changesTo(std::string summary);

    std::string _summary;
};

}  // namespace brannoc

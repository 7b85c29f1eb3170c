#pragma once

#include "platform/display/Image.h"

namespace brannoc {

class BattleView;

/// The sky behind a battle. It stops a little below the top of the soil, which hides the rest of it: on a software
/// renderer every pixel drawn twice costs as much as it did the first time. Where the top dips, it reaches further
/// under it on a rectangle, which costs less than the wedges that would follow the top.
class BattleSky final : public Image {
public:
    explicit BattleSky(Texture texture) : Image(std::move(texture)) {}

    /// The field whose ground stands in front of the sky.
    void standBehind(BattleView& field);
    void paint(Painter& painter) override;

private:
    Weak<BattleView> _field;
};

}  // namespace brannoc

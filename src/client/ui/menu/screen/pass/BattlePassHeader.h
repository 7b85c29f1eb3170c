#pragma once

#include "platform/display/Sprite.h"

namespace brannoc {

class TextBox;
class XPIndicator;
struct PassState;

/// The banner left of the pass's road: the season, the time that is left, and the progress within the tier.
class BattlePassHeader final : public Sprite {
public:
    explicit BattlePassHeader(double height);

    /// Without the shadow that it casts on the road.
    double bannerWidth() const { return _bannerWidth; }
    void show(const PassState& season);
    void showTimeLeft(std::int64_t milliseconds);

private:
    double _bannerWidth = 0;
    Ref<TextBox> _seasonTitle;
    Ref<TextBox> _time;
    Ref<XPIndicator> _progress;
};

}  // namespace brannoc

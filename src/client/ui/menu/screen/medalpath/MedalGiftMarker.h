#pragma once

/// A pin that stands on a medal bar and shows one gift.

#include "battle/config/ProgressConfig.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class ImageButton;

/// Its origin is its tip. A tap bubbles TRIGGERED.
class MedalGiftMarker final : public Sprite {
public:
    MedalGiftMarker(battle::MedalPathGift gift, std::string_view background, std::string_view textKey = {});

    const battle::MedalPathGift& gift() const { return _gift; }
    int medal() const { return _gift.medal; }

    void addIcon(std::string_view texture);
    /// Beats a few times, and comes to rest enlarged.
    void pulse();
    bool isClaimed() const { return _claimed; }
    /// For good: it is ticked, and takes no more taps.
    void setClaimed();

private:
    battle::MedalPathGift _gift;
    Ref<ImageButton> _button;
    bool _claimed = false;
};

}  // namespace brannoc

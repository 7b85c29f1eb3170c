#pragma once

/// The calendar of daily login rewards, over the whole lobby.

#include "platform/display/Sprite.h"

namespace brannoc {

class ShinyButton;
struct RetentionRewards;

/// Its one button claims the day's reward if there is one. Either way it raises CLOSE, without awaiting an answer.
class RetentionRewardsPanel final : public Sprite {
public:
    explicit RetentionRewardsPanel(const RetentionRewards& status);

private:
    void addCalendar(const RetentionRewards& status);
    void addButton();
    void followViewport();
    void onTap();

    bool _canClaim;
    Ref<Sprite> _calendar;
    Ref<ShinyButton> _claimButton;
};

}  // namespace brannoc

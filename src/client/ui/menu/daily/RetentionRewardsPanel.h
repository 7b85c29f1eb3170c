#pragma once

/// The calendar of daily login rewards, over the whole lobby.

#include "platform/display/Sprite.h"

namespace brannoc {

class ShinyButton;
struct DailyPrize;
struct RetentionRewards;
struct ShopPackage;

/// Its one button claims the day's reward if there is one. Either way it raises CLOSE, without awaiting an answer.
class RetentionRewardsPanel final : public Sprite {
public:
    explicit RetentionRewardsPanel(const RetentionRewards& status);

    /// A day of the calendar as a pack of the shop shows it. Day 0 is the welcome; the days before `claimCount` are
    /// claimed and the one at it comes next.
    static ShopPackage dayPack(int day, const std::vector<DailyPrize>& items, int claimCount);

private:
    void addCalendar(const RetentionRewards& status);
    void addButton();
    void followViewport();
    void onTap();

    bool _canClaim;
    Ref<Sprite> _calendar;
    Point _calendarSize;
    Ref<ShinyButton> _claimButton;
};

}  // namespace brannoc

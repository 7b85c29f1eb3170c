#pragma once

/// The season's tiers side by side, the premium lane above the free one. Only the columns in view exist, since a
/// season may have hundreds. It claims nothing: it reports taps.

#include "client/server/model/PassState.h"
#include "client/ui/menu/reward/BattlePassView.h"
#include "platform/controls/layout/Layout.h"
#include "platform/display/Sprite.h"

#include <map>

namespace brannoc {

class ScrollContainer;

struct PassTap {
    PassPlace place;
    DisplayObject* anchor = nullptr;
    /// The lane is shown as one button for all of its rewards.
    bool wholeLane = false;
};

struct PassInfo {
    std::string text;
    DisplayObject* anchor = nullptr;
};

class BattlePassRoad final : public Sprite {
public:
    static constexpr EventType<PassTap> REWARD{"battlePassReward"};
    static constexpr EventType<PassInfo> INFO{"battlePassInfo"};
    static constexpr double HEIGHT = 470;

    void resize(double viewWidth, double viewHeight);
    /// Draws the manager's season. One that is new to the road is focused on its last earned tier.
    void updateState();

private:
    struct Lane {
        PassTrack track;
        double y = 0;
        double height = 0;
    };

    void initialize() override;
    std::array<Lane, 2> laneLayout() const;
    void placeTabs();
    double centerOf(int tier) const;
    int tierAt(double x) const;
    void discardColumns();
    void draw();
    Ref<Sprite> buildColumn(int tier);
    void addMarker(Sprite& column, int tier, double width);
    void addTrack(Sprite& column, int tier, const Lane& lane, double width);
    void addLaneButton(Sprite& column, int tier, const Lane& lane, double width);

    Ref<ScrollContainer> _scroll;
    Ref<DisplayObject> _extent;
    Ref<Sprite> _tabs;
    Extent _view{1, HEIGHT};
    std::int64_t _seasonId = 0;
    /// Each column's left edge, and the last one's right edge.
    std::vector<double> _columnOffsets;
    /// By tier.
    std::map<int, Ref<Sprite>> _columns;
    CurrencyMaximums _currencyMaximums;
    double _progressPosition = 0;
};

}  // namespace brannoc

#pragma once

/// The two bars across the top of the lobby: profile, medals and XP on the left; coins, gems and settings on the right.

#include "platform/display/Sprite.h"

namespace brannoc {

class CurrencyIndicator;
class Image;
class LayoutGroup;
class ProfileIndicator;
class ValueIndicator;
class XPIndicator;

enum class Counter { Coin, Gem, Medal, XP };

/// Raised by the bars with the counter whose "+" was tapped.
inline constexpr EventType<DisplayObject*> BUY_MORE_TRIGGERED{"buyMoreTriggered"};
inline constexpr EventType<> SETTINGS_TRIGGERED{"settingsTriggered"};
inline constexpr EventType<> SUPPORT_TRIGGERED{"supportTriggered"};

/// They start at the player's balances, and place themselves on the design canvas.
class TopBars final : public Sprite {
public:
    /// From the visible area's top to the bottom of the bars' items: what the lobby lays below that has the room to
    /// itself.
    static constexpr double BOTTOM = 71;

    TopBars();

    void countTo(Counter counter, int value);
    void showAtOnce(Counter counter, int value);
    void countToPlayerBalance(Counter counter);
    /// Where on the stage flying rewards should land.
    Point globalIconPosition(Counter counter) const;

    ProfileIndicator& profile() const { return *_profile; }
    /// After a change of name.
    void refreshProfile();
    /// Puts a button right of the profile, until it is disposed.
    void addBesideProfile(Ref<DisplayObject> item);

    /// With the support desk enabled, its button takes the left bar's place in the shop.
    void setSupportDesk(bool enabled, bool hasUnreadReplies);
    /// Slides away whatever the screen needs the room of, and brings back the rest.
    void followScreen(std::string screenID);
    /// False once the bars have finished sliding away.
    bool isInSight() const;
    void resizeViewport();

private:
    void onAddedToStage() override;
    void buildLeftBar();
    void buildRightBar();
    void buildSupportButton();
    /// Names a counter, and has it explain itself when it is tapped.
    void introduce(DisplayObject& counter, const std::string& stat);
    void showLevelOf(int xp);

    void arrangeBars();
    void arrangeLeftSide(bool animated);
    void setHidden(bool hidden);

    Ref<LayoutGroup> _leftBar;
    Ref<LayoutGroup> _rightBar;
    Ref<Sprite> _support;
    Ref<Image> _supportNotice;
    Ref<ProfileIndicator> _profile;
    Ref<ValueIndicator> _medals;
    Ref<XPIndicator> _xp;
    Ref<CurrencyIndicator> _coins;
    Ref<CurrencyIndicator> _gems;
    std::string _screenID;
    bool _supportDeskEnabled = false;
    bool _hidden = false;
};

}  // namespace brannoc

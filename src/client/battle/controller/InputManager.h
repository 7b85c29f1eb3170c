#pragma once

/// Between the player's fingers and the battle: turns a drag on the field into an aim, and passes on what the console
/// reports. It holds no rules, and does as it is enabled.

#include <optional>

#include "battle/model/BattleRecords.h"
#include "client/battle/view/console/ConsoleEvents.h"
#include "platform/core/Object.h"
#include "platform/display/Tween.h"

namespace brannoc {

class BulletTracer;
class CommandConsole;
class DisplayObject;
struct Touch;

/// A drag is about to begin. The listener answers at once with `setInitAimData`.
inline constexpr EventType<> REQUEST_AIM_DATA{"REQUEST_AIM_DATA"};
inline constexpr EventType<> AIM_TOUCH_BEGIN{"AIM_TOUCH_BEGIN"};
/// The power may exceed 1.
inline constexpr EventType<battle::Aim> AIM_UPDATE{"AIM_UPDATE"};
inline constexpr EventType<> AIM_TOUCH_END{"AIM_TOUCH_END"};
/// The direction has changed, to -1, 0 or 1.
inline constexpr EventType<int> MOVE_TANK{"MOVE_TANK"};
inline constexpr EventType<std::string> SELECT_WEAPON{"SELECT_WEAPON"};

/// It also raises the console's SEND_EMOTE. The console's LOCKED_TARGET goes to the turn, which sets the fire lock.
class InputManager final : public EventDispatcher {
public:
    /// The length of drag that stands for full power.
    static constexpr double FIRE_CONTROL_RADIUS = 400;

    InputManager(DisplayObject& touchSpace, CommandConsole& console, BulletTracer* tracer);

    /// Once a frame.
    void update();
    void resizeViewport();
    void cancelTouches();

    // Once the player has fired, nothing can be enabled until `separateTarget`.
    void setMoveEnabled(bool enabled);
    void setAimEnabled(bool enabled);
    void setShootEnabled(bool enabled);
    void disableAll();
    void restoreFireLock();
    void separateTarget() { _lockedTarget = false; }

    /// A drag changes the aim from here, wherever it begins.
    void setInitAimData(battle::Aim aim) { _initialAim = aim; }
    void forceSetAimData(battle::Aim aim) { dispatch(AIM_UPDATE, aim); }
    void startCatchingTouch() { _catchesTouches = true; }
    void stopCatchingTouch();
    bool isAimTouchActive() const { return _aimTouchID.has_value(); }
    int currentMoveDirection() const;

    /// Slides the console in or out.
    void showCommandConsole(bool show);
    void setTutorialControls(const std::optional<TutorialControls>& controls, bool animate = false);
    /// For a battle that is only watched.
    void hideForGood();

private:
    void onTouch(const Touch& touch);
    void beginAimTouch(const Touch& touch);
    void endAimTouch(bool immediate = false);
    void refreshDrillAimFade();
    void reportDirection(int direction);
    void applyConsoleVisibility(bool animate);

    Ref<DisplayObject> _touchSpace;
    Ref<CommandConsole> _console;
    Weak<BulletTracer> _tracer;

    bool _catchesTouches = true;
    std::optional<int> _aimTouchID;
    battle::Aim _initialAim;
    /// Where the finger would have to be for no power.
    Point _anchor;
    int _lastMoveDirection = 0;
    bool _lockedTarget = false;

    bool _isConsoleRequested = true;
    bool _tutorialShowsConsole = true;
    bool _isConsoleShown = true;
    Tween _consoleSlide;
};

}  // namespace brannoc

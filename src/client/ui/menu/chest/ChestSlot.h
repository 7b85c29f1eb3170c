#pragma once

/// One of the lobby's chest slots: the chest, its countdown, and a button that hangs under it.

#include "platform/display/Sprite.h"
#include "protocol/ChestSlots.h"

namespace brannoc {

class AnimatedSkeleton;
class Button;
class Image;
class ImageButton;
class LayoutGroup;
class TextBox;

/// A locked chest was tapped; with the seconds left if it is unlocking.
inline constexpr EventType<std::optional<int>> CHEST_OPEN_DETERMINE{"CHEST_OPEN_DETERMINE"};
/// A ready one was.
inline constexpr EventType<> CHEST_OPEN_REQUEST{"CHEST_OPEN_REQUEST"};
/// A newly won chest has begun to fly in.
inline constexpr EventType<> CHEST_RECEIVED{"CHEST_RECEIVED"};

/// It is named "chest_slot" and its index.
class ChestSlot final : public Sprite {
public:
    static constexpr double BACKGROUND_HEIGHT = 149;
    static constexpr double BUTTON_HEIGHT = 30;

    explicit ChestSlot(int index, double width = 181);

    int index() const { return _index; }
    const std::optional<ChestRecord>& chestData() const { return _record; }
    /// A new chest flies in, if the result screen has left one above the scene.
    void setChestData(ChestRecord record, bool isNew = false);
    void clearSlot();
    /// Shows it until the next record; the player's chest list is the traffic's to change. Nothing happens to an empty
    /// slot.
    void setState(ChestState state);

    /// Asks a server without an inventory to start. The slot takes no taps until it is given a state or a record.
    void onStartUnlock();
    /// Relabels the button, until the next record.
    void setTargetAction(std::string label, bool eligible, bool enabled = true);
    void wiggleChest();
    void stopTimer() { _countdown.cancel(); }

    /// Null when the slot holds none.
    AnimatedSkeleton* getChest() const;
    /// The caller owns it from then on, where it stands.
    Ref<AnimatedSkeleton> takeChest();

    Rect localBounds() const override { return {0, 0, _width, BACKGROUND_HEIGHT + BUTTON_HEIGHT}; }

private:
    void initialize() override;
    void onDispose() override;
    void addRibbon();
    void reset();
    void flyIn(AnimatedSkeleton& chest);
    void land();
    void applyState(ChestState state);
    void setLook(std::string_view background, const char* buttonStyle, std::string_view labelKey);
    void setIdle(bool idle);
    void showBadge();
    void writeRibbon(std::optional<int> seconds);
    void startCountdown();
    void showSecondsLeft();
    void onTick();
    void onTap();

    int _index;
    double _width;
    std::optional<ChestRecord> _record;
    /// The one whose look shows; `Opened` for an empty slot.
    ChestState _shownState = ChestState::Opened;
    int _secondsLeft = 0;
    Timer _countdown;

    Ref<ImageButton> _background;
    Ref<Image> _placeholder;
    Weak<AnimatedSkeleton> _chest;
    Ref<Sprite> _ribbon;
    Ref<LayoutGroup> _caption;
    Ref<TextBox> _status;
    Ref<DisplayObject> _timerIcon;
    Ref<Button> _button;
    Ref<DisplayObject> _badge;
};

}  // namespace brannoc

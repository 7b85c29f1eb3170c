#pragma once

/// One game mode in the chooser: on offer, with a battle button once it is selected, or a preview with a countdown.

#include "platform/display/Sprite.h"
#include "protocol/GameMode.h"

#include <optional>

namespace brannoc {

class Button;
class Image;
class TextBox;

/// The chooser shows only the modes that it knows.
struct GameModeEntry {
    GameMode mode = GameMode::OneVsOne;
    bool isPreview = false;

    bool operator==(const GameModeEntry&) const = default;
};

/// A tap raises TRIGGERED, unless it is a preview.
class GameModePanel final : public Sprite {
public:
    static constexpr double WIDTH = 270;
    /// With what stands under the panel.
    static constexpr double HEIGHT = 440;

    explicit GameModePanel(GameModeEntry entry) : _entry(std::move(entry)) {}

    const GameModeEntry& entry() const { return _entry; }
    void setSelected(bool selected);
    void updateRemainingTime(int seconds);

    Rect localBounds() const override { return {0, 0, WIDTH, HEIGHT}; }

private:
    void initialize() override;
    void addCountdown();
    void addBattleButton();

    GameModeEntry _entry;
    Ref<Image> _background;
    Ref<Image> _frame;
    Ref<TextBox> _title;
    Ref<TextBox> _countdown;
    Ref<Button> _battleButton;
};

}  // namespace brannoc

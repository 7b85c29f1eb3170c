#pragma once

/// The emote button together with the picker that it opens at the right edge of the screen.

#include "platform/core/Object.h"

namespace brannoc {

class EmotePickerList;
class ImageButton;

/// Its owner puts both on a sprite that lies on the design canvas. It raises SEND_EMOTE, and rests after each.
class EmoteMenu final : public Object {
public:
    explicit EmoteMenu(double cooldownSeconds);

    /// Its pivot is its centre.
    ImageButton& button() const { return *_button; }
    EmotePickerList& picker() const { return *_picker; }

    void setCompact(bool compact);
    /// Fits the picker to the visible area.
    void placePicker();
    void closeAtOnce();

protected:
    void onDispose() override;

private:
    void toggle();
    void fadePicker(bool open);
    void onPicked(const std::string& emoteID);

    Ref<ImageButton> _button;
    Ref<EmotePickerList> _picker;
    double _cooldownSeconds;
};

}  // namespace brannoc

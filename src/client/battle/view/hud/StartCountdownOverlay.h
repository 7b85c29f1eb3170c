#pragma once

/// Says that the battle waits for other players, and how long at most.

#include "platform/display/Sprite.h"

namespace brannoc {

class TextBox;

class StartCountdownOverlay final : public Sprite {
public:
    void showSeconds(int seconds);

private:
    void initialize() override;

    Ref<TextBox> _subtitle;
};

}  // namespace brannoc

#pragma once

/// A dialogue over the darkened screen, which waits for a tap anywhere.

#include "platform/display/Sprite.h"

#include <functional>

namespace brannoc {

struct Speech;

class DialogueScreen final : public Sprite {
public:
    /// The tap disposes the screen, and then runs `onTrigger`.
    DialogueScreen(const Speech& speech, std::function<void()> onTrigger);
};

}  // namespace brannoc

#pragma once

/// The strip that counts down to the hot hour, and through it.

#include "platform/display/Sprite.h"

namespace brannoc {

class FrameClip;
class Quad;
class TextBox;

class ChallengeHotHourView final : public Sprite {
public:
    static constexpr double HEIGHT = 40;

    ChallengeHotHourView();

    void layout(double rowWidth);
    /// An empty text hides it.
    void showCountdown(std::string text, bool live);

private:
    Ref<Quad> _bar;
    Ref<TextBox> _label;
    Ref<FrameClip> _flame;
};

}  // namespace brannoc

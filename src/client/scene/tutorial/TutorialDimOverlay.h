#pragma once

/// Darkens the canvas around one object, and follows it. It takes no touches.

#include "platform/display/Sprite.h"

#include <array>

namespace brannoc {

class Image;
class Quad;

/// Four plain sheets around a soft-edged frame, so that a moving hole costs no redrawn texture.
class TutorialDimOverlay final : public Sprite {
public:
    static constexpr double ALPHA = 0.7;

    /// Without a target on the stage there is no hole. Unless it fades in, it is dark at once.
    explicit TutorialDimOverlay(DisplayObject* target = nullptr, bool fadesIn = true);

private:
    void followTarget();

    Weak<DisplayObject> _target;
    Ref<Image> _hole;
    std::array<Ref<Quad>, 4> _sheets;
};

}  // namespace brannoc

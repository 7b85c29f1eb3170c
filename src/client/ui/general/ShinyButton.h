#pragma once

/// A themed button over which a bright stripe sweeps, to mark a call to action.

#include "platform/controls/Button.h"
#include "platform/display/Ease.h"

namespace brannoc {

class Image;

/// Read when a sweep starts.
struct Shine {
    /// The usual stripe unless given.
    Texture texture = {};
    double alpha = 0.5;
    BlendMode blendMode = BlendMode::Add;
    double seconds = 1;
    Ease ease = Ease::Out;
    bool loops = true;
    /// The pause between two sweeps.
    double interval = 0;
    bool rightToLeft = false;
};

/// The stripe follows the skin and the size by itself, however they change.
class ShinyButton : public Button {
public:
    using Button::Button;

    Shine& shine() { return _shine; }

    /// From the beginning, also when a sweep is under way.
    void startShine();
    void stopShine();
    /// Leaves a sweep that is under way alone. A button that is not shown does not shine.
    void setShining(bool shining);
    bool isShining() const { return _shineLayer != nullptr; }

private:
    class Silhouette;

    void placeStripe(Image& stripe, double progress);

    Shine _shine;
    Ref<Sprite> _shineLayer;
};

}  // namespace brannoc

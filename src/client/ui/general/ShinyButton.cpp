/*
 * Sweeps an image across the button on a layer in front of it, masked by the button's own
 * background. startShine() builds the layer and a tween that calls placeStripe() at each step;
 * stopShine() disposes the layer. The layer's existence is also what isShining() reports, so
 * setShining(true) does not restart a sweep.
 */
#include "client/ui/general/ShinyButton.h"

#include "client/stage/Assets.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/Tween.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

/// The stripe widens to this as it crosses the button.
constexpr double END_SCALE = 2;

}  // namespace

/// Draws whatever skin the button shows, as the stripe's mask.
class ShinyButton::Silhouette final : public DisplayObject {
public:
    explicit Silhouette(ShinyButton& button) : _button(button) {}

    Rect localBounds() const override { return _button.localBounds(); }

    void paint(Painter& painter) override {
        // Asked for at each paint, so that the mask follows a change of skin. Without a skin the
        // mask draws nothing.
        if (DisplayObject* skin = _button.shownBackground()) {
            painter.draw(*skin);
        }
    }

private:
    ShinyButton& _button;
};

void ShinyButton::startShine() {
    stopShine();
    const Texture texture = _shine.texture ? _shine.texture : assetsKesh().findTexture("button_shine");
    if (!texture || isDisposed()) {
        return;
    }
    // Over the whole button, label and icon too, and only where the skin is.
    validate();
    _shineLayer = addFrontChrome(make<Sprite>());
    _shineLayer->setTouchable(false);
    _shineLayer->setBlendMode(_shine.blendMode);
    _shineLayer->setMask(make<Silhouette>(*this));

    Image& stripe = *_shineLayer->addChild(make<Image>(texture));
    stripe.setAlpha(_shine.alpha);
    // Puts the stripe at its starting place at once, without waiting for the tween's first step.
    placeStripe(stripe, 0);

    const Tween sweep = tween(stripe, _shine.seconds).ease(_shine.ease);
    sweep.value(0, 1, [this, &stripe](double progress) { placeStripe(stripe, progress); });
    if (_shine.loops) {
        sweep.forever().repeatDelay(std::max(0.0, _shine.interval));
    }
}

void ShinyButton::setShining(bool shining) {
    if (!shining || !isShown()) {
        stopShine();
    } else if (!isShining()) {
        startShine();
    }
}

void ShinyButton::stopShine() {
    _shineLayer.disposeAndReset();
}

void ShinyButton::placeStripe(Image& stripe, double progress) {
    const double crossed = _shine.rightToLeft ? 1 - progress : progress;
    stripe.setScaleX(std::lerp(1.0, END_SCALE, progress));
    // The size is read at every step, so a resized button is still crossed in full. From left to
    // right, with a button 200 wide and a texture 40 wide, x runs from -40, just outside, through
    // 80 halfway, to 200, just past the far edge.
    stripe.setX(std::lerp(-stripe.texture().width(), actualWidth(), crossed));
    stripe.setHeight(actualHeight());
}

}  // namespace brannoc

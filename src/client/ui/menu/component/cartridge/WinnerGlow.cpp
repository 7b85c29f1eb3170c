/*
 * Adds each light of a table as a tinted image that turns without end while it swells and
 * brightens and sinks back. The constructor sets everything going, with two tweens side by side on
 * each image: one has the rotation, the other the alpha and the scale.
 */
#include "client/ui/menu/component/cartridge/WinnerGlow.h"

#include "client/stage/Assets.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr double FADE_IN_SECONDS = 0.1;

struct Light {
    const char* texture;
    double startAngle;
    double turn;
    double turnSeconds;
    double restAlpha;
    double peakAlpha;
    double peakScale;
    double pulseSeconds;
};

// Each turn is a whole circle, so its repeat starts without a jump.
constexpr Light LIGHTS[] = {
    {"tank_glow_light1", 0, 2 * PI, 5, 0.2, 0.7, 1.4, 10},
    {"tank_glow_light2", -PI / 4, -2 * PI, 4, 0.1, 0.55, 1.2, 4},
};

}  // namespace

WinnerGlow::WinnerGlow(Color color) {
    setTouchable(false);
    setBlendMode(BlendMode::Add);
    for (const Light& light : LIGHTS) {
        Image& image = *addChild(make<Image>(keshTexture(light.texture)));
        image.alignPivot();
        image.setColor(color);
        image.setAlpha(0);
        // The callback outlives this loop, but what it refers to does too: the child image and an
        // entry of the static table.
        tween(image, light.turnSeconds)
            .value(0, light.turn, [&](double angle) { image.setRotation(light.startAngle + angle); })
            .forever();
        // Fades in once to the resting alpha; only the pulse after it repeats, to the peak and
        // back.
        tween(image, FADE_IN_SECONDS)
            .fadeTo(light.restAlpha)
            .then(light.pulseSeconds)
            .scaleTo(light.peakScale)
            .fadeTo(light.peakAlpha)
            .ease(Ease::InOut)
            .forever()
            .reverse();
    }
}

}  // namespace brannoc

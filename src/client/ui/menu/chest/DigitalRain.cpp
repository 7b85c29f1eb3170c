/*
 * Fills an area with frame-animated columns that differ at random in texture set, speed, place,
 * opacity and starting frame. Once built, they run by themselves, and each moves sideways when its
 * clip completes.
 */
#include "client/ui/menu/chest/DigitalRain.h"

#include "client/stage/Assets.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr int COLUMNS = 10;
constexpr std::string_view VARIANTS = "abcdefg";
constexpr int SLOWEST_FPS = 3;
constexpr int FASTEST_FPS = 24;
constexpr double FAINTEST = 0.2;
constexpr double BRIGHTEST = 0.6;

}  // namespace

DigitalRain::DigitalRain(double width, double height) {
    setTouchable(false);
    Random& random = Runtime::current().random();
    for (int index = 0; index < COLUMNS; ++index) {
        FrameClip& column =
            *addChild(make<FrameClip>(assetsKesh().textures(concat("digital_rain_column_", random.pick(VARIANTS))),
                                      random.integer(SLOWEST_FPS, FASTEST_FPS)));
        // Keeps the whole column inside: with a width of 100 and a column of 20, x lies between 0
        // and 80.
        const auto move = [&column, width] { column.setX(randomUnit() * (width - column.width())); };
        move();
        listen(column, COMPLETE, move);
        column.setHeight(height);
        column.setAlpha(random.between(FAINTEST, BRIGHTEST));
        // Starting at different frames keeps the columns from all beginning their fall together.
        column.setCurrentFrame(random.integer(0, column.numFrames() - 1));
        column.play();
    }
}

}  // namespace brannoc

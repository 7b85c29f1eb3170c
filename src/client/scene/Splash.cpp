#include "client/scene/Splash.h"

#include "client/lang/TextManager.h"
#include "client/scene/LiveOpsSplashManager.h"
#include "client/stage/Assets.h"
#include "client/ui/general/QuantizedProgressBar.h"
#include "client/ui/general/TipLine.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/render/DrawList.h"

namespace brannoc {
namespace {

constexpr double BAR_Y = 0.8 * DESIGN_HEIGHT;
constexpr double TIP_Y = BAR_Y + 90;
constexpr int TIP_WIDTH = 960;
constexpr int TIP_HEIGHT = 40;

}  // namespace

void Splash::onAddedToStage() {
    const Texture& liveOps = LiveOpsSplashManager::instance().cachedPicture();
    // The built-in splash is the start picture, which the window has shown already: where the splash's own page would
    // be read at the start picture's size, the splash takes that one rather than reading and uploading its page on the
    // loop, which holds up the start's next steps.
    const Texture own = keshTexture("splash_screen");
    Texture start = takeStartPictureForSplash();
    const bool takesStart =
        start && start.width() == own.width() && start.height() == own.height() && stage().density() <= DENSE_SCREEN;
    Texture builtIn = own;
    if (takesStart)
        builtIn = std::move(start);
    addBackgroundImage(liveOps ? liveOps : builtIn)->setName(liveOps ? "live_ops_splash" : "built_in_splash");

    _bar = addChild(make<QuantizedProgressBar>());
    _bar->setPosition((DESIGN_WIDTH - _bar->width()) / 2, BAR_Y);
    setLoadingText(TextManager::getString("loading_files"));

    const auto tips = addChild(make<TipLine>(TIP_WIDTH, TIP_HEIGHT));
    tips->alignPivot();
    tips->setPosition(DESIGN_CENTER.x, TIP_Y);
    dispatch(READY);
}

void Splash::setLoadingRatio(double ratio) {
    _bar->setRatio(ratio);
}

void Splash::setLoadingText(std::string text) {
    _bar->setText(std::move(text));
}

}  // namespace brannoc

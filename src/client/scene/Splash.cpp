#include "client/scene/Splash.h"

#include "client/lang/TextManager.h"
#include "client/scene/LiveOpsSplashManager.h"
#include "client/stage/Assets.h"
#include "client/ui/general/QuantizedProgressBar.h"
#include "client/ui/general/TipLine.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

constexpr double BAR_Y = 0.8 * DESIGN_HEIGHT;
constexpr double TIP_Y = BAR_Y + 90;
constexpr int TIP_WIDTH = 960;
constexpr int TIP_HEIGHT = 40;

}  // namespace

void Splash::onAddedToStage() {
    const Texture& liveOps = LiveOpsSplashManager::instance().cachedPicture();
    addBackgroundImage(liveOps ? liveOps : keshTexture("splash_screen"))
        ->setName(liveOps ? "live_ops_splash" : "built_in_splash");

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

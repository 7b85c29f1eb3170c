#include "client/scene/BattleVersusOverlay.h"

#include "client/manager/AudioManager.h"
#include "client/scene/entry/TeamFrame.h"
#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr double DIM_ALPHA = 0.8;
constexpr double FADE_SECONDS = 0.25;

constexpr Color FRIEND_LIGHT = 0x35C3F0;
constexpr Color ENEMY_LIGHT = 0xF5484F;
constexpr double SPOTLIGHT_SCALE = 2.3;
/// From the picture's lower edge up to where the tank stands.
constexpr double SPOTLIGHT_FOOT = 60;

constexpr int MARK_TEXT_SIZE = 48;
constexpr double MARK_START_SCALE = 3;
constexpr double MARK_SECONDS = 0.3;
constexpr double BURST_SCALE = 0.8;
constexpr double BURST_TURN = 0.6;

constexpr double LIGHTNING_FPS = 30;
constexpr double LIGHTNING_FOOT = 50;

}  // namespace

// It is gone a few seconds after it came, and its cards step in and its lightning flickers until then.
BattleVersusOverlay::BattleVersusOverlay() {
    setFleeting(true);
}

void BattleVersusOverlay::resizeViewport() {
    TeamScene::resizeViewport();
    if (_mark)
        placeVersusMark();
}

void BattleVersusOverlay::addOverlay() {
    const auto dim = addChild(make<Quad>(DESIGN_WIDTH, DESIGN_HEIGHT, COLOR_BLACK));
    dim->setAlpha(0);
    tween(*dim, FADE_SECONDS).fadeTo(DIM_ALPHA);
}

void BattleVersusOverlay::onAppearFinished() {
    addSpotlights();
    const bool strikes = teamFrames().size() == 2 && !isOneAgainstThree();
    if (teamFrames().size() == 2)
        addVersusMark();
    if (strikes) {
        addLightning(frameContainer()->position());
    } else {
        holdsStill();
    }
    delayCall(COMPLETE_DELAY_SECONDS, [this] { onPresentationComplete(); });
}

/// What showed before the dim has faded out beneath it by now, and the lightning has struck: to the renderer a scene
/// begins, so that it lets go of the pages that only those drew, such as the lightning's, which would otherwise be held
/// until the battle.
void BattleVersusOverlay::holdsStill() {
    stage().beginScene();
}

void BattleVersusOverlay::addSpotlights() {
    for (int team = 0; const auto& frame : teamFrames()) {
        const Color color = team++ == myTeamIndex() ? FRIEND_LIGHT : ENEMY_LIGHT;
        for (const double x : frame->cardPositions()) {
            const auto light = frame->addChildAt(make<Image>(keshTexture("versus_spotlight")), 0);
            light->setPivot(light->width() / 2, light->height() - SPOTLIGHT_FOOT);
            light->setScale(SPOTLIGHT_SCALE);
            light->setX(x);
            light->setColor(color);
            light->setBlendMode(BlendMode::Add);
            light->setAlpha(0);
            tween(*light, FADE_SECONDS).fadeTo(1);
        }
    }
}

void BattleVersusOverlay::addVersusMark() {
    _mark = addChild(make<Sprite>());
    _mark->setName("versus_mark");
    placeVersusMark();

    const auto burst = _mark->addChild(make<Image>(keshTexture("versus_burst")));
    burst->alignPivot();
    burst->setScale(BURST_SCALE);
    tween(*burst, COMPLETE_DELAY_SECONDS + 1).rotateTo(BURST_TURN);

    const auto text =
        _mark->addChild(make<TextBox>("VS", TextBoxFormat::title(MARK_TEXT_SIZE).centered().leftToRight()));
    text->setX(-text->width() / 2);
    text->centerGlyphsVertically(0);

    _mark->setAlpha(0);
    _mark->setScale(MARK_START_SCALE);
    tween(*_mark, MARK_SECONDS).fadeTo(1).scaleTo(1).ease(Ease::OutBack);
}

/// In the gap between the teams, which is off centre when they differ in size.
void BattleVersusOverlay::placeVersusMark() {
    const TeamFrame& left = *teamFrames().front();
    const TeamFrame& right = *teamFrames().back();
    Point center = frameContainer()->position();
    if (isOneAgainstThree()) {
        const Point leftEnd = left.localTo(*this, {left.cardPositions().back(), 0});
        const Point rightEnd = right.localTo(*this, {right.cardPositions().front(), 0});
        center.x = (leftEnd.x + rightEnd.x) / 2;
    }
    _mark->setPosition(center);
}

void BattleVersusOverlay::addLightning(Point center) {
    const auto lightning = addChild(make<FrameClip>(assetsKesh().textures("electric_lightning"), LIGHTNING_FPS));
    lightning->alignPivot(HAlign::Center, VAlign::Bottom);
    lightning->setPosition(center.x, center.y + LIGHTNING_FOOT);
    lightning->setBlendMode(BlendMode::Add);
    lightning->playOnce();
    listen(*lightning, COMPLETE, [this, clip = lightning.get()] {
        clip->dispose();
        holdsStill();
    });
    playSound("sfx_gui_zap");
}

}  // namespace brannoc

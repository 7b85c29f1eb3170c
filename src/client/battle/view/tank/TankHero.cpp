/*
 * Shows a tank's hero as an animated figure over the name plate, with its sound and, for an energy
 * gain, a badge beside it. The figure is made once and replayed at each preview, while badges, the
 * vanishing figure and its smoke are made anew and held weakly. The vanishing cue goes to the
 * field's effects layer rather than to this tag, so it does not fade along with the tank. A tank
 * without a hero has no figure, and the previews then do nothing.
 */
#include "client/battle/view/tank/TankHero.h"

#include "client/battle/view/BattleView.h"
#include "client/battle/view/ViewKit.h"
#include "client/battle/view/tank/TankReadout.h"
#include "client/lang/LanguageLoader.h"
#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "client/stage/BattleReplayContext.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

constexpr char VANISHING_HERO_ID[] = "hero_mentor";

constexpr double FIGURE_SCALE = 0.4;
constexpr double GAP_OVER_NAME = 60;
constexpr double POP_RISE = 30;
constexpr double POP_SECONDS = 0.25;
constexpr double STAY_SECONDS = 4;
constexpr double LEAVE_SECONDS = 0.5;

constexpr double ENERGY_X = 80;
constexpr double ENERGY_ICON_WIDTH = 36;
constexpr Rect ENERGY_NUMBER_AREA{14, -23, 64, 46};
constexpr Color OVERCHARGED_ENERGY_COLOR = 0xFFE066;

constexpr double CUE_FADE_SECONDS = 0.35;

Ref<Sprite> makeEnergyBadge(int energyDelta, Color color) {
    auto badge = make<Sprite>();
    const auto icon = badge->addChild(make<Image>(keshTexture("icon_energy")));
    icon->alignPivot();
    // With no limit on the height, the width alone decides the icon's size.
    icon->scaleToFit(ENERGY_ICON_WIDTH, INFINITE);
    icon->setColor(color);
    // Written after the digits from right to left, the sign is drawn left of them, as everywhere.
    const std::string text = isRightToLeft() ? concat(energyDelta, "+") : concat("+", energyDelta);
    const auto format = TextBoxFormat::title(32, color).centered().singleLine();
    badge->addChild(make<TextBox>(ENERGY_NUMBER_AREA, text, format))->setShadow();
    return badge;
}

}  // namespace

// The field and the hero's scheme are kept by reference and must outlive this object.
TankHero::TankHero(DisplayObject& tank, BattleView& field, const battle::TankSchemeHero& hero)
    : UnitTag(tank), _field(field), _hero(hero) {}

void TankHero::initialize() {
    UnitTag::initialize();
    if (_hero.id == battle::NO_HERO_ID)
        return;
    _figure = addChild(makeFigure());
    _figure->setVisible(false);
    // Half the scaled figure and a gap are taken off the name's height, since y grows downwards. A
    // figure 400 high is drawn 160 high, so with the name at -115 it rests at -115 - 80 - 60 =
    // -255.
    _restingY = TankReadout::NAME_Y - _figure->declaredSize().y * FIGURE_SCALE / 2 - GAP_OVER_NAME;
    // The entrance animation is followed by the idle loop. Only this figure gets the listener; the
    // one made for the vanishing cue plays without it.
    listen(*_figure, SKELETON_PLAYED, [this] { _figure->setAnimation("loop", Playback::Loop); });
}

Ref<AnimatedSkeleton> TankHero::makeFigure() const {
    // A hero without artwork of its own name in assetHeroId is drawn from its plain id.
    auto figure =
        make<AnimatedSkeleton>("kesh", _hero.assetHeroId.empty() ? _hero.id : _hero.assetHeroId, assetsKesh());
    figure->setSkin("normal");
    figure->setScale(FIGURE_SCALE);
    return figure;
}

void TankHero::preview(double delaySeconds) {
    if (!_figure || BattleReplayContext::silent())
        return;
    if (delaySeconds > 0) {
        // Goes back through preview rather than straight to popUp, so a replay that has turned
        // silent in the meantime still suppresses it.
        _delayedPreviews.delayCall(delaySeconds, [this] { preview(0); });
    } else {
        popUp();
    }
}

void TankHero::popUp() {
    AudioManager::instance().playRandomSound(_hero.audioNames);
    // Drops the pending departure of an earlier pop, which would otherwise shrink the figure in
    // the middle of this one.
    removeTweens(*_figure);
    _figure->setAnimation("play");
    _figure->play();
    _figure->setVisible(true);
    _figure->setScale(0.25, 0.55);
    _figure->setY(_restingY + POP_RISE);
    tween(*_figure, POP_SECONDS).yTo(_restingY).scaleTo(FIGURE_SCALE).ease(Ease::OutBack);
    // Both tweens start now, and the delay keeps them apart: the figure is up after 0.25 seconds,
    // begins to leave at 4 and is gone at 4.5. It then stays visible at scale 0, so it is paused
    // to stop the loop.
    tween(*_figure, LEAVE_SECONDS).scaleTo(0).ease(Ease::InBack).delay(STAY_SECONDS).onComplete([this] {
        _figure->pause();
    });
}

void TankHero::previewEnergyGain(int energyDelta) {
    if (!_figure || BattleReplayContext::silent() || energyDelta <= 0)
        return;
    popUp();
    hideEnergyGain();

    // Gold marks a gain above the hero's usual one: with a usual gain of 2, a gain of 3 is gold
    // and pulses, while 2 stays white.
    const bool isHighlighted = energyDelta > _hero.energyDelta;
    _energyBadge = addChild(makeEnergyBadge(energyDelta, isHighlighted ? OVERCHARGED_ENERGY_COLOR : COLOR_WHITE));
    _energyBadge->setPosition(ENERGY_X, _restingY);
    _energyBadge->setScale(0.2);
    const Tween pop = tween(*_energyBadge, POP_SECONDS).scaleTo(1).ease(Ease::OutBack);
    if (isHighlighted)
        pop.then(0.16).scaleTo(1.2).delay(0.1).repeat(2).reverse();
    // The badge starts to fade at 3 seconds and is disposed of at 5, half a second after the
    // figure has shrunk away.
    tween(*_energyBadge, 2).fadeTo(0).delay(3).thenDispose();
}

void TankHero::playVanishCue(Point tankPosition, Point smokeOffset) {
    if (_hero.id != VANISHING_HERO_ID || BattleReplayContext::silent())
        return;
    removeVanishCue();
    puffSmoke(tankPosition + smokeOffset);

    const auto cue = _field.layer(FieldLayer::Effects).addChild(makeFigure());
    // The cue stands at the height where the popped-up figure rests, but in the field's
    // coordinates.
    cue->setPosition(tankPosition + Point(0, _restingY));
    cue->setAnimation("play");
    cue->play();
    AudioManager::instance().playRandomSound(_hero.audioNames);
    // The cue dims for 0.35 seconds, holds for 0.2 and fades out in another 0.35, so it is
    // disposed of after 0.9 seconds.
    tween(*cue, CUE_FADE_SECONDS)
        .fadeTo(0.75)
        .ease(Ease::Out)
        .then(CUE_FADE_SECONDS)
        .fadeTo(0)
        .ease(Ease::In)
        .delay(0.2)
        .thenDispose();
    _vanishCue = cue;
}

void TankHero::puffSmoke(Point position) {
    ParticleConfig config = particleConfig("tank_dust");
    config.maxParticles = 90;
    config.lifespan = {0.75, 0.25};
    config.startSize = {42, 16};
    config.endSize = {78, 22};
    config.spread = {24, 18};
    config.angle = {270, 180};
    config.speed = {65, 35};
    const auto smoke = _field.layer(FieldLayer::Effects).addChild(make<ParticleSystem>(config, smokeTexture()));
    smoke->setEmitter(position);
    burstOnce(*smoke, 360, 0.22);
    _vanishSmoke = smoke;
}

void TankHero::comeToRest() {
    // Waiting previews go first, or one could bring the hero back after the reset.
    _delayedPreviews.cancelAll();
    hideEnergyGain();
    removeVanishCue();
    // removeVanishCue takes away only the figure, so the smoke needs its own removal.
    _vanishSmoke.disposeAndReset();
    if (_figure) {
        stopAnimations(*_figure);
        _figure->setVisible(false);
    }
}

}  // namespace brannoc

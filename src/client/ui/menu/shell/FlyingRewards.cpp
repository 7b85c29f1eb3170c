/*
 * Turns one reward into a burst of animated icons that wait, fly and dispose of themselves. The
 * launch function finds the look for the reward's currency, converts the start and target into the
 * scene's coordinates, and adds icons whose delays are staggered. Each icon then runs on its own
 * tweens, either into a counter of the top bars or straight up while it fades. In the flying mode
 * the landing of the first icon makes the counter run to the player's balance, so the bars must
 * outlive the burst.
 */
#include "client/ui/menu/shell/FlyingRewards.h"

#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/shell/TopBars.h"
#include "platform/core/Loop.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Tween.h"
#include "platform/display/particles/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brannoc {
namespace {

struct RewardLook {
    std::string_view currency;
    Counter counter;
    /// What the names of the icon's frames begin with.
    const char* frames;
    Color trailTint;
    /// Numbered from 1.
    const char* sounds;
    // Sounds are picked from 1 up to this number, so a sound must exist under each of those names.
    int soundCount;
};
// Icons and listeners keep references into this table, which works because it lives as long as the
// program.
constexpr RewardLook LOOKS[] = {
    {"coin", Counter::Coin, "icon_anim_coin", 0xFFD84A, "sfx_gui_coin", 5},
    {"xp", Counter::XP, "icon_anim_level", 0x4AC3FF, "sfx_gui_score", 2},
    {"gem", Counter::Gem, "icon_gem", 0x7CF7FF, "sfx_gui_score", 2},
    {"medal", Counter::Medal, "icon_medal", 0xFFE36C, "sfx_gui_score", 2},
};

constexpr double MIN_ICONS = 3;
constexpr double MAX_ICONS = 50;
// Each time the amount grows by a factor of e, about 2.7, this many icons are added.
constexpr double ICONS_PER_E_FOLD = 2.5;
constexpr double ICON_FPS = 30;
constexpr int SPARKLE_TEXTURES = 4;
constexpr double SPARKS_PER_SECOND = 60;

constexpr double FIRST_DELAY = 0.5;
constexpr double STAGGER_SECONDS = 0.05;
/// The width of the area that an icon drifts within, for each second that it waits.
constexpr double SCATTER_RATE = 80;
constexpr double FLIGHT_SECONDS = 1.5;
constexpr double FADE_SECONDS = 0.5;
// The fade starts at 0.65 * 1.5 = 0.975 seconds into the flight and ends at 1.475, just before the
// icon disposes of itself at 1.5.
constexpr double FADE_START_SHARE = 0.65;
/// Each differs from the horizontal easing, which bends the path.
constexpr std::array CLIMB_EASES{Ease::SharpIn, Ease::SmoothIn, Ease::StrongIn, Ease::In};

Random& dice() {
    return Runtime::current().random();
}

/// A still icon has one frame, under the bare name, which other pictures' names may well begin with.
std::vector<Texture> framesOf(const RewardLook& look) {
    const Texture still = assetsKesh().findTexture(look.frames);
    return still ? std::vector{still} : assetsKesh().textures(look.frames);
}

/// One icon over its trail. It drifts about while it waits for its turn, and raises COMPLETE at the end of its flight.
class FlyingIcon final : public Sprite {
public:
    FlyingIcon(const RewardLook& look, ParticleConfig trail, Point origin, double delay) : _look(look), _delay(delay) {
        setTouchable(false);
        trail.startColor.setRgb(look.trailTint);
        trail.endColor.setRgb(look.trailTint);
        const Texture sparkle = keshTexture(concat("particle_sparkle_0", dice().integer(1, SPARKLE_TEXTURES)));
        _trail = addChild(make<ParticleSystem>(trail, sparkle));
        _trail->setEmitter(origin);
        _trail->setEmissionRate(SPARKS_PER_SECOND);
        _trail->start();
        // The icon is looked up when a frame comes, not here, so the listener can be set before
        // the icon is made.
        listen(*this, ENTER_FRAME, [this] { _trail->setEmitter(_icon->position()); });

        _icon = addChild(make<FrameClip>(framesOf(look), ICON_FPS));
        _icon->alignPivot();
        _icon->setPosition(origin);
        _icon->play();
        // The drift takes as long as the wait, so it is over when the flight begins. With a delay
        // of 0.5 the area is 40 wide, up to 20 to either side of the origin.
        const Point drift = Point(dice().unit() - 0.5, dice().unit() - 0.5) * (SCATTER_RATE * delay);
        tween(*_icon, delay).moveTo(origin + drift).ease(Ease::Out);
    }

    void flyTo(Point target) {
        tween(*_icon, FLIGHT_SECONDS).xTo(target.x).ease(Ease::InOut).delay(_delay);
        climbTo(target.y);
    }

    void riseTo(double y) {
        tween(*_icon, FADE_SECONDS).fadeTo(0).ease(Ease::In).delay(_delay + FADE_START_SHARE * FLIGHT_SECONDS);
        climbTo(y);
    }

private:
    // Both modes share this vertical tween, and it decides when the icon ends. The sound plays
    // after the delay, as the icon sets off.
    void climbTo(double y) {
        tween(*_icon, FLIGHT_SECONDS)
            .yTo(y)
            .ease(dice().pick(CLIMB_EASES))
            .delay(_delay)
            .onStart([this] { playSound(concat(_look.sounds, dice().integer(1, _look.soundCount))); })
            .onComplete([this] {
                // Listeners must hear of the landing before the icon is disposed.
                dispatch(COMPLETE);
                dispose();
            });
    }

    const RewardLook& _look;
    double _delay;
    Ref<ParticleSystem> _trail;
    Ref<FrameClip> _icon;
};

}  // namespace

int flyingIconCount(int amount) {
    // The amount becomes a double before its sign is dropped, so even the lowest int has a
    // magnitude. The floor of 1 keeps the logarithm defined at 0. An amount of 1000 gives 6.9 *
    // 2.5, about 17 icons; 1 gives 0, which is raised to 3.
    const double size = std::max(1.0, std::abs(static_cast<double>(amount)));
    return toInt32(std::clamp(std::log(size) * ICONS_PER_E_FOLD, MIN_ICONS, MAX_ICONS));
}

void launchFlyingRewards(Sprite& scene, TopBars& bars, const StatsEffect& effect) {
    const RewardLook* look = std::find_if(std::begin(LOOKS), std::end(LOOKS),
                                          [&](const RewardLook& each) { return each.currency == effect.currency; });
    // A currency without an entry in the table gets no burst, and its counter is not touched here.
    if (look == std::end(LOOKS)) {
        return;
    }
    // A global position wins over the local one, which is taken to be in the scene's own
    // coordinates.
    const Point origin = effect.globalPosition ? scene.globalToLocal(*effect.globalPosition) : effect.position;
    const Point target = scene.globalToLocal(bars.globalIconPosition(look->counter));
    const double rise = effect.riseDistance > 0 ? effect.riseDistance : StatsEffect::DEFAULT_RISE_DISTANCE;
    const ParticleConfig trail = ParticleConfig::read(assetsKesh().object("menu_trail"));

    // All go in at one index, so the icon that leaves first lies on top.
    const int layer = scene.numChildren();
    // The first icon leaves after 0.5 seconds, the second after 0.55, and each starts one unit
    // further right.
    for (int i = 0; i < flyingIconCount(effect.amount); ++i) {
        const Ref<FlyingIcon> icon = scene.addChildAt(
            make<FlyingIcon>(*look, trail, origin + Point(i, 0), FIRST_DELAY + i * STAGGER_SECONDS), layer);
        if (effect.mode == StatsEffect::Mode::Rise) {
            icon->riseTo(origin.y - rise);
            continue;
        }
        icon->flyTo(target);
        // One icon is enough to start the count, since it runs to the whole balance as it stands
        // at that moment and not by a share per icon.
        if (i == 0) {
            bars.listen(*icon, COMPLETE, [&bars, look] { bars.countToPlayerBalance(look->counter); });
        }
    }
}

}  // namespace brannoc

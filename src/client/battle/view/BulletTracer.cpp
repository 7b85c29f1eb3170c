/*
 * Draws the preview of the player's next shot, or of the shield about to be raised. Each
 * showTracer wipes the last preview and builds a new one from the tank's present weapon, using the
 * turn and tracer length set beforehand. The queries about shown areas and the drill trace read
 * what that call left behind. The tutorial's target and impact prediction stand apart from this
 * cycle, and clearAll leaves the target in place.
 */
#include "client/battle/view/BulletTracer.h"

#include <algorithm>
#include <cmath>

#include "battle/controller/TankController.h"
#include "battle/manager/TankManager.h"
#include "client/battle/view/ShieldView.h"
#include "client/battle/view/ShotPreview.h"
#include "client/battle/view/ViewKit.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/model/PlayerAccount.h"
#include "client/stage/Assets.h"
#include "platform/core/Numbers.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr int NUM_POOLED_DOTS = 200;
constexpr double DOT_STEP_SECONDS = 0.3;
constexpr double FAINTEST_DOT = 0.1;
// The dots that a hero adds to the usual length.
constexpr Color EXTRA_DOT_COLOR = 0x00FF00;
constexpr double EXTRA_DOT_SCALE = 1.5;

constexpr double ZONE_FLATNESS = 0.25;
constexpr double ZONE_TURN_SECONDS = 3;
constexpr double ZONE_PULSE_SECONDS = 0.5;
constexpr double ZONE_MOVE_SECONDS = 0.1;
constexpr double OWL_ZONE_SCALE = 0.7;

// The first account of a server is its developer's, who is shown where shots land from further away. An id alone
// proves nothing: the server must also have named the account an administrator.
constexpr int DEVELOPER_USER_ID = 1;
constexpr int DEVELOPER_EXTRA_TICKS = 200;

// Lengthens only the search for the end of the shot: a tracer of 60 ticks is searched to 260 when
// both tests hold, while the dots still fade by the 60.
int searchTicks(int tracerLen) {
    const bool isDeveloper = loggedInUserID() == DEVELOPER_USER_ID && PlayerAccount::isAdmin();
    return tracerLen + (isDeveloper ? DEVELOPER_EXTRA_TICKS : 0);
}

// Narrows the share of the segment that lies within the rectangle, first by x and then by y. From
// (0, 0) to (10, 10) with x from 4 to 6 and y from 5 to 9, x leaves 0.4 to 0.6 and y cuts that to
// 0.5 to 0.6, so it crosses. Touching an edge counts.
bool segmentCrosses(Point from, Point to, const Rect& rect) {
    double enter = 0;
    double leave = 1;
    const auto narrow = [&](double start, double extent, double low, double high) {
        // A segment with no extent on this axis would divide by zero; it passes only if it lies
        // within the band.
        if (extent == 0)
            return start >= low && start <= high;
        const double atLow = (low - start) / extent;
        const double atHigh = (high - start) / extent;
        // The smaller ratio is the entry whichever way the segment runs.
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
        return enter <= leave;
    };
    return narrow(from.x, to.x - from.x, rect.x, rect.right()) && narrow(from.y, to.y - from.y, rect.y, rect.bottom());
}

}  // namespace

/// A ring that lies flat on the ground, turning and pulsing.
class BeatenZone final : public Sprite {
public:
    void lockOn() {
        // The pulse never ends by itself, and would go on driving the same scale as the tween
        // below.
        _pulse.cancel();
        _ring->setScale(2);
        _pulse = tween(*_ring, 0.2).scaleTo(1).ease(Ease::Out).onComplete([this] { pulse(); });
    }

protected:
    void initialize() override {
        // The parent is flattened and not the ring, so the ellipse lies still while the ring turns
        // inside it.
        setScaleY(ZONE_FLATNESS);
        _ring = addChild(fieldImage("tracer_beaten_zone"));
        tween(*_ring, ZONE_TURN_SECONDS).value(0, 2 * PI, [this](double turn) { _ring->setRotation(turn); }).forever();
        pulse();
    }

private:
    void pulse() { _pulse = tween(*_ring, ZONE_PULSE_SECONDS).scaleTo(0.9).ease(Ease::In).forever().reverse(); }

    Ref<Image> _ring;
    Tween _pulse;
};

// Both arguments are kept as references and must outlive the view.
BulletTracer::BulletTracer(const battle::TankManager& units, const battle::TerrainModel& terrain)
    : _units(units), _terrain(terrain), _dotPool(NUM_POOLED_DOTS, {"tracer_dot"}, assetsCore()) {}

void BulletTracer::initialize() {
    setVisible(false);
    _beatenZone = addChild(make<BeatenZone>());
    _owlEndZone = addChild(fieldImage("tracer_endpoint_explode"));
    _owlEndZone->setScale(OWL_ZONE_SCALE);
    _homingIcon = addChild(fieldImage("tracer_endpoint_decide"));
    // Comes last, because it hides the marks made above and needs them to exist.
    clearAll();
}

void BulletTracer::clearAll() {
    _drillTrace.clear();
    _shieldGuide.disposeAndReset();
    for (Ref<Image>& dot : _dots) {
        // A dot's tween repeats for ever and would go on moving it after the pool had handed it
        // out again.
        removeTweens(*dot);
        dot->removeFromParent();
        _dotPool.returnParticle(std::move(dot));
    }
    _dots.clear();
    _beatenZone->setVisible(false);
    _owlEndZone->setVisible(false);
    _homingIcon->setVisible(false);
}

void BulletTracer::showTracer() {
    // Read before clearAll hides the ring: it decides whether the ring glides to its new place.
    const bool hadBeatenZone = _beatenZone->isVisible();
    clearAll();
    const battle::TankController& tank = *_units.myTank();
    const battle::Weapon& weapon = tank.weapon();
    // The old preview is already gone, so a destroyed tank shows none.
    if (tank.isDestroyed())
        return;

    if (weapon.family == battle::WeaponFamily::Shield) {
        showShieldGuide(*weapon.shield);
    } else if (weapon.family == battle::WeaponFamily::Shooter) {
        const ShotPreview preview = previewShot(_units, _turn, {_tracerLen, searchTicks(_tracerLen)});
        showDots(preview);
        showEnd(preview, hadBeatenZone);
        // Only a diving bullet fills the trace, so hasDrillTrace stays false for other weapons.
        if (weapon.bullet->onHitTerrain == battle::Reaction::Dive)
            std::transform(preview.path.begin(), preview.path.end(), std::back_inserter(_drillTrace), toPoint);
    }
}

// Each dot runs from its own point of the path to the next, over and over, which makes the whole
// row seem to flow. The last point gets no dot, and an empty path draws nothing.
void BulletTracer::showDots(const ShotPreview& preview) {
    for (std::size_t i = 0; i + 1 < preview.path.size(); ++i) {
        const auto tick = static_cast<double>(i * ShotPreview::TICKS_PER_DOT);
        const bool isExtra = tick >= battle::DEFAULT_TRACER_LEN;
        Image& dot = *_dots.emplace_back(addChild(_dotPool.getParticle()));
        dot.alignPivot();
        dot.setPosition(toPoint(preview.path[i]));
        dot.setScale(isExtra ? EXTRA_DOT_SCALE : 1);
        dot.setColor(isExtra ? EXTRA_DOT_COLOR : COLOR_WHITE);
        // Fades with distance: a dot one tracer length along has an alpha of about 0.47, and far
        // ones approach 0.1.
        dot.setAlpha(FAINTEST_DOT + std::exp(-tick / _tracerLen));
        tween(dot, DOT_STEP_SECONDS).moveTo(toPoint(preview.path[i + 1])).forever();
    }
}

void BulletTracer::showEnd(const ShotPreview& preview, bool glides) {
    if (preview.homingPoint) {
        _homingIcon->setVisible(true);
        _homingIcon->setPosition(toPoint(*preview.homingPoint));
    }
    // A shot with no end in reach leaves _beatenPoint at its earlier value.
    if (preview.end == ShotPreview::End::Open)
        return;

    _beatenPoint = toPoint(preview.endPoint);
    if (preview.end == ShotPreview::End::Burrowed) {
        _owlEndZone->setVisible(true);
        _owlEndZone->setPosition(_beatenPoint);
        return;
    }
    const double slope = _terrain.surfaceAt(_beatenPoint.x).angle;
    // A glide still under way from the last preview would pull the ring elsewhere.
    removeTweens(*_beatenZone);
    _beatenZone->setVisible(true);
    // Advancing by the full duration finishes the move at once, which places the ring without a
    // glide.
    tween(*_beatenZone, ZONE_MOVE_SECONDS).moveTo(_beatenPoint).rotateTo(slope).advance(glides ? 0 : ZONE_MOVE_SECONDS);
}

// The outline takes the aim angle of this moment and does not follow the barrel; a new aim needs
// another showTracer.
void BulletTracer::showShieldGuide(const battle::WeaponElementPropShield& shield) {
    const battle::TankController& tank = *_units.myTank();
    const std::string graphic = shield.guideGraphicName.empty() ? "tank_shield_guide" : shield.guideGraphicName;
    _shieldGuide = addChild(make<ShieldView>(shield, tank.aimAngle(), graphic));
    _shieldGuide->setPosition(toPoint(tank.position() + tank.cannonTip(tank.aimAngle())));
    tween(*_shieldGuide, 0.2).fadeTo(0.75).forever().reverse();
}

void BulletTracer::effectBeatenZone() {
    _beatenZone->lockOn();
}

std::vector<Rect> BulletTracer::shownAreas() const {
    std::vector<Rect> areas;
    if (!isShown())
        return areas;
    for (const auto& dot : _dots)
        areas.push_back(dot->stageBounds());
    for (const DisplayObject* mark :
         std::initializer_list<const DisplayObject*>{_beatenZone.get(), _owlEndZone.get()}) {
        // A hidden mark still stands where an earlier preview left it, so it must not be reported.
        if (mark->isVisible())
            areas.push_back(mark->stageBounds());
    }
    return areas;
}

// The trace is in this sprite's units, so each pair of neighbouring points is brought to the stage
// before the test. Fewer than two points cross nothing.
bool BulletTracer::drillTraceOverlaps(const Rect& stageRect) const {
    if (!isShown() || stageRect.isEmpty())
        return false;
    const Matrix toStage = transformTo(nullptr);
    const auto crosses = [&](Point from, Point to) {
        return segmentCrosses(toStage.apply(from), toStage.apply(to), stageRect);
    };
    return std::adjacent_find(_drillTrace.begin(), _drillTrace.end(), crosses) != _drillTrace.end();
}

void BulletTracer::showTutorialAimTarget(double x) {
    if (!_tutorialTarget) {
        // Added at index 0 to lie beneath the other marks, and reused by later calls until it is
        // hidden.
        _tutorialTarget = addChildAt(make<BeatenZone>(), 0);
        _tutorialTarget->setAlpha(0.5);
    }
    const battle::TerrainContact contact = _terrain.surfaceContactAtX(x, {0, 1});
    _tutorialTarget->setPosition(toPoint(contact.point));
    // Lays the ring along the slope: a normal straight down, (0, 1), gives 0, and (-0.6, 0.8)
    // gives about 0.64 radians.
    _tutorialTarget->setRotation(std::atan2(-contact.inwardNormal.x, contact.inwardNormal.y));
}

void BulletTracer::hideTutorialAimTarget() {
    _tutorialTarget.disposeAndReset();
}

std::optional<PredictedImpact> BulletTracer::predictTutorialImpact(double angle, double power) const {
    // Searches as far as showTracer does, but with the angle and power given here.
    return predictImpact(_units, {angle, power}, searchTicks(_tracerLen));
}

}  // namespace brannoc

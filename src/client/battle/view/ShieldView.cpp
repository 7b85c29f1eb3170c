/*
 * Builds a shield out of one slice of a round texture per segment, turned by the aim.
 * ShieldDestruction lets the base class lay out the arcs in another texture, adds a burst of
 * sparks along each, then fades the whole sprite. Segment angles are in degrees and the aim angle
 * is in radians, so each sum converts one of them.
 */
#include "client/battle/view/ShieldView.h"

#include "client/battle/view/ViewKit.h"
#include "client/stage/Assets.h"
#include "client/ui/general/QuadSection.h"
#include "platform/core/MathUtil.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr int FULL_TURN = 360;
constexpr double SPARK_RATE = 400;
constexpr double SPARK_SECONDS = 0.2;
constexpr double SHATTER_SECONDS = 1;

}  // namespace

int degreesSpannedBy(const battle::ShieldSegment& segment) {
    const int span = toInt32(segment.end) - toInt32(segment.start);
    // From 300 to 60 the difference is -240, which becomes 120. A segment from 0 to 360 keeps its
    // full 360, since a span that is not negative skips the remainder.
    return span >= 0 ? span : (span % FULL_TURN + FULL_TURN) % FULL_TURN;
}

ShieldView::ShieldView(const battle::WeaponElementPropShield& shield, double aimAngle, std::string textureName)
    : _segments(shield.shieldSegments),
      _radius(toInt32(shield.shieldRadius)),
      _aimAngle(aimAngle),
      _textureName(std::move(textureName)) {}

void ShieldView::initialize() {
    const Texture texture = coreTexture(_textureName);
    // Without the texture only the arcs are left out; a ShieldDestruction still adds its sparks
    // and disposes itself.
    if (!texture)
        return;
    for (const battle::ShieldSegment& segment : _segments) {
        const auto arc = addChild(QuadSection::fromTexture(texture));
        arc->setRatio(1.0 * degreesSpannedBy(segment) / FULL_TURN);
        arc->setPivot(texture.width() / 2, texture.height() / 2);
        // A slice begins at twelve o'clock, and angles at three.
        arc->setRotation(PI / 2 + MathUtil::degToRad(toInt32(segment.start)) + _aimAngle);
        // Half the texture's width counts as the picture's radius: a radius of 60 with a texture
        // 100 wide gives a scale of 1.2.
        arc->setScale(_radius / (texture.width() / 2));
    }
}

ShieldDestruction::ShieldDestruction(const battle::WeaponElementPropShield& shield, double aimAngle)
    : ShieldView(shield, aimAngle, "tank_shield_dest") {}

void ShieldDestruction::initialize() {
    ShieldView::initialize();
    ParticleConfig config = particleConfig("shield_destruction");
    // The variance is taken off, so that the outermost sparks start on the shield's radius and not
    // beyond it.
    config.startRadius.value = _radius - config.startRadius.variance;
    config.endRadius.value += _radius;
    for (const battle::ShieldSegment& segment : _segments) {
        const double halfSpan = degreesSpannedBy(segment) / 2.0;
        // Middle and half width of the arc: a segment from 30 to 90 with no aim angle sprays
        // around 60, by 30 to either side.
        config.angle = {MathUtil::radToDeg(_aimAngle) + segment.start + halfSpan, halfSpan};
        burstOnce(*addChild(make<ParticleSystem>(config, coreTexture("explosion_sparkle"))), SPARK_RATE, SPARK_SECONDS);
    }
    tween(*this, SHATTER_SECONDS).fadeTo(0).thenDispose();
}

}  // namespace brannoc

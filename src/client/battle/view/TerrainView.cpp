/*
 * Draws the battle's ground as a skeleton whose bones are moved to the points of the terrain
 * polygon. initialize pairs the surface points with bones, build then places them and plants
 * props, and movePoint later carries bone and prop along as craters change the ground. Props and
 * fog live in _environment, a sprite that is kept apart from the view's own children here. While
 * the fog paints, it works out once how the soil covers it, and its wisps use that to leave out
 * their hidden parts.
 */
#include "client/battle/view/TerrainView.h"

#include <cmath>
#include <stdexcept>

#include "client/battle/view/SoilCover.h"
#include "client/battle/view/ViewKit.h"
#include "client/manager/ParticleEffectsManager.h"
#include "client/manager/TerrainAssets.h"
#include "client/stage/Assets.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/skeleton/SkeletonManager.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Painter.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

// A row of segments has one more end point than it has segments.
constexpr int NUM_SURFACE_POINTS = battle::TerrainModel::NUM_SEGMENTS + 1;

constexpr double PROP_CHANCE = 0.1;
constexpr int FIRST_PROP_KIND = 7;
constexpr int LAST_PROP_KIND = 19;
constexpr double PROP_FOOT = 0.85;
/// The ground may move this far under a prop without harming it.
constexpr double PROP_TOLERANCE = 2;

constexpr int NUM_FOG_WISPS = 40;
constexpr int NUM_FOG_TEXTURES = 5;
constexpr Color FOG_TINTS[] = {0x2DF8FF, 0xC9A1F7, 0xE2A181, 0xEF8BEF};

// Arenas count from 1: arena 1 takes the first tint and arena 4 the last, while 0 or 5 gives
// white, which leaves the texture's own colours.
Color fogTint(int arena) {
    return arena >= 1 && arena <= std::ssize(FOG_TINTS) ? FOG_TINTS[arena - 1] : COLOR_WHITE;
}

/// The fog, which lies behind the ground. While it paints, it knows how the soil covers it.
class Fog final : public Sprite {
public:
    explicit Fog(TerrainView& ground) : _ground(&ground) {}

    /// Null where the soil may let the fog through, and outside `paint`.
    const SoilCover* cover() const { return _cover ? &*_cover : nullptr; }

    void paint(Painter& painter) override {
        const TerrainView* ground = _ground.get();
        // Worked out anew at each paint because the ground can change in between. Without a ground
        // the cover is empty and the wisps are painted whole.
        _cover = ground ? SoilCover::over(*ground, *this) : std::nullopt;
        Sprite::paint(painter);
        _cover.reset();
    }

private:
    Weak<TerrainView> _ground;
    std::optional<SoilCover> _cover;
};

/// A wisp of the fog: it leaves out whatever of it the soil hides.
class FogWisp final : public Image {
public:
    explicit FogWisp(Texture texture) : Image(std::move(texture)) { setPivot(width() / 2, height() / 2); }

    void paint(Painter& painter) override {
        const auto* fog = dynamic_cast<const Fog*>(parent());
        // A filter on the wisp could spread hidden pixels into sight, so a filtered wisp is
        // painted whole.
        const SoilCover* cover = fog && std::holds_alternative<std::monostate>(filter()) ? fog->cover() : nullptr;
        if (!cover)
            return Image::paint(painter);
        // The cover is in the fog's units and the painting in the wisp's own, so the outline goes
        // out through this matrix and the cut parts come back through its inverse.
        const Matrix toFog = transform();
        std::vector<Point> shape = outline();
        for (Point& point : shape)
            point = toFog.apply(point);
        std::vector<std::vector<Point>> parts = cover->visibleParts(shape);
        const Matrix fromFog = toFog.inverted();
        for (std::vector<Point>& part : parts) {
            for (Point& point : part)
                point = fromFog.apply(point);
        }
        paintParts(painter, parts);
    }
};

}  // namespace

void TerrainView::initialize() {
    _arena = TerrainAssets::normalizeArena(_arena);
    const std::string atlas = TerrainAssets::getAssetName(_arena);
    const std::string& loaded = TerrainAssets::battleTerrainAssetName();
    if (loaded != atlas) {
        throw std::runtime_error(
            concat("Terrain asset mismatch: loaded=", loaded, ", requested=", atlas, ", arena=", _arena));
    }

    _ground = addChild(make<AnimatedSkeleton>(atlas, "terrain", assetsCore()));
    // Set only after the skeleton has been made; onDispose takes an empty name to mean that there
    // is nothing to purge.
    _atlas = atlas;
    Skeleton& ground = _ground->skeleton();
    // A bone that the skeleton lacks leaves its point of the surface where the mesh has it.
    for (int index = 0; index < NUM_SURFACE_POINTS; ++index) {
        BonePose* bone = ground.findBone(concat("bone", index + 1));
        // Added even when the bone is null, so that an index into _surface is the index of the
        // surface point. _bones skips the gaps, so its indexes may differ.
        _surface.push_back({bone});
        if (bone)
            _bones.push_back(bone);
    }
    _environment = make<Sprite>();
}

void TerrainView::build(const battle::Polygon& polygon) {
    showAll(polygon);
    const int lastVertex = polygon.numVertices() - 1;
    for (int index = 1; index < NUM_SURFACE_POINTS; ++index) {
        // Point 0 is left out of this loop and never gets a prop. A polygon with too few vertices
        // lends its last one to the remaining points.
        if (randomUnit() < PROP_CHANCE)
            plantProp(index, toPoint(polygon.getVertex(std::min(index, lastVertex))));
    }
    listen(ParticleEffectsManager::instance(), CHANGE, &TerrainView::refreshFog);
    // The listener runs only on a later change, so the first fog is made here.
    refreshFog();
}

void TerrainView::plantProp(int index, Point position) {
    const int kind = MathUtil::randomInt(FIRST_PROP_KIND, LAST_PROP_KIND);
    // Index 0 puts a new prop behind the earlier ones; refreshFog later puts the fog behind them
    // all in the same way.
    const auto prop = _environment->addChildAt(make<FrameClip>(assetsCore().textures(concat("env", kind, "_"))), 0);
    prop->setPivot(prop->width() / 2, prop->height() * PROP_FOOT);
    prop->setScaleX(randomUnit() < 0.5 ? -1 : 1);
    prop->setPosition(position);
    _surface[index].prop = prop;
}

void TerrainView::paint(Painter& painter) {
    for (int i = 0; i < numChildren(); ++i) {
        DisplayObject& child = *childAt(i);
        &child == _ground.get() ? painter.drawHeld(child, _soilPicture) : painter.draw(child);
    }
}

// Throws for an index outside the surface and is empty for a point without a bone. The two end
// points include the margin that movePoint adds.
std::optional<Point> TerrainView::surfacePoint(int index) const {
    const BonePose* bone = _surface.at(index).bone;
    return bone ? std::optional(Point(bone->x, bone->y)) : std::nullopt;
}

std::vector<Point> TerrainView::soilTop() const {
    std::vector<Point> top;
    top.reserve(_bones.size());
    for (const BonePose* bone : _bones)
        top.emplace_back(bone->x, bone->y);
    return top;
}

const DisplayObject& TerrainView::soil() const {
    return *_ground;
}

double TerrainView::soilBottom() const {
    return _ground->skeleton().bounds().bottom();
}

void TerrainView::showChanges(std::span<const battle::TerrainVertexChange> changes) {
    if (_bones.empty())
        return;
    for (const battle::TerrainVertexChange& change : changes)
        movePoint(change.index, {change.finalX, change.finalY});
}

void TerrainView::showAll(const battle::Polygon& polygon) {
    if (_bones.empty())
        return;
    for (int index = 0; index < polygon.numVertices(); ++index)
        movePoint(index, toPoint(polygon.getVertex(index)));
}

void TerrainView::movePoint(int index, Point position) {
    // Lets showAll pass the whole polygon, whose vertices may outnumber the surface points.
    if (index < 0 || index >= std::ssize(_surface))
        return;
    const auto& [bone, prop] = _surface[index];
    if (bone) {
        // Stretches the ground past both ends: with a margin of 20, a first point at 0 puts its
        // bone at -20 and a last point at 1000 puts it at 1020. Props keep the true position.
        const int outward = index == 0 ? -1 : index == NUM_SURFACE_POINTS - 1 ? 1 : 0;
        bone->x = position.x + outward * SHAKE_MARGIN;
        bone->y = position.y;
    }
    if (!prop)
        return;
    // Measured from where the last call left the prop: from 300, a move to 302 changes nothing,
    // while one to 303 advances its frame. Several small moves therefore do not add up.
    if (prop->y() != 0 && std::abs(position.y - prop->y()) > PROP_TOLERANCE)
        prop->setCurrentFrame(prop->currentFrame() + 1);
    prop->setPosition(position);
}

void TerrainView::onDispose() {
    // Not added as a child here, so it is disposed of by hand.
    _environment.disposeAndReset();
    if (!_atlas.empty())
        SkeletonManager::instance().purgeAtlas(_atlas);
}

void TerrainView::refreshFog() {
    _fog.disposeAndReset();
    // driftFog picks a random bone and needs at least one. The old fog is already gone by now, so
    // switching the effects off removes it.
    if (!ParticleEffectsManager::instance().enabled() || _bones.empty())
        return;
    _fog = _environment->addChildAt(make<Fog>(*this), 0);
    _fog->setName("fog");
    for (int i = 0; i < NUM_FOG_WISPS; ++i) {
        const auto wisp =
            _fog->addChild(make<FogWisp>(coreTexture(concat("fog_0", MathUtil::randomInt(1, NUM_FOG_TEXTURES)))));
        wisp->setColor(fogTint(_arena));
        // Each wisp starts somewhere along its first drift, so that the fog does not rise all at once.
        driftFog(*wisp, randomBetween(0, 1));
    }
}

void TerrainView::driftFog(Image& wisp, double headStart) {
    // Chosen again for each drift, so a wisp starts from the ground as it is then, craters
    // included.
    const BonePose& bone = *_bones[MathUtil::randomInt(0, static_cast<int>(_bones.size()) - 1)];
    const Point ground(bone.x, bone.y);
    wisp.setPosition(ground + Point(randomBetween(-140, 140), randomBetween(20, 60)));
    wisp.setAlpha(0);
    wisp.setScale(randomBetween(0.6, 1.15));
    wisp.setRotation(randomBetween(-0.15, 0.15));
    const double seconds = randomBetween(3, 12);
    // Plays forward and then in reverse, so the wisp is back at alpha 0 when onComplete moves it
    // to another bone and the jump is not seen. A head start of 0.5 on an 8 second drift advances
    // it by 4 seconds.
    tween(wisp, seconds)
        .moveTo(wisp.position() + Point(randomBetween(-160, 160), randomBetween(-80, -40)))
        .fadeTo(randomBetween(0.15, 0.35))
        .scaleTo(wisp.scale() * randomBetween(1.05, 1.35))
        .rotateTo(wisp.rotation() + randomBetween(-0.25, 0.25))
        .ease(Ease::InOut)
        .delay(randomBetween(0, 2))
        .repeat(2)
        .reverse()
        .onComplete([this, &wisp] { driftFog(wisp); })
        .advance(seconds * headStart);
}

}  // namespace brannoc

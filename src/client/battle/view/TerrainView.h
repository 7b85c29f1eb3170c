#pragma once

#include <optional>
#include <string>

#include "battle/interfaces/IFieldViews.h"
#include "platform/display/HeldPicture.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class AnimatedSkeleton;
class FrameClip;
class Image;
class Tween;
struct BonePose;

/// The ground: a mesh with a bone on every point of the surface, so that each crater bends it. Behind it stands scenery
/// that breaks as the ground moves, in a drifting fog. While the camera and the ground stand still, as they do while
/// players aim, the soil is drawn from a picture of itself.
class TerrainView final : public Sprite, public battle::ITerrainView {
public:
    /// Making it throws unless the arena's terrain is the one loaded for the battle.
    explicit TerrainView(int arena) : _arena(arena) {}

    /// The scenery and the fog, for the owner to draw behind whatever stands on the ground.
    Sprite& environment() const { return *_environment; }
    /// Where the ground is drawn at a point of the surface, unless the ground has no bone there.
    std::optional<Point> surfacePoint(int index) const;
    /// The soil, which every arena paints without a see-through pixel: its top from left to right, and the ground
    /// that it lies in, whose own space these points are in.
    std::vector<Point> soilTop() const;
    const DisplayObject& soil() const;
    /// How deep the soil reaches, in the same space.
    double soilBottom() const;

    /// Lays the ground out for the first time, with scenery at random.
    void build(const battle::Polygon& polygon);

    void onReleased() override { dispose(); }
    void paint(Painter& painter) override;
    /// Whether the soil came from its picture the last time it was drawn.
    bool soilWasHeld() const { return _soilPicture.shown(); }
    void showChanges(std::span<const battle::TerrainVertexChange> changes) override;
    void showAll(const battle::Polygon& polygon) override;

protected:
    void initialize() override;
    /// The ground's skeleton data goes from the cache with it: the next battle reads it again.
    void onDispose() override;

private:
    struct SurfacePoint {
        BonePose* bone = nullptr;
        Ref<FrameClip> prop;
    };

    void movePoint(int index, Point position);
    void plantProp(int index, Point position);
    void refreshFog();
    /// One drift there and back, then the next; `headStart` is the share of one way already gone by.
    void driftFog(Image& wisp, double headStart = 0);

    int _arena;
    /// Of the ground, once it is built.
    std::string _atlas;
    Ref<AnimatedSkeleton> _ground;
    /// Every point of the surface, and the bones among them.
    std::vector<SurfacePoint> _surface;
    std::vector<BonePose*> _bones;
    Ref<Sprite> _environment;
    Ref<Sprite> _fog;
    HeldPicture _soilPicture;
};

}  // namespace brannoc

#pragma once

/// A skeleton as its file describes it (see docs/animation.md). It never changes, and all its instances share it.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Color.h"
#include "platform/display/Ease.h"
#include "platform/display/Texture.h"

namespace brannoc {

/// A place relative to a parent bone.
struct BonePose {
    double x = 0;
    double y = 0;
    /// Degrees, clockwise.
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;

    Matrix matrix() const;
};

struct SkeletonMesh {
    /// One bone's pull on a vertex.
    struct Weight {
        std::size_t bone;
        /// Where the vertex lies in the bone's space.
        Point offset;
        double share;
    };

    struct Node {
        Point uv;
        std::vector<Weight> weights;
        /// The vertex never rises above this line, wherever its bones go.
        std::optional<double> floor;
    };

    std::vector<Node> nodes;
    std::vector<std::uint16_t> triangles;
};

struct SkeletonAnimation {
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Alpha, Tint, Image };

    struct Key {
        double time = 0;
        /// A colour for `Tint`, an index into `images` for `Image`.
        double value = 0;
        /// The way from the key before to this one; none jumps.
        std::optional<Ease> ease;
    };

    struct Timeline {
        /// The index of a bone or, from `Alpha` on, of a slot.
        std::size_t target;
        Property property;
        std::vector<Key> keys;
    };

    struct Event {
        double time = 0;
        std::string name;
        double number = 0;
        std::string text;
    };

    std::string name;
    double duration = 0;
    std::vector<Timeline> timelines;
    std::vector<Texture> images;
    /// In order of time.
    std::vector<Event> events;
};

struct SkeletonData {
    struct Bone {
        std::string name;
        std::size_t parent = 0;
        BonePose setup;
    };

    struct Look {
        Texture image;
        Color color = COLOR_WHITE;
        double alpha = 1;
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        Matrix offset;
        Point pivot{0.5, 0.5};
        BlendMode blendMode = BlendMode::Inherit;
        std::optional<SkeletonMesh> mesh;
    };

    /// A look for every slot.
    using Skin = std::vector<Look>;

    double width = 0;
    double height = 0;
    /// The root first, and parents before their children.
    std::vector<Bone> bones;
    /// From back to front.
    std::vector<Slot> slots;
    Skin defaultSkin;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, SkeletonAnimation, std::less<>> animations;

    std::optional<std::size_t> findBone(std::string_view name) const;
    std::optional<std::size_t> findSlot(std::string_view name) const;
};

}  // namespace brannoc

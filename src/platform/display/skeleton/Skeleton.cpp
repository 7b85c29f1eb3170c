/*
 * Poses a skeleton and measures or draws it in that pose. Animations are sampled at a time and
 * written into the bone poses and slot looks. Measuring and painting then place all bones first
 * and lay out one slot after another in a shared vertex buffer, working the matrices out anew on
 * each call, so a pose may change freely in between.
 */
#include "platform/display/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

using Property = SkeletonAnimation::Property;

/// None where the setup pose holds.
std::optional<double> valueAt(const SkeletonAnimation::Timeline& timeline, double time) {
    // Finds the first key later than `time`, so the last of several keys at one time wins. It also
    // keeps the division below from being by zero, since `next->time` is greater than `last.time`.
    const auto next = std::ranges::upper_bound(timeline.keys, time, {}, &SkeletonAnimation::Key::time);
    if (next == timeline.keys.begin()) {
        // A number or colour holds its first key's value even before that key, while a picture
        // waits for its time. There must be at least one key to read.
        return timeline.property == Property::Image ? std::nullopt : std::optional(next->value);
    }
    const SkeletonAnimation::Key& last = *(next - 1);
    if (next == timeline.keys.end() || !next->ease || timeline.property == Property::Image) {
        return last.value;
    }
    // Keys at 1 and 3 make time 1.5 a quarter of the way, and the ease bends that 0.25. Eases that
    // overshoot may carry numbers past the key, but the clamp below keeps colours between the two.
    const double ratio = eased(*next->ease, (time - last.time) / (next->time - last.time));
    if (timeline.property == Property::Tint) {
        return mixColors(static_cast<Color>(last.value), static_cast<Color>(next->value), std::clamp(ratio, 0.0, 1.0));
    }
    return std::lerp(last.value, next->value, ratio);
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : _data(std::move(data)), _skin(&_data->defaultSkin), _bones(_data->bones.size()), _boneMatrices(_bones.size()) {
    setToSetupPose();
}

BonePose* Skeleton::findBone(std::string_view name) {
    const std::optional<std::size_t> index = _data->findBone(name);
    return index ? &_bones[*index] : nullptr;
}

bool Skeleton::setSkin(std::string_view name) {
    const auto found = _data->skins.find(name);
    if (found == _data->skins.end()) {
        return false;
    }
    _skin = &found->second;
    // `_looks` is a copy, so the new skin shows only once it is copied again. What animations set
    // on slots is lost until they are applied again; bones keep their pose.
    setSlotsToSetupPose();
    return true;
}

void Skeleton::setToSetupPose() {
    std::ranges::transform(_data->bones, _bones.begin(), &SkeletonData::Bone::setup);
    setSlotsToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    _looks = *_skin;
}

void Skeleton::apply(const SkeletonAnimation& animation, double time) {
    for (const SkeletonAnimation::Timeline& timeline : animation.timelines) {
        set(animation, timeline, valueAt(timeline, time));
    }
}

void Skeleton::undo(const SkeletonAnimation& animation) {
    for (const SkeletonAnimation::Timeline& timeline : animation.timelines) {
        set(animation, timeline, std::nullopt);
    }
}

// Starts from the setup pose, not the current one, so that repeated frames add nothing up: a setup
// x of 10 and a value of 5 give 15 each time. Scales multiply, while alpha, colour and picture
// replace those of the current skin.
void Skeleton::set(const SkeletonAnimation& animation, const SkeletonAnimation::Timeline& timeline,
                   std::optional<double> value) {
    const std::size_t i = timeline.target;
    switch (timeline.property) {
        case Property::X: _bones[i].x = _data->bones[i].setup.x + value.value_or(0); break;
        case Property::Y: _bones[i].y = _data->bones[i].setup.y + value.value_or(0); break;
        case Property::Rotation: _bones[i].rotation = _data->bones[i].setup.rotation + value.value_or(0); break;
        case Property::ScaleX: _bones[i].scaleX = _data->bones[i].setup.scaleX * value.value_or(1); break;
        case Property::ScaleY: _bones[i].scaleY = _data->bones[i].setup.scaleY * value.value_or(1); break;
        case Property::Alpha: _looks[i].alpha = std::clamp(value.value_or((*_skin)[i].alpha), 0.0, 1.0); break;
        case Property::Tint: _looks[i].color = value ? static_cast<Color>(*value) : (*_skin)[i].color; break;
        case Property::Image:
            _looks[i].image = value ? animation.images[static_cast<std::size_t>(*value)] : (*_skin)[i].image;
            break;
    }
}

Rect Skeleton::bounds() const {
    std::optional<Rect> bounds;
    for (const Rect& box : slotBounds(false))
        bounds = bounds ? bounds->united(box) : box;
    return bounds.value_or(Rect());
}

std::vector<Rect> Skeleton::slotBounds(bool drawnOnly) const {
    placeBones();
    std::vector<Rect> boxes;
    for (std::size_t i = 0; i < _looks.size(); ++i) {
        if (!_looks[i].image || (drawnOnly && _looks[i].alpha <= 0)) {
            continue;
        }
        placeSlot(i);
        const auto [left, right] = std::ranges::minmax(_vertices, {}, &Vertex::x);
        const auto [top, bottom] = std::ranges::minmax(_vertices, {}, &Vertex::y);
        boxes.push_back(Rect::fromEdges(left.x, top.y, right.x, bottom.y));
    }
    return boxes;
}

void Skeleton::paint(Painter& painter) const {
    placeBones();
    // Read before the loop writes over it, or a slot that inherits would take the mode of the slot
    // drawn before.
    const BlendMode inherited = painter.state().blendMode;
    for (std::size_t i = 0; i < _looks.size(); ++i) {
        if (!_looks[i].image || _looks[i].alpha <= 0) {
            continue;
        }
        placeSlot(i);
        const SkeletonData::Slot& slot = _data->slots[i];
        painter.state().blendMode = slot.blendMode != BlendMode::Inherit ? slot.blendMode : inherited;
        if (slot.mesh) {
            painter.drawTriangles(_looks[i].image, _vertices, slot.mesh->triangles);
        } else {
            painter.drawQuads(_looks[i].image, _vertices);
        }
    }
}

void Skeleton::placeBones() const {
    _boneMatrices[0] = _bones[0].matrix();
    // One pass is enough because parents come before their children, so the parent's matrix
    // already belongs to this pose.
    for (std::size_t i = 1; i < _bones.size(); ++i) {
        _boneMatrices[i] = _bones[i].matrix().then(_boneMatrices[_data->bones[i].parent]);
    }
}

void Skeleton::placeSlot(std::size_t index) const {
    const SkeletonData::Slot& slot = _data->slots[index];
    const SkeletonData::Look& look = _looks[index];
    _vertices.clear();
    const auto add = [&](Point at, Point uv) {
        _vertices.push_back({static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(uv.x),
                             static_cast<float>(uv.y), look.color, static_cast<float>(look.alpha)});
    };

    if (!slot.mesh) {
        // With the pivot in the middle, a picture of 40 by 20 has its first corner at (-20, -10)
        // before the offset and the bone move it.
        const Matrix matrix =
            Matrix::scaling(look.image.width(), look.image.height()).then(slot.offset).then(_boneMatrices[slot.bone]);
        for (const Point corner : {Point(0, 0), Point(1, 0), Point(0, 1), Point(1, 1)}) {
            add(matrix.apply(corner - slot.pivot), corner);
        }
        return;
    }
    for (const SkeletonMesh::Node& node : slot.mesh->nodes) {
        Point at;
        for (const SkeletonMesh::Weight& weight : node.weights) {
            // The shares add up to 1, so this is an average: places at x 10 and 20 with shares
            // 0.25 and 0.75 give 17.5.
            at = at + _boneMatrices[weight.bone].apply(weight.offset) * weight.share;
        }
        // Y grows downwards, so the larger y is the lower place; without a floor the vertex is
        // compared with itself.
        add({at.x, std::max(at.y, node.floor.value_or(at.y))}, node.uv);
    }
}

}  // namespace brannoc

#pragma once

/// The current pose of one skeleton: where its bones are and what its slots show.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/Painter.h"
#include "platform/display/skeleton/SkeletonData.h"

namespace brannoc {

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *_data; }
    /// Null if there is none. Code may move a bone: only an animation of that bone or the setup pose overrides it.
    BonePose* findBone(std::string_view name);
    /// Also puts the slots into their setup pose. False, changing nothing, if the skeleton has no such skin.
    bool setSkin(std::string_view name);
    void setToSetupPose();
    void setSlotsToSetupPose();

    void apply(const SkeletonAnimation& animation, double time);
    /// Returns whatever the animation moves to the setup pose.
    void undo(const SkeletonAnimation& animation);

    /// Around the slots that have a picture; empty when none has.
    Rect bounds() const;
    /// Around each slot that has a picture, one by one; with `drawnOnly`, only those that are not see-through.
    std::vector<Rect> slotBounds(bool drawnOnly) const;
    void paint(Painter& painter) const;

private:
    void set(const SkeletonAnimation& animation, const SkeletonAnimation::Timeline& timeline,
             std::optional<double> value);
    void placeBones() const;
    /// Leaves the slot's vertices in `_vertices`.
    void placeSlot(std::size_t index) const;

    std::shared_ptr<const SkeletonData> _data;
    const SkeletonData::Skin* _skin;
    std::vector<BonePose> _bones;
    std::vector<SkeletonData::Look> _looks;

    // Scratch space, so that drawing allocates nothing.
    mutable std::vector<Matrix> _boneMatrices;
    mutable std::vector<Vertex> _vertices;
};

}  // namespace brannoc

/*
 * Finds bones and slots by name and turns a bone's pose into a matrix.
 */
#include "platform/display/skeleton/SkeletonData.h"

#include <algorithm>

#include "platform/core/Numbers.h"

namespace brannoc {
namespace {

// Searches from the front, so the first of several equal names wins.
template <class Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found != items.end() ? std::optional<std::size_t>(found - items.begin()) : std::nullopt;
}

}  // namespace

// Scales, then turns, then moves, so neither scale nor rotation shifts the bone's own origin: that
// lands on (x, y).
Matrix BonePose::matrix() const {
    const Matrix placed = rotation != 0 ? Matrix::rotation(rotation * PI / 180) : Matrix();
    return Matrix::scaling(scaleX, scaleY).then(placed).then(Matrix::translation(x, y));
}

std::optional<std::size_t> SkeletonData::findBone(std::string_view name) const {
    return indexOf(bones, name);
}

std::optional<std::size_t> SkeletonData::findSlot(std::string_view name) const {
    return indexOf(slots, name);
}

}  // namespace brannoc

#pragma once

/// Reads skeleton files (see docs/animation.md) against one source of textures.

#include <functional>
#include <string>

#include "platform/display/skeleton/SkeletonData.h"

namespace brannoc {

class Value;

using TextureLookup = std::function<Texture(const std::string& name)>;

/// Throws std::runtime_error for a key, name or value that makes no sense. A missing texture only leaves its slot
/// empty.
SkeletonData readSkeleton(const Value& json, const TextureLookup& textures);

}  // namespace brannoc

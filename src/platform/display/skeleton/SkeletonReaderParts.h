#pragma once

/// The pieces of `readSkeleton` that have source files of their own.

#include "platform/display/skeleton/SkeletonReader.h"

namespace brannoc::skeletonreader {

std::size_t requireBone(const SkeletonData& skeleton, const std::string& name);
std::size_t requireSlot(const SkeletonData& skeleton, const std::string& name);

SkeletonMesh readMesh(const Value& json, const SkeletonData& skeleton, std::size_t slotBone);
SkeletonMesh readRibbon(const Value& json, const SkeletonData& skeleton, const Texture& image);
SkeletonAnimation readAnimation(const Value& json, const SkeletonData& skeleton, const TextureLookup& textures);

}  // namespace brannoc::skeletonreader

/*
 * Builds a `SkeletonData` from JSON, in order of dependency. `readSkeleton` puts in the root bone,
 * then reads bones, slots, skins and animations, since slots look up bones and skins look up
 * slots. Names become indices through `requireBone` and `requireSlot`, which reject a name that
 * has not been read yet. `defaultSkin` grows in step with `slots`, so one index serves both a slot
 * and its look in a skin.
 */
#include "platform/display/skeleton/SkeletonReader.h"

#include "platform/core/Text.h"
#include "platform/core/Value.h"
#include "platform/display/AnimationJson.h"
#include "platform/display/skeleton/SkeletonReaderParts.h"

namespace brannoc {
namespace {

using namespace animationjson;
using namespace skeletonreader;

constexpr const char* ROOT_BONE = "root";

// `scale` is only the default for the two axes: a scale of 2 with a scaleX of 3 gives 3 across and
// 2 down.
BonePose readPose(const Value& json) {
    const double scale = readNumber(json["scale"], 1);
    return {readNumber(json["x"], 0), readNumber(json["y"], 0), readNumber(json["rotation"], 0),
            readNumber(json["scaleX"], scale), readNumber(json["scaleY"], scale)};
}

void addBone(SkeletonData& skeleton, const std::string& name, const Value& json, Point shift = {}) {
    BonePose pose = readPose(json);
    pose.x += shift.x;
    pose.y += shift.y;
    // The root already stands at index 0, so an entry for it replaces its setup pose and adds no
    // second bone.
    if (name == ROOT_BONE) {
        skeleton.bones.front().setup = pose;
    } else {
        // The parent is looked up before the push, so it has to come earlier in the file than its
        // children and has a lower index.
        skeleton.bones.push_back({name, requireBone(skeleton, json["parent"].textOr(ROOT_BONE)), pose});
    }
}

void readBone(SkeletonData& skeleton, const std::string& name, const Value& json) {
    checkKeys(json, {"parent", "x", "y", "rotation", "scale", "scaleX", "scaleY", "count", "step"});
    if (!json.has("count")) {
        addBone(skeleton, name, json);
    }
    // With the name leg, a count of 3 and a step of (10, 0), this adds leg1, leg2 and leg3,
    // shifted by 0, 10 and 20 under the same parent. A count of 0 adds none.
    for (int i = 0; i < json["count"].asInt(); ++i) {
        addBone(skeleton, concat(name, i + 1), json, readPoint(json["step"]) * i);
    }
}

Texture readImage(const Value& name, const TextureLookup& textures) {
    return name.hasValue() ? textures(name.asText()) : Texture();
}

SkeletonData::Look readLook(const Value& json, const SkeletonData::Look& base, const TextureLookup& textures) {
    const Tint tint = readTint(json["color"], {base.color, base.alpha});
    // An alpha of its own wins over the one that comes with the tint.
    return {json.has("image") ? readImage(json["image"], textures) : base.image, tint.color,
            readNumber(json["alpha"], tint.alpha)};
}

void readSlot(SkeletonData& skeleton, const std::string& name, const Value& json, const TextureLookup& textures) {
    checkKeys(json, {"bone", "parent", "x", "y", "rotation", "scale", "scaleX", "scaleY", "image", "pivot", "color",
                     "alpha", "blend", "mesh", "ribbon"});
    SkeletonData::Slot slot;
    slot.name = name;
    // On an existing bone the slot's pose is an offset from that bone. Otherwise the pose goes
    // into a new bone named after the slot, which the lookup below then finds.
    if (json.has("bone") || skeleton.findBone(name)) {
        slot.offset = readPose(json).matrix();
    } else {
        addBone(skeleton, name, json);
    }
    slot.bone = requireBone(skeleton, json["bone"].textOr(name));
    slot.pivot = readPoint(json["pivot"], slot.pivot);
    slot.blendMode = readBlendMode(json["blend"], BlendMode::Inherit);

    // The reference stays valid because nothing else joins the default skin before the ribbon has
    // used it.
    const SkeletonData::Look& look = skeleton.defaultSkin.emplace_back(readLook(json, {}, textures));
    if (json.has("mesh")) {
        slot.mesh = readMesh(json["mesh"], skeleton, slot.bone);
    } else if (json.has("ribbon")) {
        slot.mesh = readRibbon(json["ribbon"], skeleton, look.image);
    }
    skeleton.slots.push_back(std::move(slot));
}

SkeletonData::Skin readSkin(const Value& json, const SkeletonData& skeleton, const TextureLookup& textures) {
    // Starting from a copy, a skin keeps the default look of each slot that it does not mention.
    SkeletonData::Skin skin = skeleton.defaultSkin;
    for (const auto& [slot, change] : json.members()) {
        SkeletonData::Look& look = skin[requireSlot(skeleton, slot)];
        // An object changes just the keys it has. Any other value stands for the image alone and
        // leaves colour and alpha as they were.
        if (change.isObject()) {
            checkKeys(change, {"image", "color", "alpha"});
            look = readLook(change, look, textures);
        } else {
            look.image = readImage(change, textures);
        }
    }
    return skin;
}

}  // namespace

std::size_t skeletonreader::requireBone(const SkeletonData& skeleton, const std::string& name) {
    if (const auto index = skeleton.findBone(name)) {
        return *index;
    }
    reject("Unknown bone", name);
}

std::size_t skeletonreader::requireSlot(const SkeletonData& skeleton, const std::string& name) {
    if (const auto index = skeleton.findSlot(name)) {
        return *index;
    }
    reject("Unknown slot", name);
}

SkeletonData readSkeleton(const Value& json, const TextureLookup& textures) {
    checkKeys(json, {"size", "bones", "slots", "skins", "animations"});
    SkeletonData skeleton;
    const Point size = readPoint(json["size"]);
    skeleton.width = size.x;
    skeleton.height = size.y;
    // The root is its own parent, and has to be there before the first bone without a parent is
    // read.
    skeleton.bones.push_back({ROOT_BONE, 0, {}});
    for (const auto& [name, bone] : json["bones"].members()) {
        readBone(skeleton, name, bone);
    }
    for (const auto& [name, slot] : json["slots"].members()) {
        readSlot(skeleton, name, slot, textures);
    }
    for (const auto& [name, skin] : json["skins"].members()) {
        skeleton.skins[name] = readSkin(skin, skeleton, textures);
    }
    for (const auto& [name, animation] : json["animations"].members()) {
        skeleton.animations[name] = readAnimation(animation, skeleton, textures);
        // `SkeletonSprite` takes the name from here for its events and for `currentAnimation`.
        skeleton.animations[name].name = name;
    }
    return skeleton;
}

}  // namespace brannoc

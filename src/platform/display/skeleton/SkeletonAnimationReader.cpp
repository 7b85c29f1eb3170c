/*
 * Turns the JSON of one animation into timelines and events. A member such as "left, right.scale"
 * names its targets before the last dot and a property after it, and gives a timeline for each
 * pairing of the two. Reading times and values also stretches the duration and fills the list of
 * images, so a reader gathers state and serves for a single animation.
 */
#include <algorithm>

#include "platform/core/Text.h"
#include "platform/core/Value.h"
#include "platform/display/AnimationJson.h"
#include "platform/display/skeleton/SkeletonReaderParts.h"

namespace brannoc::skeletonreader {
namespace {

using namespace animationjson;
using Property = SkeletonAnimation::Property;
using Key = SkeletonAnimation::Key;

/// A name may stand for several properties.
constexpr std::pair<std::string_view, Property> PROPERTIES[] = {
    {"x", Property::X},           {"y", Property::Y},          {"rotation", Property::Rotation},
    {"scale", Property::ScaleX},  {"scale", Property::ScaleY}, {"scaleX", Property::ScaleX},
    {"scaleY", Property::ScaleY}, {"alpha", Property::Alpha},  {"color", Property::Tint},
    {"image", Property::Image},
};

constexpr std::pair<std::string_view, std::optional<Ease>> EASES[] = {
    {"step", std::nullopt},
    {"linear", Ease::Linear},
    {"easeIn", Ease::In},
    {"easeOut", Ease::Out},
    {"easeInOut", Ease::InOut},
    {"easeInBack", Ease::InBack},
    {"easeOutBack", Ease::OutBack},
    {"easeInOutBack", Ease::InOutBack},
    {"easeOutElastic", Ease::OutElastic},
    {"easeInOutElastic", Ease::InOutElastic},
};

std::optional<Ease> readEase(const Value& json, std::optional<Ease> fallback) {
    if (json.isAbsent()) {
        return fallback;
    }
    for (const auto& [name, ease] : EASES) {
        if (json.asText() == name) {
            return ease;
        }
    }
    reject("Unknown ease", json);
}

class AnimationReader {
public:
    AnimationReader(const SkeletonData& skeleton, const TextureLookup& textures)
        : _skeleton(skeleton), _textures(textures) {}

    SkeletonAnimation read(const Value& json) {
        // Must come before the members are read, since each key without an ease of its own falls
        // back on it.
        _defaultEase = readEase(json["ease"], Ease::InOut);
        for (const auto& [key, value] : json.members()) {
            if (key == "events") {
                readEvents(value);
            } else if (key != "ease" && key != "duration") {
                readTimelines(key, value);
            }
        }
        // Comes last, when the duration has grown to the latest time of any key or event: keys up
        // to 1.2 and an event at 1.5 give 1.5. A duration in the file replaces that, even with a
        // shorter one.
        _animation.duration = readNumber(json["duration"], _animation.duration);
        return std::move(_animation);
    }

private:
    void readEvents(const Value& json) {
        for (const Value& event : json.items()) {
            if (!event[1].isText()) {
                reject("An event is [time, name]", event);
            }
            _animation.events.push_back(
                {readTime(event), event[1].asText(), readNumber(event[2], 0), event[3].asText()});
        }
        // Stable, so that events at the same time stay in the order of the file.
        std::ranges::stable_sort(_animation.events, {}, &SkeletonAnimation::Event::time);
    }

    void readTimelines(const std::string& path, const Value& json) {
        // The last dot divides them, so a target's name may itself hold dots: "arm.left.x" is the
        // x of "arm.left".
        const std::size_t dot = path.rfind('.');
        const std::size_t countBefore = _animation.timelines.size();
        for (const auto& [name, property] : PROPERTIES) {
            if (dot == std::string::npos || path.substr(dot + 1) != name) {
                continue;
            }
            // Read once for each property and copied to every target, so targets listed together
            // share the same entries in `images`. The loop goes on after a match because "scale"
            // has to yield both `ScaleX` and `ScaleY`.
            const std::vector<Key> keys = readKeys(json, property);
            for (const std::string& target : split(path.substr(0, dot), ",")) {
                // Relies on the order of the enum: what comes before `Alpha` belongs to bones, the
                // rest to slots.
                const auto find = property < Property::Alpha ? requireBone : requireSlot;
                _animation.timelines.push_back({find(_skeleton, trim(target)), property, keys});
            }
        }
        if (_animation.timelines.size() == countBefore) {
            reject("Unknown timeline", path);
        }
    }

    std::vector<Key> readKeys(const Value& json, Property property) {
        if (!json.isArray()) {
            return {{0, readValue(json, property), std::nullopt}};
        }
        std::vector<Key> keys;
        for (const Value& key : json.items()) {
            if (key.items().size() < 2) {
                reject("A key is [time, value]", key);
            }
            keys.push_back({readTime(key), readValue(key[1], property), readEase(key[2], _defaultEase)});
        }
        // Sampling searches the keys by halves and reads the first without asking, so they must be
        // sorted and not empty. Equal times pass, and make the value jump at that moment.
        if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time)) {
            reject("A timeline needs keys in order of time", json);
        }
        return keys;
    }

    // The key must have a first item; both callers check its second before they come here.
    double readTime(const Value& key) {
        const double time = readNumber(key.items().front(), 0);
        _animation.duration = std::max(_animation.duration, time);
        return time;
    }

    double readValue(const Value& json, Property property) {
        if (property == Property::Image) {
            // The key's value becomes the picture's place in the list, 2 for the third one read.
            // An entry without a value stores an empty texture, which hides the slot rather than
            // returning it to its setup picture.
            _animation.images.push_back(json.hasValue() ? _textures(json.asText()) : Texture());
            return static_cast<double>(_animation.images.size() - 1);
        }
        return property == Property::Tint ? readTint(json, {}).color : readNumber(json, 0);
    }

    const SkeletonData& _skeleton;
    const TextureLookup& _textures;
    SkeletonAnimation _animation;
    std::optional<Ease> _defaultEase;
};

}  // namespace

SkeletonAnimation readAnimation(const Value& json, const SkeletonData& skeleton, const TextureLookup& textures) {
    return AnimationReader(skeleton, textures).read(json);
}

}  // namespace brannoc::skeletonreader

/*
 * Turns parsed JSON values into numbers, points, tints and blend modes, and does so strictly. An
 * absent value gives the caller's fallback, while one of the wrong kind or shape, null included,
 * ends in `reject`. `checkKeys` is as strict about the names of an object's members.
 */
#include "platform/display/AnimationJson.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/core/Json.h"
#include "platform/core/Text.h"

namespace brannoc::animationjson {

void reject(std::string_view problem, const Value& value) {
    throw std::runtime_error(concat(problem, ": ", toJson(value)));
}

void checkKeys(const Value& object, std::initializer_list<std::string_view> known) {
    if (!object.isObject()) {
        reject("Not an object", object);
    }
    for (const Value::Member& member : object.members()) {
        if (std::ranges::find(known, member.key) == known.end()) {
            reject("Unknown key", member.key);
        }
    }
}

double readNumber(const Value& value, double fallback) {
    // `numberOr` alone would coerce the text "5" and take null for missing; both are refused here.
    if (!value.isAbsent() && !value.isNumber()) {
        reject("Not a number", value);
    }
    return value.numberOr(fallback);
}

Point readPoint(const Value& value, Point fallback) {
    if (value.isAbsent()) {
        return fallback;
    }
    if (value.items().size() != 2) {
        reject("Not a pair of numbers", value);
    }
    return {readNumber(value.items()[0], 0), readNumber(value.items()[1], 0)};
}

Tint readTint(const Value& value, Tint fallback) {
    if (value.isAbsent()) {
        return fallback;
    }
    const std::string text = value.asText();
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    const bool hasShape = text.starts_with('#') && (hasAlpha || text.size() == std::string_view("#RRGGBB").size());
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so "#12345G" leaves `ptr` short
    // of the end. Eight digits just fit into 32 bits.
    if (!hasShape || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        reject("Not a colour", value);
    }
    // "#FF800080" gives the colour 0xFF8000 and the alpha 128 / 255, about 0.5.
    return hasAlpha ? Tint{bits >> 8, (bits & 0xFF) / 255.0} : Tint{bits, fallback.alpha};
}

BlendMode readBlendMode(const Value& value, BlendMode fallback) {
    static constexpr std::pair<std::string_view, BlendMode> MODES[] = {{"normal", BlendMode::Normal},
                                                                       {"add", BlendMode::Add},
                                                                       {"multiply", BlendMode::Multiply},
                                                                       {"screen", BlendMode::Screen}};
    if (value.isAbsent()) {
        return fallback;
    }
    for (const auto& [name, mode] : MODES) {
        if (value.asText() == name) {
            return mode;
        }
    }
    // Names must match in case too, so "Add" ends here. `reject` does not return, so no result is
    // needed.
    reject("Unknown blend mode", value);
}

}  // namespace brannoc::animationjson

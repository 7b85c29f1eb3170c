#pragma once

/// What the skeleton and particle files have in common. Every reader throws std::runtime_error for what it cannot read.

#include <initializer_list>
#include <string_view>

#include "platform/display/Color.h"
#include "platform/display/Geometry.h"

namespace brannoc {

class Value;

namespace animationjson {

struct Tint {
    Color color = COLOR_WHITE;
    double alpha = 1;
};

[[noreturn]] void reject(std::string_view problem, const Value& value);
/// Catches a misspelt key, which would otherwise be a silently wrong picture.
void checkKeys(const Value& object, std::initializer_list<std::string_view> known);

/// These give `fallback` for an absent value.
double readNumber(const Value& value, double fallback);
Point readPoint(const Value& value, Point fallback = {});
/// "#RRGGBB" keeps the fallback's alpha; "#RRGGBBAA" has its own.
Tint readTint(const Value& value, Tint fallback);
BlendMode readBlendMode(const Value& value, BlendMode fallback);

}  // namespace animationjson
}  // namespace brannoc

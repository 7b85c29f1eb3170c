/*
 * Keeps one table of misfit values, built on the first call and returned by reference, so callers
 * share the same entries in the same order. Two entries come from a helper that wraps a value
 * level by level: one just fits the wire's depth limit, the other breaks it.
 */
#include "support/WrongForms.h"

#include "platform/net/Wire.h"

#include <cstdint>
#include <limits>

namespace brannoc {
namespace {

// The third level taken off is the innermost array: nested(NESTING) holds MAX_DEPTH - 2
// containers, and the two around it bring the message to exactly MAX_DEPTH.
constexpr std::size_t LONG_TEXT = 100'000;
// The frame and its parameters are two levels of their own.
constexpr int NESTING = wire::MAX_DEPTH - 3;

// Wraps from the inside out, an object first and then an array by turns, so nested(2) is [{"x":
// [1]}], which is three containers deep.
TypedValue nested(int depth) {
    TypedValue value = TypedArray{1};
    for (int level = 0; level < depth; ++level)
        value = level % 2 ? TypedValue(TypedArray{value}) : TypedValue(TypedObject{{"x", value}});
    return value;
}

}  // namespace

const std::vector<WrongForm>& wrongForms() {
    using limits32 = std::numeric_limits<std::int32_t>;
    using limits64 = std::numeric_limits<std::int64_t>;
    static const std::vector<WrongForm> forms{
        {"dropped", std::nullopt},
        {"null", TypedValue(nullptr)},
        {"false", TypedValue(false)},
        {"true", TypedValue(true)},
        {"0", TypedValue(0)},
        {"-1", TypedValue(-1)},
        {"int max", TypedValue(limits32::max())},
        {"int min", TypedValue(limits32::min())},
        {"long max", TypedValue(limits64::max())},
        {"long min", TypedValue(limits64::min())},
        {"1e300", TypedValue(1e300)},
        {"-1e300", TypedValue(-1e300)},
        {"NaN", TypedValue(std::numeric_limits<double>::quiet_NaN())},
        {"infinity", TypedValue(std::numeric_limits<double>::infinity())},
        {"-infinity", TypedValue(-std::numeric_limits<double>::infinity())},
        {"empty text", TypedValue("")},
        {"broken text", TypedValue("\xff{\"")},
        {"JSON text", TypedValue("[[],{},-1,1e999]")},
        {"long text", TypedValue(std::string(LONG_TEXT, 'x'))},
        {"bytes", TypedValue(ByteArray{0, 255, 1})},
        {"numbers", TypedValue(std::vector<int>{-1, limits32::max()})},
        {"list", TypedValue(TypedArray{1, "x", TypedObject{}})},
        {"object", TypedValue(TypedObject{{"-1", 1e300}, {"", TypedArray{}}})},
        {"nested", nested(NESTING)},
        {"too deep", nested(wire::MAX_DEPTH), true},
    };
    return forms;
}

}  // namespace brannoc

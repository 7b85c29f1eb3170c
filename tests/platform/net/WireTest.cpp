/*
 * Encodes typed objects into frames and reads them back, whole, in pieces, oversized and damaged,
 * and then checks how their fields are read and converted to and from plain JSON values. One
 * sample object with a field of each type serves most of the tests.
 */
#include "platform/net/Wire.h"

#include <gtest/gtest.h>

#include "platform/core/Json.h"
#include "platform/core/Random.h"

namespace brannoc {
namespace {

// The values show a loss if a type is narrowed: -300 does not fit a byte, -70000 does not fit a
// short, and 9007199254740993 is 2^53 + 1, which a double cannot hold.
TypedObject everyType() {
    return {{"null", nullptr},
            {"bool", true},
            {"byte", std::int8_t{-3}},
            {"short", std::int16_t{-300}},
            {"int", -70000},
            {"long", std::int64_t{9007199254740993}},
            {"float", 0.1F},
            {"double", 0.1},
            {"string", "سلام"},
            {"text", LongText{std::string(70, 'x')}},
            {"bytes", ByteArray{0, 255}},
            {"ints", std::vector{1, -2}},
            {"floats", std::vector{1.5F}},
            {"doubles", std::vector{2.5}},
            {"strings", StringArray{"", "b"}},
            {"array", TypedArray{1, "two", TypedObject{{"three", 3}}}},
            {"object", TypedObject{}}};
}

TEST(Wire, CarriesEveryTypeInAnyPieces) {
    const std::string frame = wire::encodeFrame(wire::Kind::Response, everyType());
    wire::FrameReader reader;
    int messages = 0;
    // Two frames go in byte by byte, so the reader has to wait for each one's end and then start
    // cleanly on the next.
    for (const char byte : frame + frame) {
        reader.feed({&byte, 1});
        if (const auto message = reader.next()) {
            EXPECT_EQ(message->kind, wire::Kind::Response);
            EXPECT_TRUE(message->body == everyType());
            ++messages;
        }
    }
    EXPECT_EQ(messages, 2);
}

TEST(Wire, RefusesWhatIsBeyondTheLimits) {
    TypedValue nested;
    // Runs MAX_DEPTH + 1 times, so the arrays alone are nested one level too deep.
    for (int depth = 0; depth <= wire::MAX_DEPTH; ++depth)
        nested = TypedArray(1, nested);
    for (const TypedValue& value : {nested, TypedValue(TypedArray(wire::MAX_FRAME_VALUES))}) {
        EXPECT_THROW(wire::decodeObject(wire::encodeObject({{"v", value}})), wire::Error);
    }
    // The text alone takes up the whole allowance, so anything framed around it exceeds the limit,
    // and the encoder itself has to refuse.
    EXPECT_THROW(wire::encodeFrame(wire::Kind::Response, {{"v", std::string(wire::MAX_FRAME_BYTES, 'x')}}),
                 wire::Error);

    wire::FrameReader reader;
    reader.feed("GET / HTTP/1.1");
    EXPECT_THROW(reader.next(), wire::Error);
}

TEST(Wire, MutatedFramesAreReadOrRefused) {
    const std::string frame = wire::encodeFrame(wire::Kind::Request, everyType());
    Random random(1);
    int refused = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string mutated = frame;
        mutated[random.next() % mutated.size()] = static_cast<char>(random.next());
        wire::FrameReader reader;
        reader.feed(mutated);
        try {
            // A damaged frame may also yield no message yet, which counts as neither read nor
            // refused. Any exception other than wire::Error fails the test.
            if (const auto message = reader.next())
                message->body.toValue();
        } catch (const wire::Error&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

TEST(TypedObject, ReadsLoosely) {
    const TypedObject object = everyType();
    EXPECT_EQ(object.getLong("long"), 9007199254740993);
    EXPECT_EQ(object.getDouble("float"), static_cast<double>(0.1F));
    EXPECT_EQ(object.getDouble("short"), -300);
    EXPECT_EQ(object.getInt("string", 7), 7);
    EXPECT_EQ(object.getString("text").size(), 70U);
    // An element that is no number reads as 0 and keeps its place, so the result is as long as the
    // array.
    EXPECT_EQ(object.getInts("array"), (std::vector{1, 0, 0}));
    EXPECT_EQ(object.getDoubles("floats"), std::vector{1.5});
    EXPECT_FALSE(object.optInt("null"));
    // A field that holds null is present, though optInt finds no number in it.
    EXPECT_EQ(object.missing({"null", "other"}), StringArray{"other"});
}

TEST(TypedObject, ConvertsPlainValuesByTheirRange) {
    const Value plain =
        parseJson(R"({"a":7.0,"b":-2147483648,"c":2147483648,"d":0.5,"e":null,"f":[],"g":{"h":["i",true]}})");
    const TypedObject typed = TypedObject::fromValue(plain);
    std::vector<WireType> types;
    for (const TypedField& field : typed)
        types.push_back(field.value.type());
    using enum WireType;
    // Whole numbers become Int as long as they fit 32 bits: 7.0 and -2147483648 do, while
    // 2147483648 is one too many and stays a Double.
    EXPECT_EQ(types, (std::vector{Int, Int, Double, Double, Null, Array, WireType::Object}));
    EXPECT_EQ(toJson(typed.toValue()), toJson(plain));
}

}  // namespace
}  // namespace brannoc

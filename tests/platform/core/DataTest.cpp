/*
 * Checks the JSON reader and writers, the loosely typed value they share, and the number, text,
 * calendar, digest and compression helpers. Many tests compare written JSON instead of values, so
 * the order of members counts as well as their content. The tests share no state and may run in
 * any order. Inputs sit mostly at edges: repeated keys, kinds that change, numbers out of range,
 * and text cut at a bad place.
 */
#include "platform/core/Calendar.h"
#include "platform/core/Digest.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/core/Zlib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace brannoc {
namespace {

TEST(Json, KeepsOrderKindsAndLongIds) {
    // 9007199254740993 is 2^53 + 1, which a double would round to ...992, so the reader must keep
    // it as an integer for the text to come back unchanged.
    const std::string text = R"({"z":9007199254740993,"a":[0.1,true,null,"é\n"],"empty":{}})";
    EXPECT_EQ(toJson(parseJson(text)), text);
    // The canonical form sorts the keys, writes 7.0 without a fraction and turns NaN, which JSON
    // cannot express, into null.
    EXPECT_EQ(toCanonicalJson(Value::object({{"b", 7.0}, {"a", NOT_A_NUMBER}})), R"({"a":null,"b":7})");
    EXPECT_EQ(parseJson(toJson(parseJson(text), 4)), parseJson(text));
}

// Of a key given twice, the later value stands where the first did, in a large object as in a small one, and at
// every depth of containers within containers.
TEST(Json, ALaterMemberOfAKeyReplacesTheFirstInItsPlace) {
    for (const int count : {3, 40}) {
        std::string text = "{";
        Value expected = Value::object();
        for (int i = 0; i < count; ++i) {
            text += concat("\"k", i, "\":", i, ",");
            expected.set(concat("k", i), i);
        }
        // The second k1 and k0 come after the list and in reverse, yet must stand first: for three
        // keys the result is {"k0":{"x":2},"k1":"again","k2":2,"list":[{"x":[2]},[3,{}]]}.
        text += R"("list":[{"x":1,"x":[2]},[3,{}]],"k1":"again","k0":{"x":1,"x":2}})";
        expected
            .set("list", Value::array({Value::object({{"x", Value::array({2})}}), Value::array({3, Value::object()})}))
            .set("k1", "again")
            .set("k0", Value::object({{"x", 2}}));
        EXPECT_EQ(toJson(parseJson(text)), toJson(expected)) << count << " members";
    }
}

// An object made from a list of members is what setting them one after another makes: a key given again keeps its
// first place, and an absent member erases the key.
TEST(Value, AnObjectOfAListIsItsMembersSetInTurn) {
    for (const int count : {3, 40}) {
        std::vector<Value::Member> members;
        for (int i = 0; i < count; ++i) {
            // The last index wraps round to k0, so that one key is given twice: for three members
            // the keys are k0, k1, k0, and k0 ends as 2 in the first place.
            members.push_back({concat("k", i % (count - 1)), i});
        }
        for (const bool withAbsent : {false, true}) {
            std::vector<Value::Member> list = members;
            if (withAbsent) {
                list.push_back({"k1", Value()});
            }
            Value expected = Value::object();
            for (const Value::Member& member : list) {
                expected.set(member.key, member.value);
            }
            EXPECT_EQ(toJson(Value::object(std::move(list))), toJson(expected)) << count << " members";
        }
    }
}

TEST(Json, RefusesDamagedAndBottomlessText) {
    // In turn: nothing at all, an object cut short, a character left over after the value, a byte
    // that is not UTF-8, and nesting so deep that a parser recursing without a limit could use up
    // the stack.
    for (const std::string& text : {std::string(), std::string(R"({"a":)"), std::string("[1]x"),
                                    std::string("\"\xFF\""), std::string(100'000, '[')}) {
        EXPECT_THROW(parseJson(text), JsonError);
    }
}

TEST(Value, CoercesLooselyAndTellsAbsentFromNull) {
    const Value record = parseJson(R"({"port":" 9933","none":null,"off":"off","list":[5.0]})");
    EXPECT_EQ(record["port"].asInt(), 9933);
    // Any text that is not empty counts as true, even "off", while isTrue() holds only for the
    // boolean itself.
    EXPECT_TRUE(record["off"].asBool());
    EXPECT_FALSE(record["off"].isTrue());
    EXPECT_TRUE(record.has("none"));
    EXPECT_EQ(record["none"].asNumber(), 0);
    // Looking into an absent value gives an absent value again, so a chain of lookups needs no
    // checks between. Its number is NaN, where that of a present null is 0.
    EXPECT_TRUE(std::isnan(record["missing"]["deeper"][3].asNumber()));
    EXPECT_TRUE(record["list"][0].isInteger());
    EXPECT_EQ(record["list"][0].asText(), "5");
}

TEST(Value, MayBeAssignedAPartOfItself) {
    Value value = parseJson(R"({"inner":{"n":1}})");
    // The source lies inside the value being replaced, so it must be taken out before the old
    // contents are released. In the next line the copy must be made before the member is added, or
    // it would contain itself.
    value = value["inner"];
    value.set("copy", value);
    EXPECT_EQ(toJson(value), R"({"n":1,"copy":{"n":1}})");
}

/// A value holds only what its kind needs, so each change of kind ends one part and begins another.
TEST(Value, ChangesKindAndReadsOnlyWhatItsKindHolds) {
    // A document holds a great many of them.
    EXPECT_LE(sizeof(Value), 40U);
    Value value = "text";
    // Setting a member turns text into an object and drops the text; the push below likewise drops
    // the object for an array.
    value.set("a", 1);
    EXPECT_EQ(toJson(value), R"({"a":1})");
    EXPECT_EQ(value.asText(), "");
    value.push(Value::array({2.5, "b"}));
    EXPECT_EQ(toJson(value), R"([[2.5,"b"]])");
    EXPECT_TRUE(value["a"].isAbsent());
    EXPECT_TRUE(value.members().empty());
    EXPECT_FALSE(value.erase("a"));
    value = value[0][1];
    EXPECT_EQ(value.asText(), "b");
    EXPECT_EQ(value.size(), 0U);
    // edit() turns the text "b" into an object and gives the named member to assign to. Reading
    // the list as integers then coerces its "1" to 1.
    value.edit("list") = Value::array({"1", 2});
    EXPECT_EQ(value["list"].asInts(), (std::vector{1, 2}));

    const Value copy = value;
    Value moved = std::move(value);
    EXPECT_EQ(moved, copy);
    value = 4.5;
    EXPECT_EQ(value.asText(), "4.5");
    // Past the 64-bit range the result stops at the largest integer instead of wrapping.
    EXPECT_EQ(Value(1e30).asInt64(), INT64_MAX);
    EXPECT_EQ(Value("-12").asInt64(), -12);
    EXPECT_EQ(std::move(moved)["list"].asTexts(), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(copy.items().empty());
}

/// Every kind assigned over every other, to itself and after being moved from: run under the sanitizers, a part of one
/// kind read or ended as another shows here.
TEST(Value, AssignsOverEachKindAndIsReusedOnceMovedFrom) {
    const std::vector<Value> kinds{Value(),
                                   nullptr,
                                   true,
                                   7,
                                   2.5,
                                   std::string(40, 't'),
                                   Value::array({"a", 1}),
                                   parseJson(R"({"m":{"n":[1,2]}})")};
    for (const Value& from : kinds) {
        for (const Value& to : kinds) {
            Value value = from;
            value = to;
            EXPECT_EQ(value, to);
            EXPECT_EQ(value.kind(), to.kind());
            Value& same = value;
            // Copying and moving a value onto itself, here through a reference, must both leave
            // its contents whole.
            value = same;
            value = std::move(same);
            EXPECT_EQ(value, to);
            Value taken = std::move(value);
            EXPECT_EQ(taken, to);
            value = from;
            EXPECT_EQ(value, from);
            // Whatever the kind before, a push leaves an array with the new item last.
            value.push(to);
            EXPECT_EQ(value.items().back(), to);
        }
    }
    EXPECT_EQ(Value(true).asInt64(), 1);
    EXPECT_EQ(Value(true).asText(), "true");
    EXPECT_TRUE(Value(false).isFalse());
    EXPECT_FALSE(Value(1).isTrue());
    // Numbers compare by value whether stored whole or not, but a boolean never equals a number,
    // and NaN does not equal itself.
    EXPECT_EQ(Value(3), Value(3.0));
    EXPECT_FALSE(Value(true) == Value(1));
    EXPECT_FALSE(Value(NOT_A_NUMBER) == Value(NOT_A_NUMBER));
}

TEST(Numbers, RoundWrapAndPrint) {
    EXPECT_EQ(roundToInt(-2.5), -2);
    // The fraction is dropped and the rest wraps modulo 2^32, so 4294967295 becomes -1. A double
    // as large as 1e300 is a multiple of 2^32 and leaves 0, whereas toInt64 stops at its limit.
    EXPECT_EQ(toInt32(4294967295.9), -1);
    EXPECT_EQ(toInt32(NOT_A_NUMBER), 0);
    EXPECT_EQ(toInt32(1e300), 0);
    EXPECT_EQ(toInt64(1e300), INT64_MAX);
    EXPECT_EQ(concat(1799064000000.0, " ", -0.0, " ", 1e-7, " ", 0.1 + 0.2),
              "1799064000000 0 1e-7 0.30000000000000004");
    // The tie goes up to 3, where printf in its default rounding mode would give the even 2.
    EXPECT_EQ(fixedText(2.5, 0), "3");
    EXPECT_TRUE(std::isnan(parseNumber("12px")));
}

TEST(Text, CountsUtf16UnitsAndNeverSplitsACharacter) {
    // The emoji takes two UTF-16 units, so the length is 1 + 1 + 2. A cut at 3 would fall between
    // its halves, and therefore drops it whole.
    EXPECT_EQ(utf16Length("aت😀"), 4U);
    EXPECT_EQ(cutToLength("aت😀", 3), "aت");
    // In UTF-16 the emoji begins with the surrogate D83D, which is below FB01; by code point or by
    // UTF-8 bytes the order would be the other way round.
    EXPECT_LT(compareUtf16("😀", "\uFB01"), 0);
    EXPECT_EQ(trim("\u00A0 x y\n"), "x y");
    EXPECT_EQ(replaceFirst("### of ###", "###", 2), "2 of ###");
    // Both the Arabic-Indic digits and their Persian forms are mapped, and everything else stays.
    EXPECT_EQ(toAsciiDigits("#۲۹C٣٠ ٩"), "#29C30 9");
    EXPECT_EQ(toAsciiDigits("ب۱x"), "ب1x");
    EXPECT_EQ(encodeUriComponent("com.game.x-1_(b)"), "com.game.x-1_(b)");
    EXPECT_EQ(encodeUriComponent("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
}

TEST(Calendar, GoesBothWays) {
    // A time before 1970 must be rounded down to the earlier day, not towards zero.
    EXPECT_EQ(isoText(-1), "1969-12-31T23:59:59.999Z");
    // Months count from 1, and one past December carries over: month 13 of 2026 is January 2027.
    EXPECT_EQ(isoText(utcEpochMs({.year = 2026, .month = 13, .day = 4})), "2027-01-04T00:00:00.000Z");
}

TEST(Bytes, DigestAndBoundedInflation) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const std::string plain(100'000, 'x');
    const std::string packed = zlibCompress(plain);
    EXPECT_EQ(zlibInflate(packed, plain.size()).bytes, plain);
    // The limit is inclusive: the exact size passes and one byte less is refused.
    EXPECT_EQ(zlibInflate(packed, plain.size() - 1).status, Inflated::Status::TooLarge);
    // The two bytes cut off belong to the checksum that ends a zlib stream, so even data that
    // inflates in full counts as damaged without it.
    EXPECT_EQ(zlibInflate(packed.substr(0, packed.size() - 2), plain.size()).status, Inflated::Status::Damaged);
}

}  // namespace
}  // namespace brannoc

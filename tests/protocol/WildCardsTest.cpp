#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/net/TypedObject.h"
#include "protocol/PlayerCards.h"
#include "protocol/WildCards.h"

#include <gtest/gtest.h>

namespace brannoc {

// The server's keys are pinned as the wire holds them, the balances as a JSON text: they read back into the same
// record, which writes them again unchanged.
TEST(WildCardsTest, TheStateIsWrittenAsTheWireHoldsItAndReadsBackWhole) {
    const std::string keys = R"({"key_wild_cartridges":"{\"common\":4,\"epic\":0,\"legendary\":1,\"rare\":2}",)"
                             R"("key_wild_cartridges_revision":9,"key_wild_cartridges_unlock_level":4,)"
                             R"("key_wild_cartridges_conversion_enabled":true})";
    const WildCardState read = readWildCardState(parseJson(keys));
    EXPECT_EQ(toJson(wildCardStateDocument(read)), keys);
    EXPECT_EQ(read.balances, (WildBalances{{"common", 4}, {"rare", 2}, {"epic", 0}, {"legendary", 1}}));
    EXPECT_EQ(read.revision, 9);
    // Among an answer's typed fields, as the server puts them beside the answer's own: the balances as their text,
    // each number as an int.
    const TypedObject fields = wildCardStateFields(read);
    EXPECT_EQ(fields, (TypedObject{{KEY_WILD_CARTRIDGES, R"({"common":4,"epic":0,"legendary":1,"rare":2})"},
                                   {KEY_WILD_CARTRIDGES_REVISION, 9},
                                   {KEY_WILD_CARTRIDGES_UNLOCK_LEVEL, 4},
                                   {KEY_WILD_CARTRIDGES_CONVERSION_ENABLED, true}}));
    EXPECT_EQ(readWildCardState(fields), read);

    const WildConversionDone done{.quantity = 3, .level = 2, .cardsBefore = 5};
    EXPECT_EQ(toJson(wildConversionDocument(done)), R"({"quantity":3,"level":2,"cardsBefore":5})");
    EXPECT_EQ(readWildConversion(wildConversionDocument(done)), done);
}

// What an answer lacks stays absent, so that the client can tell "no balances" from "balances it must refuse"; a
// balance or a revision that is no whole number in range is left out, and balances read alike from an object and from a
// text.
TEST(WildCardsTest, MissingKeysStayAbsentAndDamagedNumbersAreLeftOut) {
    const WildCardState bare = readWildCardState(parseJson(R"({"key_user_cartridges": "[]"})"));
    EXPECT_EQ(bare, WildCardState{});

    const WildCardState damaged = readWildCardState(parseJson(
        R"({"key_wild_cartridges": {"common": -1, "rare": 2.5, "epic": "3", "legendary": 3000000000, "mythic": 1},
            "key_wild_cartridges_revision": "7", "key_wild_cartridges_unlock_level": null})"));
    EXPECT_EQ(damaged.balances, (WildBalances{{"mythic", 1}}));
    EXPECT_FALSE(damaged.revision);
    EXPECT_EQ(damaged.unlockLevel, 0) << "a level that is present but null reads as 0, for the client to refuse";

    for (const char* balances : {R"("not json")", "null", "[1, 2]"})
        EXPECT_EQ(readWildCardState(parseJson(concat(R"({"key_wild_cartridges": )", balances, "}"))).balances,
                  WildBalances{})
            << balances;
    EXPECT_FALSE(readWildConversion(parseJson(R"("{\"quantity\": 3}")")));
}

}  // namespace brannoc

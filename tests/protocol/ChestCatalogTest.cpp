#include "platform/core/Json.h"
#include "protocol/ChestCatalog.h"

#include <gtest/gtest.h>

namespace brannoc {

// Each table holds only the keys that have a value in it, and the catalogue reads back into the same record.
TEST(ChestCatalogTest, TheTablesAreWrittenAsTheWireHoldsThemAndReadBackWhole) {
    const ChestCatalogTables catalog{
        .chestType = "chest",
        .entries = {{.key = "coin", .chance = 1, .amount = 120, .tolerance = 20},
                    {.key = "rare", .chance = 0.25, .amount = 2, .range = ChestCatalogTables::Range{1, 3}},
                    {.key = "gem", .chance = 0.5}}};
    const std::string json = R"({"chestType":"chest","chances":{"coin":1,"rare":0.25,"gem":0.5},)"
                             R"("amounts":{"coin":120,"rare":2},"tolerances":{"coin":20},)"
                             R"("ranges":{"rare":{"min":1,"max":3}}})";
    EXPECT_EQ(toJson(chestCatalogDocument(catalog)), json);
    EXPECT_EQ(readChestCatalog(parseJson(json)), catalog);

    EXPECT_EQ(toJson(chestCatalogDocument({})), "{}");
    EXPECT_EQ(readChestCatalog(parseJson(R"({"amounts": {"coin": 5}})")), ChestCatalogTables{})
        << "a key without a chance is no entry";
}

// An answer carries the tables as JSON texts: all in one, or each under a key of its own; any that is missing, damaged
// or no text leaves the catalogue unread.
TEST(ChestCatalogTest, ACarriedCatalogueIsReadFromItsTextsOrNotAtAll) {
    const ChestCatalogTables coins{.entries = {{.key = "coin", .chance = 1, .amount = 5, .tolerance = 2}}};
    EXPECT_EQ(readCarriedChestCatalog(carriedChestCatalogDocument(coins)), coins);
    EXPECT_EQ(readCarriedChestCatalog(parseJson(R"({"key_chest_catalog_chances":"{\"coin\":1}",
        "key_chest_catalog_amounts":"{\"coin\":5}","key_chest_catalog_tolerances":"{\"coin\":2}"})")),
              coins);
    for (const char* unread : {R"({})", R"({"key_chest_catalog_details":"{\"chances\":"})",
                               R"({"key_chest_catalog_details":{"chances":{"coin":1}}})",
                               R"({"key_chest_catalog_chances":"{}","key_chest_catalog_amounts":"{}"})"})
        EXPECT_FALSE(readCarriedChestCatalog(parseJson(unread))) << unread;
}

}  // namespace brannoc

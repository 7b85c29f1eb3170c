#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "protocol/ChestCatalog.h"
#include "protocol/Loyalty.h"
#include "protocol/PackKinds.h"
#include "protocol/PackListing.h"
#include "protocol/Shop.h"

#include <gtest/gtest.h>

namespace brannoc {

namespace {

std::string rewritten(const std::string& json) {
    return toJson(userShopDocument(readUserShop(parseJson(json))));
}

}  // namespace

// The shop is pinned as the server writes it, key by key: it reads back into the same records, which write it again
// unchanged, and a field left at what its absence reads as is not written at all.
TEST(ShopDocumentTest, TheShopIsWrittenAsTheWireHoldsItAndReadsBackWhole) {
    const std::string shop =
        R"({"shopPages":[{"pageId":"special_offers","pageColor":"purple","numRows":1,"packages":[)"
        R"({"packageType":"special_offer","sku":"offer_7","pageId":"special_offers","titleID":"offer_title",)"
        R"("bgColor":"purple","hasRibbon":true,"price":45,"currency":"gem","priceTransitionCampaignId":"900",)"
        R"("discount":{"type":"discount_percent","value":0.25,"originalPrice":60},)"
        R"("contents":[{"itemType":"chest","itemId":"3","graphicID":"chest3","key_chest_catalog":)"
        R"({"key_chest_catalog_details":"{\"chestType\":\"chest\",\"chances\":{\"coin\":1},\"amounts\":{\"coin\":50}}"}},)"
        R"({"itemType":"currency","itemId":"coin","graphicID":"shop_item_coin2","quantity":2500,"quantityColor":16776960}],)"
        R"("specialOfferId":8,"remainingSeconds":3600,"soldOut":false}]},)"
        R"({"pageId":"referrals","pageColor":"green","numRows":2,"state":{"canSetReferrer":false,)"
        R"("canClaimReferrer":false,"canClaimReferredPlayers":true,"playerTag":"QX2",)"
        R"("referredPlayerProgressText":"1/10"},"packages":[)"
        R"({"packageType":"referral_referred_players","sku":"referral_referred_players","pageId":"referrals",)"
        R"("titleID":"referral_referred_players_pack","hasHeader":true,"price":-1,"currency":"gem","contents":[],)"
        R"("soldOut":false,"referredPlayerPendingCount":1,"claimProgressText":"1/10"}]},)"
        R"({"pageId":"monthly_loyalty","numRows":1,"packages":[{"packageType":"monthly_loyalty","sku":"monthly_loyalty",)"
        R"("pageId":"monthly_loyalty",)"
        R"("price":0,"contents":[],"soldOut":false,"rewardMonth":"2027-02","rewardGems":12,"maxRewardGems":300,)"
        R"("sourceKind":"initial_all_time","sourceMonth":"2027-01","historyCutoffAt":1801000000000,)"
        R"("claimExpiresAt":1803000000000,"hasInitialExclusions":true}]}],)"
        R"("monthlyLoyalty":{"isEnable":true,"state":"available","rewardMonth":"2027-02","serverTime":1802000000000,)"
        R"("ownerUserId":4,"accountEligible":true,"claimExpiresAt":1803000000000},"shopAttention":{"active":true},)"
        R"("priceTransition":{"active":true,"remainingSeconds":120,"titleId":"t","bodyId":"b"}})";
    EXPECT_EQ(rewritten(shop), shop);

    const UserShop read = readUserShop(parseJson(shop));
    ASSERT_EQ(read.pages.size(), 3u);
    const PackListing& offer = read.pages[0].packs.at(0);
    EXPECT_EQ(offer.contents.at(0).type, PackItemType::Chest);
    EXPECT_EQ(offer.contents.at(0).chestId(), 3);
    ASSERT_TRUE(offer.contents.at(0).chestCatalog);
    EXPECT_EQ(offer.contents.at(0).chestCatalog->entries.at(0).amount, 50);
    EXPECT_EQ(offer.contents.at(1).quantityColor, 0xFFFF00u);
    EXPECT_EQ(offer.specialOfferId, "8");
    EXPECT_EQ(offer.discount->statedOriginalPrice, 60);
    const PackListing& referred = read.pages[1].packs.at(0);
    EXPECT_EQ(referred.standing.canClaimReferred, true);
    EXPECT_EQ(referred.standing.playerTag, "QX2");
    EXPECT_FALSE(referred.loyalty);
    const std::shared_ptr<const LoyaltyPack>& loyalty = read.pages[2].packs.at(0).loyalty;
    ASSERT_TRUE(loyalty);
    EXPECT_EQ(loyalty->source, LoyaltySource::InitialAllTime);
    EXPECT_EQ(loyalty->rewardGems, 12);
    EXPECT_EQ(loyalty->claimExpiresAt, 1'803'000'000'000);
    EXPECT_TRUE(read.attention && read.priceTransition.active && read.listsPages);
    ASSERT_TRUE(read.monthlyLoyalty);
    EXPECT_EQ(read.monthlyLoyalty->phase, LoyaltyPhase::Available);
    EXPECT_EQ(read.monthlyLoyalty->owner, 4);
    EXPECT_EQ(read.monthlyLoyalty->endsAt, 1'803'000'000'000);

    // A reward that is not available says when its state is next refreshed instead.
    constexpr char CLAIMED[] = R"({"isEnable":true,"state":"claimed","rewardMonth":"2027-02","nextRefreshAt":9})";
    EXPECT_EQ(toJson(loyaltyStateDocument(readLoyaltyState(parseJson(CLAIMED)))), CLAIMED);
    EXPECT_FALSE(readUserShop(parseJson(R"({"shopPages":[]})")).monthlyLoyalty);
}

// A page lends its id and the player's referral standing to each of its packs that has none of its own, and a page that
// is not a document is no page.
TEST(ShopDocumentTest, APackTakesItsPagesIdAndStandingUnlessItHasItsOwn) {
    const UserShop shop = readUserShop(parseJson(R"({"shopPages":[7,{"pageId":"referrals",
        "state":{"canClaimReferrer":true},
        "packages":[{"sku":"a"},{"sku":"b","pageId":"other","state":{"canSetReferrer":false}}]}]})"));
    ASSERT_EQ(shop.pages.size(), 1u);
    const std::vector<PackListing>& packs = shop.pages[0].packs;
    EXPECT_EQ(shop.pages[0].rows, 2);
    EXPECT_EQ(packs.at(0).pageId, "referrals");
    EXPECT_TRUE(packs.at(0).standing.canClaimReferrer);
    EXPECT_EQ(packs.at(1).pageId, "other");
    EXPECT_FALSE(packs.at(1).standing.canSetReferrer);
    EXPECT_FALSE(packs.at(1).standing.canClaimReferrer);
    EXPECT_FALSE(readUserShop(parseJson(R"({"shopAttention":{}})")).listsPages);
}

// A discount's type may come under the name that older servers give it, and a type outside its table, of a discount or
// of a pack, reads as none.
TEST(ShopDocumentTest, ATypeIsReadUnderEitherNameAndOneOutsideItsTableIsNone) {
    const std::pair<const char*, std::optional<DiscountType>> discounts[] = {
        {R"({"type":"discount_best"})", DiscountType::Best},
        {R"({"discount_type":"discount_value"})", DiscountType::Value},
        {R"({"type":"discount_huge"})", std::nullopt}};
    for (const auto& [discount, type] : discounts) {
        const PackListing pack = readPackListing(parseJson(concat(R"({"discount":)", discount, "}")));
        ASSERT_TRUE(pack.discount) << discount;
        EXPECT_EQ(pack.discount->type, type) << discount;
    }
    EXPECT_EQ(readPackListing(parseJson(R"({"packageType":"daily_deal"})")).type, PackType::DailyDeal);
    EXPECT_EQ(readPackListing(parseJson(R"({"packageType":"bundle"})")).type, std::nullopt);
}

}  // namespace brannoc

#pragma once
// What the shop sells to each player today (data/shop.json), at what price, and what is sold out.

#include "localserver/Feature.h"
#include "localserver/player/Players.h"
#include "protocol/PackListing.h"
#include "protocol/Purchases.h"
#include "protocol/Shop.h"

#include <set>

namespace brannoc::localserver {

class ShopCatalog final : public Feature {
public:
    explicit ShopCatalog(Server& server);

    /// The pack as the player sees it now. Refuses one that is not on sale, or no longer.
    PackListing offer(UserId user, const std::string& sku);
    /// Whether the prices have changed since a pack was shown with this campaign's id.
    bool hasTakenEffect(const std::string& campaignId);
    void markSold(UserId user, const QuotedPack& pack);
    /// Gives the contents again, each chest with the player's chest that it became.
    std::vector<QuotedItem> grant(UserId user, std::vector<QuotedItem> contents);

private:
    struct Customer {
        /// The skus of the one-time packs.
        std::set<std::string> bought;
        /// Only then is their removal on sale: many builds show none.
        bool seesAds = false;
        bool adsRemoved = false;
        STORED_FIELDS(bought, seesAds, adsRemoved)
    };
    /// In percent of the list prices.
    struct PriceLevel {
        int before = 100;
        int after = 100;
        Millis changesAt = 0;
        STORED_FIELDS(before, after, changesAt)
    };

    TypedObject describe(const Request& request);
    std::vector<ShopPageListing> pages(UserId user);
    std::vector<PackListing> dailyDeals(UserId user);
    /// Nothing when the player has every card of the slot's rarity that the arena offers.
    std::optional<PackListing> cardDeal(UserId user, const Value& slot, Random& dice, std::set<std::string>& taken);
    std::vector<PackListing> specialOffers(UserId user);
    std::vector<PackListing> cosmetics(UserId user);
    void finish(UserId user, PackListing& pack);
    const PriceLevel& priceLevel() { return _priceLevel.get("all"); }
    int pricePercent();
    std::string setPrices(const Arguments& arguments);

    const Value& _rules = data("shop");
    Players& _players = feature<Players>();
    Documents<Customer> _customers{db(), "shop_customer"};
    Documents<PriceLevel> _priceLevel{db(), "shop_prices"};
};

}  // namespace brannoc::localserver

#pragma once
/// One pack of the shop's configuration, as its views need it.

#include "client/ui/general/PriceLabel.h"
#include "protocol/PackListing.h"

namespace brannoc {

/// A discount, with what its badge and the price crossed out read of it.
struct ShopDiscount : PackDiscount {
    /// Above 0 and below 1, from either a fraction or a whole percentage.
    std::optional<double> fraction() const;
    /// What the price was before, if that can be told.
    std::optional<double> originalPrice(double price) const;
    /// Empty for a type that has none.
    std::string badgeText() const;
};

struct ShopPackage {
    enum class Kind { Plain, Chest, Loyalty, Referrer, ReferredPlayers, SocialFollow };

    static ShopPackage read(const PackListing& listing);

    bool isReferral() const { return kind >= Kind::Referrer; }
    /// False only for the reward of invited players while none is due.
    bool isClaimable() const;
    /// A social-follow pack is meant for one server target.
    bool isAllowedForActiveServer() const;
    /// To show crossed out.
    std::optional<Price> oldPrice() const;

    /// For the purchase, and for what only one flow reads, such as a referral's standing.
    PackListing listing = {};
    Kind kind = Kind::Plain;
    std::string sku = {};
    /// The page that lists it.
    std::string pageId = {};
    std::string title = {};
    std::string subtitle = {};
    std::string progressText = {};
    std::optional<Price> price = {};
    /// The price as the logs and the chest's catalogue take it.
    std::string priceText = {};
    int wholePrice = 0;
    std::optional<ShopDiscount> discount = {};
    std::vector<PackItem> contents = {};
    bool soldOut = false;
    std::optional<int> remainingSeconds = {};
    std::string background = {};
    bool hasRibbon = false;
    /// 0 for as high as its content.
    double panelHeight = 0;
    /// 0 for as wide as its content; else a row of items too wide for it shrinks.
    double panelWidth = 0;
    /// For the logs: its own name, else its title.
    std::string name = {};
};

}  // namespace brannoc

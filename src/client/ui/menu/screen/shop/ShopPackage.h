#pragma once
/// One pack of the shop's configuration, as its views need it.

#include "client/ui/general/PriceLabel.h"
#include "platform/core/Value.h"
#include "protocol/Shop.h"

namespace brannoc {

struct ShopDiscount {
    /// Above 0 and below 1, from either a fraction or a whole percentage.
    std::optional<double> fraction() const;
    /// What the price was before, if that can be told.
    std::optional<double> originalPrice(double price) const;
    /// Empty for a type that has none.
    std::string badgeText() const;

    std::string type = {};
    double value = 0;
    double statedOriginalPrice = 0;
    bool previewOldPrice = true;
};

struct ShopItem {
    /// Nothing for a kind that this game does not know, which shows as an unknown item.
    std::optional<PackItemType> type;
    std::string id;
    std::string graphicID;
    std::optional<double> quantity;
    Color quantityColor = COLOR_WHITE;
};

/// What a referral's pack knows of the player's referrals.
struct ShopReferral {
    bool canSetReferrer = true;
    bool canClaimReferrer = false;
    /// Of the reward of invited players: whether one is due.
    bool canClaimReferred = false;
    /// The player's own tag, as the server knows it.
    std::optional<std::string> playerTag = {};
    /// "3/10": the players referred, of the most that count.
    std::string progressText = {};
    /// Of the social-follow pack: the page to visit, and the server whose accounts it pays.
    std::string actionUrl = {};
    std::string clientTarget = {};
};

struct ShopPackage {
    enum class Kind { Plain, Chest, Loyalty, Referrer, ReferredPlayers, SocialFollow };

    static ShopPackage read(const Value& record);

    bool isReferral() const { return kind >= Kind::Referrer; }
    /// False only for the reward of invited players while none is due.
    bool isClaimable() const;
    /// A social-follow pack is meant for one server target.
    bool isAllowedForActiveServer() const;
    /// To show crossed out.
    std::optional<Price> oldPrice() const;

    /// For the purchase, and its document for what only one flow reads.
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
    std::vector<ShopItem> contents = {};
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
    /// Of a referral's pack.
    ShopReferral referral = {};
};

}  // namespace brannoc

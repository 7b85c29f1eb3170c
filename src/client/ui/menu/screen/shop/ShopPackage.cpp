/*
 * Translates a pack as the server lists it into the form the shop's views use, with texts looked
 * up, a kind chosen and a background named. The discount works out its badge and the earlier price
 * from the same value. The remaining checks tell whether a pack can be claimed, belongs to the
 * connected server or shows an old price.
 */
#include "client/ui/menu/screen/shop/ShopPackage.h"

#include "client/config/ServerTargetResolver.h"
#include "client/lang/TextManager.h"
#include "client/manager/loyalty/LoyaltyTexts.h"
#include "client/manager/loyalty/MonthlyLoyaltyManager.h"
#include "client/server/hub/Hub.h"
#include "client/util/PlatformUtil.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "protocol/PackKinds.h"
#include "protocol/PackListing.h"

#include <cmath>

namespace brannoc {

namespace {

using Kind = ShopPackage::Kind;

// The first match wins, so the order counts: a referrer pack with "chest" in its sku is still a
// referrer pack. The slot type or the pack type is enough for the social and referral kinds, while
// loyalty goes by the pack type alone.
Kind kindOf(const PackListing& pack) {
    const auto is = [&](std::string_view slotType, PackType type) {
        return pack.slotType == slotType || pack.type == type;
    };
    if (pack.type == PackType::MonthlyLoyalty)
        return Kind::Loyalty;
    if (is("social_follow", PackType::SocialFollow))
        return Kind::SocialFollow;
    if (is("referrer", PackType::Referrer))
        return Kind::Referrer;
    if (is("referred_players", PackType::ReferredPlayers))
        return Kind::ReferredPlayers;
    return contains(pack.sku, "chest") ? Kind::Chest : Kind::Plain;
}

// An empty key stands for no text and is not looked up.
std::string textOf(const std::string& key) {
    return key.empty() ? "" : TextManager::getString(key);
}

// A ribbon takes precedence over a header. Without a color the names are
// "shop_item_bg_blue_ribbon", "shop_item_bg_header_blue" and "shop_item_bg_blue".
std::string backgroundOf(const PackListing& pack) {
    const std::string color = pack.color.value_or("blue");
    if (pack.hasRibbon)
        return concat("shop_item_bg_", color, "_ribbon");
    return concat("shop_item_bg_", pack.hasHeader ? "header_" : "", color);
}

}  // namespace

std::optional<double> ShopDiscount::fraction() const {
    // 25 becomes 0.25 and 0.25 stays as it is. 0, 1, 100 and negative values give none, so the
    // division by 1 - fraction in originalPrice() never meets a zero.
    const double share = value > 1 && value < 100 ? value / 100 : value;
    return share > 0 && share < 1 ? std::optional(share) : std::nullopt;
}

// A stated price wins if it is finite and above 0. Otherwise a price of 5 with a value of 3 gives
// 15, and a price of 7.5 at 25 percent gives 7.5 / 0.75 = 10. A free pack has no price to work
// back from.
std::optional<double> ShopDiscount::originalPrice(double price) const {
    if (std::isfinite(statedOriginalPrice) && statedOriginalPrice > 0)
        return statedOriginalPrice;
    if (price > 0 && type == DiscountType::Value && value > 1)
        return price * value;
    if (price > 0 && type == DiscountType::Percent && fraction()) {
        // A hair above a whole number would be shown as the next.
        constexpr double PRECISION = 1e6;
        return roundHalfUp(price / (1 - *fraction()) * PRECISION) / PRECISION;
    }
    return std::nullopt;
}

std::string ShopDiscount::badgeText() const {
    if (!type)
        return "";
    const std::string label = TextManager::getString(wireName(*type));
    switch (*type) {
        case DiscountType::Value: return concat("×", value, "\n", label);
        // Both ways of writing the share read the same: 0.25 and 25 each give "%25".
        case DiscountType::Percent:
            // The badge's own form puts the sign first ("%25"), unlike the percentages elsewhere.
            return concat("%", roundToInt(value > 1 ? value : value * 100), "\n", label);
        case DiscountType::Popular:
        case DiscountType::Best: return label;
    }
    return "";
}

ShopPackage ShopPackage::read(const PackListing& listing) {
    // NaN marks a listing without a price; the pack's price then stays unset and its text empty.
    const bool priced = !std::isnan(listing.price);
    ShopPackage pack{.listing = listing,
                     .kind = kindOf(listing),
                     .sku = listing.sku,
                     .pageId = listing.pageId.value_or(""),
                     .title = listing.title.value_or(textOf(listing.titleId)),
                     .subtitle = textOf(listing.subtitleId),
                     .progressText = trim(listing.claimProgressText),
                     .priceText = priced ? numberText(listing.price) : "",
                     .wholePrice = toInt32(listing.price),
                     .contents = listing.contents,
                     .soldOut = listing.soldOut,
                     .background = listing.background.value_or(backgroundOf(listing)),
                     .hasRibbon = listing.hasRibbon && !listing.background,
                     .panelHeight = listing.panelHeight};
    if (listing.remainingSeconds)
        pack.remainingSeconds = toInt32(*listing.remainingSeconds);
    // After the title is settled, because the name falls back to it.
    pack.name = listing.name.value_or(pack.title);
    if (priced)
        pack.price = Price{listing.price, WireWord<Currency>::read(listing.currency.value_or(""))};
    // The summary replaces the subtitle read above, and the label of a free claim depends on
    // whether a claim is pending now. It does not follow later changes: the pack has to be read
    // again.
    if (pack.kind == Kind::Loyalty) {
        pack.subtitle = LoyaltyTexts::summary(listing.loyalty ? *listing.loyalty : LoyaltyPack{});
        if (pack.price)
            pack.price->freeTextKey =
                MonthlyLoyaltyManager::instance().pending() ? "monthly_loyalty_claiming" : "monthly_loyalty_claim";
    }
    if (listing.discount)
        pack.discount = ShopDiscount{*listing.discount};
    return pack;
}

bool ShopPackage::isClaimable() const {
    // A stated answer goes before the count: if the standing says no, 3 pending rewards do not
    // make the pack claimable.
    return kind != Kind::ReferredPlayers || listing.standing.canClaimReferred.value_or(listing.pendingCount > 0);
}

bool ShopPackage::isAllowedForActiveServer() const {
    if (kind != Kind::SocialFollow)
        return true;
    const std::optional<ServerTarget> connected = Hub::serverTarget();
    // The server in use counts first, the configured one only while there is no connection.
    const ServerTarget active = connected ? *connected : ServerTargetResolver::resolve().target;
    const bool mirrorsRegional =
        active == ServerTarget::Test || (active == ServerTarget::Local && PlatformUtil::isDebugger());
    const std::optional<ServerTarget> meant = parseServerTarget(listing.clientTarget);
    // Packs for the regional target also show on the test server, and on a local one under a
    // debugger. A listing whose target yields no value equals no server and is left out.
    return meant == active || (meant == ServerTarget::Regional && mirrorsRegional);
}

std::optional<Price> ShopPackage::oldPrice() const {
    // The discount must ask for the old price, and a sold-out pack shows none.
    if (!price || !discount || !discount->previewOldPrice || soldOut)
        return std::nullopt;
    const std::optional<double> original = discount->originalPrice(price->amount);
    return original ? std::optional(Price{*original, price->currency}) : std::nullopt;
}

}  // namespace brannoc

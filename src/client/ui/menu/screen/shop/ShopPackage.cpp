#include "client/ui/menu/screen/shop/ShopPackage.h"

#include "client/config/ServerTargetResolver.h"
#include "client/lang/TextManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/loyalty/LoyaltyTexts.h"
#include "client/server/loyalty/MonthlyLoyaltyManager.h"
#include "client/util/PlatformUtil.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "protocol/Shop.h"

#include <cmath>

namespace brannoc {

namespace {

using Kind = ShopPackage::Kind;

Kind kindOf(const Value& record) {
    const auto is = [&](const char* slotType, const char* packageType) {
        return record["slotType"] == slotType || record["packageType"] == packageType;
    };
    if (record["packageType"] == MONTHLY_LOYALTY)
        return Kind::Loyalty;
    if (is("social_follow", PACKAGE_SOCIAL_FOLLOW))
        return Kind::SocialFollow;
    if (is("referrer", PACKAGE_REFERRER))
        return Kind::Referrer;
    if (is("referred_players", PACKAGE_REFERRED_PLAYERS))
        return Kind::ReferredPlayers;
    return contains(record["sku"].asText(), "chest") ? Kind::Chest : Kind::Plain;
}

std::string textOf(const Value& key) {
    return key.asText().empty() ? "" : TextManager::getString(key.asText());
}

std::string backgroundOf(const Value& record) {
    const std::string color = record["bgColor"].textOr("blue");
    if (record["hasRibbon"].asBool())
        return concat("shop_item_bg_", color, "_ribbon");
    return concat("shop_item_bg_", record["hasHeader"].asBool() ? "header_" : "", color);
}

}  // namespace

std::optional<double> ShopDiscount::fraction() const {
    const double share = value > 1 && value < 100 ? value / 100 : value;
    return share > 0 && share < 1 ? std::optional(share) : std::nullopt;
}

std::optional<double> ShopDiscount::originalPrice(double price) const {
    if (std::isfinite(statedOriginalPrice) && statedOriginalPrice > 0)
        return statedOriginalPrice;
    if (price > 0 && type == "discount_value" && value > 1)
        return price * value;
    if (price > 0 && type == "discount_percent" && fraction()) {
        // A hair above a whole number would be shown as the next.
        constexpr double PRECISION = 1e6;
        return roundHalfUp(price / (1 - *fraction()) * PRECISION) / PRECISION;
    }
    return std::nullopt;
}

std::string ShopDiscount::badgeText() const {
    if (type == "discount_value")
        return concat("×", value, "\n", TextManager::getString(type));
    if (type == "discount_percent")
        // The badge's own form puts the sign first ("%25"), unlike the percentages elsewhere.
        return concat("%", roundToInt(value > 1 ? value : value * 100), "\n", TextManager::getString(type));
    return type == "discount_popular" || type == "discount_best" ? TextManager::getString(type) : "";
}

ShopPackage ShopPackage::read(const Value& record) {
    ShopPackage pack{.record = record,
                     .kind = kindOf(record),
                     .sku = record["sku"].asText(),
                     .title = record["title"].hasValue() ? record["title"].asText() : textOf(record["titleID"]),
                     .subtitle = textOf(record["subtitleID"]),
                     .progressText = trim(record["claimProgressText"].asText()),
                     .soldOut = record["soldOut"].asBool(),
                     .remainingSeconds = record["remainingSeconds"].optionalInt(),
                     .background = record["forceBackSkinName"].textOr(backgroundOf(record)),
                     .hasRibbon = record["hasRibbon"].asBool() && !record["forceBackSkinName"].hasValue(),
                     .panelHeight = record["panelHeight"].numberOr(0)};
    if (record["price"].hasValue())
        pack.price = Price{record["price"].asNumber(), record["currency"].asText()};
    if (pack.kind == Kind::Loyalty) {
        pack.subtitle = LoyaltyTexts::summary(record);
        if (pack.price)
            pack.price->freeTextKey =
                MonthlyLoyaltyManager::instance().pending() ? "monthly_loyalty_claiming" : "monthly_loyalty_claim";
    }
    if (const Value& discount = record["discount"]; discount.isObject()) {
        pack.discount =
            ShopDiscount{discount["type"].textOr(discount["discount_type"].asText()), discount["value"].numberOr(0),
                         discount["originalPrice"].numberOr(0), discount["previewOldPrice"].boolOr(true)};
    }
    for (const Value& item : record["contents"].items()) {
        pack.contents.push_back({fromWireName<PackItemType>(item[PACK_ITEM_TYPE].asText()), item[PACK_ITEM_ID].asText(),
                                 item[PACK_ITEM_GRAPHIC].asText(), item[PACK_ITEM_QUANTITY].optionalNumber(),
                                 toUint32(item["quantityColor"].numberOr(COLOR_WHITE))});
    }
    return pack;
}

bool ShopPackage::isClaimable() const {
    return kind != Kind::ReferredPlayers ||
           record["state"]["canClaimReferredPlayers"].boolOr(record["referredPlayerPendingCount"].asInt() > 0);
}

bool ShopPackage::isAllowedForActiveServer() const {
    if (kind != Kind::SocialFollow)
        return true;
    const std::optional<ServerTarget> connected = Hub::serverTarget();
    const ServerTarget active = connected ? *connected : ServerTargetResolver::resolve().target;
    const bool mirrorsServer1 =
        active == ServerTarget::Test || (active == ServerTarget::Local && PlatformUtil::isDebugger());
    const std::optional<ServerTarget> meant = parseServerTarget(record["clientTarget"].asText());
    return meant == active || (meant == ServerTarget::Server1 && mirrorsServer1);
}

std::optional<Price> ShopPackage::oldPrice() const {
    if (!price || !discount || !discount->previewOldPrice || soldOut)
        return std::nullopt;
    const std::optional<double> original = discount->originalPrice(price->amount);
    return original ? std::optional(Price{*original, price->currency}) : std::nullopt;
}

}  // namespace brannoc

#include "client/ui/menu/screen/shop/ShopPackage.h"

#include "client/config/ServerTargetResolver.h"
#include "client/lang/TextManager.h"
#include "client/manager/loyalty/LoyaltyTexts.h"
#include "client/manager/loyalty/MonthlyLoyaltyManager.h"
#include "client/server/hub/Hub.h"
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
        return record[PACK_SLOT_TYPE] == slotType || record[PACK_TYPE] == packageType;
    };
    if (record[PACK_TYPE] == MONTHLY_LOYALTY)
        return Kind::Loyalty;
    if (is("social_follow", PACKAGE_SOCIAL_FOLLOW))
        return Kind::SocialFollow;
    if (is("referrer", PACKAGE_REFERRER))
        return Kind::Referrer;
    if (is("referred_players", PACKAGE_REFERRED_PLAYERS))
        return Kind::ReferredPlayers;
    return contains(record[PACK_SKU].asText(), "chest") ? Kind::Chest : Kind::Plain;
}

std::string textOf(const Value& key) {
    return key.asText().empty() ? "" : TextManager::getString(key.asText());
}

std::string backgroundOf(const Value& record) {
    const std::string color = record[PACK_BG_COLOR].textOr("blue");
    if (record[PACK_HAS_RIBBON].asBool())
        return concat("shop_item_bg_", color, "_ribbon");
    return concat("shop_item_bg_", record[PACK_HAS_HEADER].asBool() ? "header_" : "", color);
}

ShopReferral readReferral(const Value& record) {
    const Value& standing = record[REFERRAL_PAGE_STANDING];
    return {
        .canSetReferrer = !standing[REFERRAL_CAN_SET_REFERRER].isFalse(),
        .canClaimReferrer = standing[REFERRAL_CAN_CLAIM_REFERRER].isTrue(),
        .canClaimReferred = standing[REFERRAL_CAN_CLAIM_REFERRED].boolOr(record[REFERRAL_PENDING_COUNT].asInt() > 0),
        .playerTag = standing[REFERRAL_PLAYER_TAG].optionalText(),
        .progressText = standing[REFERRAL_PROGRESS_TEXT].asText(),
        .actionUrl = record[REFERRAL_ACTION_URL].asText(),
        .clientTarget = record[REFERRAL_CLIENT_TARGET].asText()};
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
    ShopPackage pack{
        .listing = readPackListing(record),
        .kind = kindOf(record),
        .sku = record[PACK_SKU].asText(),
        .pageId = record[PACK_PAGE_ID].asText(),
        .title = record[PACK_TITLE_TEXT].hasValue() ? record[PACK_TITLE_TEXT].asText() : textOf(record[PACK_TITLE]),
        .subtitle = textOf(record[PACK_SUBTITLE]),
        .progressText = trim(record[REFERRAL_CLAIM_PROGRESS_TEXT].asText()),
        .priceText = record[PACK_PRICE].asText(),
        .wholePrice = record[PACK_PRICE].asInt(),
        .soldOut = record[PACK_SOLD_OUT].asBool(),
        .remainingSeconds = record[PACK_REMAINING_SECONDS].optionalInt(),
        .background = record[PACK_BACKGROUND].textOr(backgroundOf(record)),
        .hasRibbon = record[PACK_HAS_RIBBON].asBool() && !record[PACK_BACKGROUND].hasValue(),
        .panelHeight = record[PACK_PANEL_HEIGHT].numberOr(0)};
    pack.name = record[PACK_NAME].textOr(pack.title);
    if (pack.isReferral())
        pack.referral = readReferral(record);
    if (record[PACK_PRICE].hasValue())
        pack.price = Price{record[PACK_PRICE].asNumber(), record[PACK_CURRENCY].asText()};
    if (pack.kind == Kind::Loyalty) {
        pack.subtitle = LoyaltyTexts::summary(record);
        if (pack.price)
            pack.price->freeTextKey =
                MonthlyLoyaltyManager::instance().pending() ? "monthly_loyalty_claiming" : "monthly_loyalty_claim";
    }
    if (const Value& discount = record[PACK_DISCOUNT]; discount.isObject()) {
        pack.discount =
            ShopDiscount{discount[DISCOUNT_TYPE].textOr(discount[DISCOUNT_TYPE_FORMER].asText()),
                         discount[DISCOUNT_VALUE].numberOr(0), discount[DISCOUNT_ORIGINAL_PRICE].numberOr(0),
                         discount[DISCOUNT_PREVIEW_OLD_PRICE].boolOr(true)};
    }
    for (const Value& item : record[PACK_CONTENTS].items()) {
        pack.contents.push_back({fromWireName<PackItemType>(item[PACK_ITEM_TYPE].asText()), item[PACK_ITEM_ID].asText(),
                                 item[PACK_ITEM_GRAPHIC].asText(), item[PACK_ITEM_QUANTITY].optionalNumber(),
                                 toUint32(item[PACK_ITEM_QUANTITY_COLOR].numberOr(COLOR_WHITE))});
    }
    return pack;
}

bool ShopPackage::isClaimable() const {
    return kind != Kind::ReferredPlayers || referral.canClaimReferred;
}

bool ShopPackage::isAllowedForActiveServer() const {
    if (kind != Kind::SocialFollow)
        return true;
    const std::optional<ServerTarget> connected = Hub::serverTarget();
    const ServerTarget active = connected ? *connected : ServerTargetResolver::resolve().target;
    const bool mirrorsServer1 =
        active == ServerTarget::Test || (active == ServerTarget::Local && PlatformUtil::isDebugger());
    const std::optional<ServerTarget> meant = parseServerTarget(referral.clientTarget);
    return meant == active || (meant == ServerTarget::Server1 && mirrorsServer1);
}

std::optional<Price> ShopPackage::oldPrice() const {
    if (!price || !discount || !discount->previewOldPrice || soldOut)
        return std::nullopt;
    const std::optional<double> original = discount->originalPrice(price->amount);
    return original ? std::optional(Price{*original, price->currency}) : std::nullopt;
}

}  // namespace brannoc

#include "protocol/Shop.h"

#include "platform/core/Numbers.h"
#include "protocol/ChestCatalog.h"
#include "protocol/Chests.h"
#include "protocol/Loyalty.h"
#include "protocol/Reading.h"

#include <cmath>

namespace brannoc {

namespace {

PackItem readPackItem(const Value& item) {
    const Value& color = item[PACK_ITEM_QUANTITY_COLOR];
    return {.type = readWireName<PackItemType>(item[PACK_ITEM_TYPE]),
            .id = item[PACK_ITEM_ID].asText(),
            .graphic = item[PACK_ITEM_GRAPHIC].asText(),
            .quantity = item[PACK_ITEM_QUANTITY].optionalNumber(),
            .quantityColor = color.hasValue() ? std::optional(toUint32(color.asNumber())) : std::nullopt,
            .chestCatalog = sharedIfAny(readCarriedChestCatalog(item[KEY_CHEST_CATALOG]))};
}

std::optional<PackDiscount> readDiscount(const Value& discount) {
    if (!discount.isObject())
        return std::nullopt;
    const Value& type = discount[DISCOUNT_TYPE].hasValue() ? discount[DISCOUNT_TYPE] : discount[DISCOUNT_TYPE_FORMER];
    return PackDiscount{.type = readWireName<DiscountType>(type),
                        .value = discount[DISCOUNT_VALUE].numberOr(0),
                        .statedOriginalPrice = discount[DISCOUNT_ORIGINAL_PRICE].numberOr(0),
                        .previewOldPrice = discount[DISCOUNT_PREVIEW_OLD_PRICE].boolOr(true)};
}

/// A whole number goes out as one, as the catalogue's own numbers do.
Value numberValue(double number) {
    constexpr double WHOLE_LIMIT = 0x1p53;
    const bool whole = std::trunc(number) == number && std::abs(number) < WHOLE_LIMIT;
    return whole ? Value(static_cast<std::int64_t>(number)) : Value(number);
}

Value numberValue(const std::optional<double>& number) {
    return number ? numberValue(*number) : Value();
}

Value packItemDocument(const PackItem& item) {
    return Value::object()
        .set(PACK_ITEM_TYPE, item.type ? Value(wireName(*item.type)) : Value())
        .set(PACK_ITEM_ID, textUnlessEmpty(item.id))
        .set(PACK_ITEM_GRAPHIC, textUnlessEmpty(item.graphic))
        .set(PACK_ITEM_QUANTITY, numberValue(item.quantity))
        .set(PACK_ITEM_QUANTITY_COLOR, item.quantityColor ? Value(std::int64_t{*item.quantityColor}) : Value())
        .set(KEY_CHEST_CATALOG, item.chestCatalog ? carriedChestCatalogDocument(*item.chestCatalog) : Value());
}

Value discountDocument(const PackDiscount& discount) {
    return Value::object({{DISCOUNT_TYPE, discount.type ? wireName(*discount.type) : ""}})
        .set(DISCOUNT_VALUE, discount.value != 0 ? numberValue(discount.value) : Value())
        .set(DISCOUNT_ORIGINAL_PRICE,
             discount.statedOriginalPrice != 0 ? numberValue(discount.statedOriginalPrice) : Value())
        .set(DISCOUNT_PREVIEW_OLD_PRICE, discount.previewOldPrice ? Value() : Value(false));
}

/// Nothing for the standing that an absent one reads as.
Value standingDocument(const ReferralStanding& standing) {
    return standing == ReferralStanding{} ? Value() : referralStandingDocument(standing);
}

}  // namespace

int PackItem::chestId() const {
    return toInt32(parseNumber(id));
}

ReferralStanding readReferralStanding(const Value& standing) {
    const Value& canClaimReferred = standing[REFERRAL_CAN_CLAIM_REFERRED];
    return {.canSetReferrer = !standing[REFERRAL_CAN_SET_REFERRER].isFalse(),
            .canClaimReferrer = standing[REFERRAL_CAN_CLAIM_REFERRER].isTrue(),
            .canClaimReferred = canClaimReferred.hasValue() ? std::optional(canClaimReferred.asBool()) : std::nullopt,
            .playerTag = standing[REFERRAL_PLAYER_TAG].optionalText(),
            .progressText = standing[REFERRAL_PROGRESS_TEXT].asText()};
}

Value referralStandingDocument(const ReferralStanding& standing) {
    return Value::object({{REFERRAL_CAN_SET_REFERRER, standing.canSetReferrer},
                          {REFERRAL_CAN_CLAIM_REFERRER, standing.canClaimReferrer}})
        .set(REFERRAL_CAN_CLAIM_REFERRED, standing.canClaimReferred)
        .set(REFERRAL_PLAYER_TAG, standing.playerTag)
        .set(REFERRAL_PROGRESS_TEXT, standing.progressText);
}

PackListing readPackListing(const Value& pack) {
    const Value& offerId = pack[PACK_SPECIAL_OFFER_ID];
    const std::optional<PackType> type = readWireName<PackType>(pack[PACK_TYPE]);
    return {.type = type,
            .sku = pack[PACK_SKU].asText(),
            .pageId = pack[PACK_PAGE_ID].optionalText(),
            .price = pack[PACK_PRICE].numberOr(NOT_A_NUMBER),
            .currency = pack[PACK_CURRENCY].optionalText(),
            .priceCampaignId = pack[PACK_PRICE_CAMPAIGN_ID].optionalText(),
            .contents = readAll(pack[PACK_CONTENTS], readPackItem),
            .specialOfferId = offerId.asNumber() > 0 ? std::optional(offerId.asText()) : std::nullopt,
            .expiresAt = pack[PACK_EXPIRES_AT].asNumber(),
            .remainingSeconds = pack[PACK_REMAINING_SECONDS].optionalNumber(),
            .position = pack[PACK_POSITION].asInt(),
            .soldOut = pack[PACK_SOLD_OUT].asBool(),
            .slotType = pack[PACK_SLOT_TYPE].asText(),
            .name = pack[PACK_NAME].optionalText(),
            .title = pack[PACK_TITLE_TEXT].optionalText(),
            .titleId = pack[PACK_TITLE].asText(),
            .subtitleId = pack[PACK_SUBTITLE].asText(),
            .color = pack[PACK_BG_COLOR].optionalText(),
            .hasHeader = pack[PACK_HAS_HEADER].asBool(),
            .hasRibbon = pack[PACK_HAS_RIBBON].asBool(),
            .background = pack[PACK_BACKGROUND].optionalText(),
            .panelHeight = pack[PACK_PANEL_HEIGHT].numberOr(0),
            .discount = readDiscount(pack[PACK_DISCOUNT]),
            .standing = readReferralStanding(pack[REFERRAL_PAGE_STANDING]),
            .pendingCount = pack[REFERRAL_PENDING_COUNT].asInt(),
            .claimProgressText = pack[REFERRAL_CLAIM_PROGRESS_TEXT].asText(),
            .actionUrl = pack[REFERRAL_ACTION_URL].asText(),
            .clientTarget = pack[REFERRAL_CLIENT_TARGET].asText(),
            .loyalty = type == PackType::MonthlyLoyalty ? std::make_shared<const LoyaltyPack>(readLoyaltyPack(pack))
                                                        : nullptr};
}

Value packDocument(const PackListing& pack) {
    const std::optional<std::int64_t> offerId = pack.specialOfferId ? parseInteger(*pack.specialOfferId) : std::nullopt;
    Value document = Value::object();
    document.set(PACK_TYPE, pack.type ? Value(wireName(*pack.type)) : Value())
        .set(PACK_SKU, pack.sku)
        .set(PACK_PAGE_ID, pack.pageId)
        .set(PACK_TITLE, textUnlessEmpty(pack.titleId))
        .set(PACK_TITLE_TEXT, pack.title)
        .set(PACK_SUBTITLE, textUnlessEmpty(pack.subtitleId))
        .set(PACK_NAME, pack.name)
        .set(PACK_SLOT_TYPE, textUnlessEmpty(pack.slotType))
        .set(PACK_BG_COLOR, pack.color)
        .set(PACK_HAS_HEADER, pack.hasHeader ? Value(true) : Value())
        .set(PACK_HAS_RIBBON, pack.hasRibbon ? Value(true) : Value())
        .set(PACK_BACKGROUND, pack.background)
        .set(PACK_PANEL_HEIGHT, pack.panelHeight != 0 ? numberValue(pack.panelHeight) : Value())
        .set(PACK_PRICE, std::isnan(pack.price) ? Value() : numberValue(pack.price))
        .set(PACK_CURRENCY, pack.currency)
        .set(PACK_PRICE_CAMPAIGN_ID, pack.priceCampaignId)
        .set(PACK_DISCOUNT, pack.discount ? discountDocument(*pack.discount) : Value())
        .set(PACK_CONTENTS, documentsOf(pack.contents, packItemDocument))
        .set(PACK_SPECIAL_OFFER_ID, offerId)
        .set(PACK_REMAINING_SECONDS, numberValue(pack.remainingSeconds))
        .set(PACK_EXPIRES_AT, pack.expiresAt > 0 ? numberValue(pack.expiresAt) : Value())
        .set(PACK_POSITION, pack.position != 0 ? Value(pack.position) : Value())
        .set(PACK_SOLD_OUT, pack.soldOut)
        .set(REFERRAL_PAGE_STANDING, standingDocument(pack.standing))
        .set(REFERRAL_PENDING_COUNT, pack.pendingCount != 0 ? Value(pack.pendingCount) : Value())
        .set(REFERRAL_CLAIM_PROGRESS_TEXT, textUnlessEmpty(pack.claimProgressText))
        .set(REFERRAL_ACTION_URL, textUnlessEmpty(pack.actionUrl))
        .set(REFERRAL_CLIENT_TARGET, textUnlessEmpty(pack.clientTarget));
    if (pack.loyalty)
        writeLoyaltyPack(*pack.loyalty, document);
    return document;
}

bool PackListing::operator==(const PackListing& other) const {
    return packDocument(*this) == packDocument(other);
}

ShopPageListing readShopPage(const Value& page) {
    ShopPageListing listing{.id = page[PACK_PAGE_ID].asText(),
                            .color = page[PAGE_COLOR].asText(),
                            .rows = page[PAGE_ROWS].intOr(2),
                            .standing = readReferralStanding(page[REFERRAL_PAGE_STANDING])};
    const Value given =
        Value::object({{PACK_PAGE_ID, page[PACK_PAGE_ID]}, {REFERRAL_PAGE_STANDING, page[REFERRAL_PAGE_STANDING]}});
    listing.packs =
        readAll(page[PAGE_PACKAGES], [&given](const Value& pack) { return readPackListing(Value(given).merge(pack)); });
    return listing;
}

Value shopPageDocument(const ShopPageListing& page) {
    Value packs = Value::array();
    for (const PackListing& pack : page.packs) {
        Value document = packDocument(pack);
        if (pack.standing == page.standing)
            document.erase(REFERRAL_PAGE_STANDING);
        packs.push(std::move(document));
    }
    return Value::object({{PACK_PAGE_ID, page.id}})
        .set(PAGE_COLOR, textUnlessEmpty(page.color))
        .set(PAGE_ROWS, page.rows)
        .set(REFERRAL_PAGE_STANDING, standingDocument(page.standing))
        .set(PAGE_PACKAGES, std::move(packs));
}

LoyaltyState readLoyaltyState(const Value& state) {
    const Value& owner = state[LOYALTY_OWNER];
    const Value& page = state[LOYALTY_SHOP_PAGE];
    return {.stated = state.has(LOYALTY_ENABLED),
            .isEnable = state[LOYALTY_ENABLED].asBool(),
            .phase = readWireName<LoyaltyPhase>(state[LOYALTY_PHASE]),
            .rewardMonth = state[LOYALTY_REWARD_MONTH].asText(),
            .serverTime = state[LOYALTY_SERVER_TIME].asInt64(),
            .accountEligible = state[LOYALTY_ACCOUNT_ELIGIBLE].optionalBool(),
            .owner = owner.hasValue() ? std::optional(owner.asInt()) : std::nullopt,
            .endsAt = state[LOYALTY_CLAIM_EXPIRES_AT].int64Or(state[LOYALTY_NEXT_REFRESH_AT].asInt64()),
            .shopPage = page.isObject() ? std::optional(readShopPage(page)) : std::nullopt};
}

Value loyaltyStateDocument(const LoyaltyState& state) {
    const bool available = state.phase == LoyaltyPhase::Available;
    return Value::object()
        .set(LOYALTY_ENABLED, state.stated ? Value(state.isEnable) : Value())
        .set(LOYALTY_PHASE, state.phase ? Value(wireName(*state.phase)) : Value())
        .set(LOYALTY_REWARD_MONTH, textUnlessEmpty(state.rewardMonth))
        .set(LOYALTY_SERVER_TIME, state.serverTime != 0 ? Value(state.serverTime) : Value())
        .set(LOYALTY_OWNER, state.owner)
        .set(LOYALTY_ACCOUNT_ELIGIBLE, state.accountEligible)
        .set(available ? LOYALTY_CLAIM_EXPIRES_AT : LOYALTY_NEXT_REFRESH_AT,
             state.endsAt != 0 ? Value(state.endsAt) : Value())
        .set(LOYALTY_SHOP_PAGE, state.shopPage ? shopPageDocument(*state.shopPage) : Value());
}

UserShop readUserShop(const Value& shop) {
    const Value& transition = shop[SHOP_PRICE_TRANSITION];
    UserShop read{.listsPages = shop[SHOP_PAGES].isArray(),
                  .monthlyLoyalty = shop[SHOP_MONTHLY_LOYALTY].hasValue()
                                        ? std::optional(readLoyaltyState(shop[SHOP_MONTHLY_LOYALTY]))
                                        : std::nullopt,
                  .attention = shop[SHOP_ATTENTION][SHOP_ACTIVE].isTrue(),
                  .priceTransition = {.active = transition[SHOP_ACTIVE].asBool(),
                                      .remainingSeconds = transition[PACK_REMAINING_SECONDS].asInt(),
                                      .titleId = transition[PRICE_TRANSITION_TITLE].optionalText(),
                                      .bodyId = transition[PRICE_TRANSITION_BODY].optionalText()}};
    for (const Value& page : shop[SHOP_PAGES].items()) {
        if (page.isObject())
            read.pages.push_back(readShopPage(page));
    }
    return read;
}

Value userShopDocument(const UserShop& shop) {
    const PriceTransition& transition = shop.priceTransition;
    return Value::object(
               {{SHOP_PAGES, documentsOf(shop.pages, shopPageDocument)},
                {SHOP_MONTHLY_LOYALTY, shop.monthlyLoyalty ? loyaltyStateDocument(*shop.monthlyLoyalty) : Value()},
                {SHOP_ATTENTION, Value::object({{SHOP_ACTIVE, shop.attention}})}})
        .set(SHOP_PRICE_TRANSITION,
             transition.active
                 ? Value::object({{SHOP_ACTIVE, true}, {PACK_REMAINING_SECONDS, transition.remainingSeconds}})
                       .set(PRICE_TRANSITION_TITLE, transition.titleId)
                       .set(PRICE_TRANSITION_BODY, transition.bodyId)
                 : Value());
}

}  // namespace brannoc

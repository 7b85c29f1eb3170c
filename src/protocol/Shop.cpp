#include "protocol/Shop.h"

#include "protocol/Loyalty.h"
#include "protocol/Reading.h"

namespace brannoc {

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
        .set(REFERRAL_PAGE_STANDING,
             page.standing == ReferralStanding{} ? Value() : referralStandingDocument(page.standing))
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

TypedObject userShopAnswerFields(const UserShop& shop) {
    return {{KEY_SHOP_CONFIG_DATA, TypedObject::fromValue(userShopDocument(shop))}};
}

TypedObject adsRemovedStatsFields(bool removed) {
    return {{KEY_INTERSTITIAL_ADS_DISABLED, removed}};
}

std::optional<bool> readAdsRemovedStats(const TypedObject& stats) {
    return stats.optBool(KEY_INTERSTITIAL_ADS_DISABLED);
}

std::optional<UserShop> readUserShopAnswer(const TypedObject& answer) {
    const Value shop = answer[KEY_SHOP_CONFIG_DATA].toValue();
    return shop.hasValue() ? std::optional(readUserShop(shop)) : std::nullopt;
}

}  // namespace brannoc

/*
 * Reads a shop pack's record into a `PackListing` and writes it back, with its items, its
 * discount, its referral standing and, for one type of pack, its loyalty part. The two directions
 * mirror each other: where the writer passes an empty value for a field that holds its default,
 * the reader supplies that same default, so the two must change together. Equality is built on the
 * writer too, which makes `packDocument` the definition of what counts as a difference between two
 * listings.
 */
#include "protocol/PackListing.h"

#include "platform/core/Numbers.h"
#include "protocol/ChestCatalog.h"
#include "protocol/Chests.h"
#include "protocol/Loyalty.h"
#include "protocol/PackKinds.h"
#include "protocol/Reading.h"

#include <cmath>

namespace brannoc {

namespace {

PackItem readPackItem(const Value& item) {
    // The colour is optional: 0 is a colour of its own, so an absent one must not collapse into
    // it.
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
    // The current key wins wherever it has a value, and the former one is only a fallback. The
    // writer uses the current key alone, so a discount read under the former key goes out under
    // the current one.
    const Value& type = discount[DISCOUNT_TYPE].hasValue() ? discount[DISCOUNT_TYPE] : discount[DISCOUNT_TYPE_FORMER];
    return PackDiscount{.type = readWireName<DiscountType>(type),
                        .value = discount[DISCOUNT_VALUE].numberOr(0),
                        .statedOriginalPrice = discount[DISCOUNT_ORIGINAL_PRICE].numberOr(0),
                        .previewOldPrice = discount[DISCOUNT_PREVIEW_OLD_PRICE].boolOr(true)};
}

/// A whole number goes out as one, as the catalogue's own numbers do.
Value numberValue(double number) {
    // Below 2^53 a double holds whole numbers exactly, so the cast loses nothing: 499.0 goes out
    // as 499, while 4.99 stays a double. The test also guards the cast, which is undefined for
    // values out of range: NaN fails the comparison with itself, and infinity, which equals its
    // own truncation, fails the limit.
    constexpr double WHOLE_LIMIT = 0x1p53;
    const bool whole = std::trunc(number) == number && std::abs(number) < WHOLE_LIMIT;
    return whole ? Value(static_cast<std::int64_t>(number)) : Value(number);
}

Value numberValue(const std::optional<double>& number) {
    return number ? numberValue(*number) : Value();
}

// The quantity is optional, so a stated 0 is written as 0 and stays distinct from an absent one.
// The colour is widened to 64 bits so that one above 0x7FFFFFFF, such as 0xFFFF0000, goes out as a
// positive number.
Value packItemDocument(const PackItem& item) {
    return Value::object()
        .set(PACK_ITEM_TYPE, item.type ? Value(wireName(*item.type)) : Value())
        .set(PACK_ITEM_ID, textUnlessEmpty(item.id))
        .set(PACK_ITEM_GRAPHIC, textUnlessEmpty(item.graphic))
        .set(PACK_ITEM_QUANTITY, numberValue(item.quantity))
        .set(PACK_ITEM_QUANTITY_COLOR, item.quantityColor ? Value(std::int64_t{*item.quantityColor}) : Value())
        .set(KEY_CHEST_CATALOG, item.chestCatalog ? carriedChestCatalogDocument(*item.chestCatalog) : Value());
}

// The type is set even when it is unknown. The other fields are set only where they differ from
// what `readDiscount` assumes without them: 0 for both numbers and true for the preview flag, of
// which only false is therefore written.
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

// Parsed from the text on each call, so an id of "12" gives 12; it means something only for an
// item whose id is a chest's number.
int PackItem::chestId() const {
    return toInt32(parseNumber(id));
}

// The flags default in opposite directions: setting a referrer is allowed unless the record says
// false, while the referrer's claim needs an explicit true. The claim for referred players keeps a
// third state, unsaid, apart from false.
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
    // Read ahead of the rest because it also decides, at the end, whether the loyalty part is
    // read.
    const std::optional<PackType> type = readWireName<PackType>(pack[PACK_TYPE]);
    // A missing price becomes NaN rather than 0, so that it cannot pass for a free pack. An offer
    // id counts only above 0 and is kept as text: 17 becomes "17", while 0 leaves the pack without
    // an offer.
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

Value packContentsDocument(const PackListing& pack) {
    return documentsOf(pack.contents, packItemDocument);
}

Value packDocument(const PackListing& pack) {
    // The id is held as text but goes out as an integer, so "17" is written as 17; a text that
    // does not parse as one yields no id.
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
        .set(PACK_CONTENTS, packContentsDocument(pack))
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
    // The loyalty fields go into the pack's own record, not a nested one, because
    // `readLoyaltyPack` is given that same record.
    if (pack.loyalty)
        writeLoyaltyPack(*pack.loyalty, document);
    return document;
}

// Comparing documents makes two missing prices equal, though NaN never equals NaN, and compares
// loyalty parts and chest catalogues by what is written of them, not by pointer. Values that are
// written alike count as equal, such as an expiry of 0 and one of -5. A new field takes part only
// once `packDocument` writes it, and each comparison builds both documents.
bool PackListing::operator==(const PackListing& other) const {
    return packDocument(*this) == packDocument(other);
}

}  // namespace brannoc

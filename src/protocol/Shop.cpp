#include "protocol/Shop.h"

namespace brannoc {

PackListing readPackListing(const Value& pack) {
    const Value& offerId = pack[PACK_SPECIAL_OFFER_ID];
    return {.type = pack[PACK_TYPE].asText(),
            .sku = pack[PACK_SKU].asText(),
            .pageId = pack[PACK_PAGE_ID].optionalText(),
            .price = pack[PACK_PRICE].asNumber(),
            .currency = pack[PACK_CURRENCY].optionalText(),
            .priceCampaignId = pack[PACK_PRICE_CAMPAIGN_ID].optionalText(),
            .contents = pack[PACK_CONTENTS],
            .specialOfferId = offerId.asNumber() > 0 ? std::optional(offerId.asText()) : std::nullopt,
            .expiresAt = pack[PACK_EXPIRES_AT].asNumber(),
            .remainingSeconds = pack[PACK_REMAINING_SECONDS].optionalNumber(),
            .soldOut = pack[PACK_SOLD_OUT].asBool(),
            .document = pack};
}

}  // namespace brannoc

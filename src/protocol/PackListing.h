#pragma once

// A pack as the shop lists it and a purchase quotes it: its fields, its contents, its discount and, of a referral's
// pack, the player's referral standing, with their codecs.

#include "platform/core/Numbers.h"
#include "platform/core/Value.h"
#include "protocol/Discounts.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brannoc {

// Held apart, so that what names a pack need not name the chest's catalogue, the monthly loyalty's or the kinds of
// pack (PackKinds.h).
struct ChestCatalogTables;
struct LoyaltyPack;
enum class PackItemType;
enum class PackType;

// The fields of a pack, as the shop lists it and as a purchase quotes it
inline constexpr char PACK_TYPE[] = "packageType";
inline constexpr char PACK_SKU[] = "sku";
inline constexpr char PACK_PRICE[] = "price";
inline constexpr char PACK_CURRENCY[] = "currency";
inline constexpr char PACK_CONTENTS[] = "contents";
inline constexpr char PACK_PAGE_ID[] = "pageId";
/// The price change that the listed price predates, if any.
inline constexpr char PACK_PRICE_CAMPAIGN_ID[] = "priceTransitionCampaignId";
/// Which of the shop's slots it fills; a referral's pack may be told by it rather than by its type.
inline constexpr char PACK_SLOT_TYPE[] = "slotType";
/// A name for the logs; the title shows where there is none.
inline constexpr char PACK_NAME[] = "name";
/// A title as it is shown, in place of the key of one.
inline constexpr char PACK_TITLE_TEXT[] = "title";
inline constexpr char PACK_TITLE[] = "titleID";
inline constexpr char PACK_SUBTITLE[] = "subtitleID";
inline constexpr char PACK_BG_COLOR[] = "bgColor";
inline constexpr char PACK_HAS_HEADER[] = "hasHeader";
inline constexpr char PACK_HAS_RIBBON[] = "hasRibbon";
inline constexpr char PACK_SOLD_OUT[] = "soldOut";
inline constexpr char PACK_DISCOUNT[] = "discount";
/// A picture behind the pack, in place of the one that its colour, header and ribbon make.
inline constexpr char PACK_BACKGROUND[] = "forceBackSkinName";
/// The pack's height, where it is not as high as its content.
inline constexpr char PACK_PANEL_HEIGHT[] = "panelHeight";
// An offer's, beside those above
inline constexpr char PACK_SPECIAL_OFFER_ID[] = "specialOfferId";
inline constexpr char PACK_REMAINING_SECONDS[] = "remainingSeconds";
/// Milliseconds since 1970, from a server that gives no remaining seconds.
inline constexpr char PACK_EXPIRES_AT[] = "expirationTs";
inline constexpr char PACK_POSITION[] = "positionIndex";

// An item of its contents
inline constexpr char PACK_ITEM_TYPE[] = "itemType";
/// A currency's name, a card's or an emote's id, a boost's id.
inline constexpr char PACK_ITEM_ID[] = "itemId";
inline constexpr char PACK_ITEM_QUANTITY[] = "quantity";
/// A skin's number, or the picture of a currency.
inline constexpr char PACK_ITEM_GRAPHIC[] = "graphicID";
/// The colour of its quantity, as a number.
inline constexpr char PACK_ITEM_QUANTITY_COLOR[] = "quantityColor";

// The player's referral standing, of an answer and of the referral page
inline constexpr char REFERRAL_CAN_SET_REFERRER[] = "canSetReferrer";
inline constexpr char REFERRAL_CAN_CLAIM_REFERRER[] = "canClaimReferrer";
inline constexpr char REFERRAL_CAN_CLAIM_REFERRED[] = "canClaimReferredPlayers";
inline constexpr char REFERRAL_PLAYER_TAG[] = "playerTag";
/// "3/10": the players referred, of the most that count.
inline constexpr char REFERRAL_PROGRESS_TEXT[] = "referredPlayerProgressText";
// The referral page: the standing, and what its packs add
inline constexpr char REFERRAL_PAGE_STANDING[] = "state";
inline constexpr char REFERRAL_PENDING_COUNT[] = "referredPlayerPendingCount";
inline constexpr char REFERRAL_CLAIM_PROGRESS_TEXT[] = "claimProgressText";
/// Of the social-follow pack: the server whose accounts it pays, and the page to visit.
inline constexpr char REFERRAL_CLIENT_TARGET[] = "clientTarget";
inline constexpr char REFERRAL_ACTION_URL[] = "actionUrl";

/// An item of a pack's contents.
struct PackItem {
    /// Nothing for a kind that this game does not know, which shows as an unknown item.
    std::optional<PackItemType> type;
    std::string id;
    std::string graphic;
    std::optional<double> quantity;
    /// Nothing for the usual white.
    std::optional<std::uint32_t> quantityColor;
    /// Of a chest: what it may hold (ChestCatalog.h); none where the pack does not say, or says it in a way that
    /// cannot be read.
    std::shared_ptr<const ChestCatalogTables> chestCatalog;

    /// A chest is told by its number.
    int chestId() const;
};

/// A discount, of a pack or of the piggy bank.
struct PackDiscount {
    /// Nothing for a type outside the table, which shows no badge and derives no price.
    std::optional<DiscountType> type = {};
    double value = 0;
    /// 0 where the server states none.
    double statedOriginalPrice = 0;
    bool previewOldPrice = true;
};

/// The player's referral standing, as the referral page and a referral's answer give it.
struct ReferralStanding {
    bool canSetReferrer = true;
    bool canClaimReferrer = false;
    /// Nothing where the server leaves it to the count of invited players whose reward is due.
    std::optional<bool> canClaimReferred;
    std::optional<std::string> playerTag;
    std::string progressText;

    bool operator==(const ReferralStanding&) const = default;
};

ReferralStanding readReferralStanding(const Value& standing);
Value referralStandingDocument(const ReferralStanding& standing);

/// A pack as the shop's pages list it, with what a purchase of it, its reports, the offers' markers and the views that
/// draw it read.
struct PackListing {
    /// Nothing for a pack of no type, or of one outside the table.
    std::optional<PackType> type;
    std::string sku;
    /// Absent is not empty: a pack without a page of its own is told by the page that lists it.
    std::optional<std::string> pageId;
    /// NaN when it has none.
    double price = NOT_A_NUMBER;
    /// Absent is not empty, for the reports.
    std::optional<std::string> currency;
    std::optional<std::string> priceCampaignId;
    std::vector<PackItem> contents;
    /// Of an offer: its id as the server words it, present only when it is above 0.
    std::optional<std::string> specialOfferId;
    /// Milliseconds since 1970; 0 or less, or NaN, when it does not expire.
    double expiresAt = 0;
    std::optional<double> remainingSeconds;
    /// Of the daily deals: their order.
    int position = 0;
    bool soldOut = false;

    std::string slotType;
    std::optional<std::string> name;
    /// A title as it is shown, in place of the key of one.
    std::optional<std::string> title;
    std::string titleId;
    std::string subtitleId;
    std::optional<std::string> color;
    bool hasHeader = false;
    bool hasRibbon = false;
    std::optional<std::string> background;
    /// 0 for as high as its content.
    double panelHeight = 0;
    std::optional<PackDiscount> discount;

    /// Of a referral's pack: the player's standing, and what the pack adds to it.
    ReferralStanding standing;
    int pendingCount = 0;
    std::string claimProgressText;
    std::string actionUrl;
    std::string clientTarget;

    /// Of the monthly loyalty's pack, which its type names (Loyalty.h).
    std::shared_ptr<const LoyaltyPack> loyalty;

    /// Alike when they write the same document, so that a price that is not a number matches its like.
    bool operator==(const PackListing& other) const;
};

/// Reads loosely, as a document's fields read: an absent field is empty, 0 or false, save as said above.
PackListing readPackListing(const Value& pack);
/// Writes what reads back as the same listing, leaving out what reads as its fallback.
Value packDocument(const PackListing& pack);
/// Its contents as `packDocument` writes them.
Value packContentsDocument(const PackListing& pack);

}  // namespace brannoc

#pragma once
// The words of the shop: its purchases, its kinds of pack and its referrals.

#include "platform/core/Numbers.h"
#include "platform/core/Value.h"
#include "protocol/Discounts.h"
#include "protocol/WireNames.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brannoc {

// Held apart, so that what names the shop's words need not name the chest's catalogue or the monthly loyalty's.
struct ChestCatalogTables;
struct LoyaltyPack;
enum class LoyaltyPhase;

inline constexpr char PAYMENT_PROVIDER_WALLET[] = "wallet";
inline constexpr char PURPOSE_SHOP_PACKAGE[] = "shop_package";
/// Also the sku of its quote, whose type is `PackType::PiggyBank`.
inline constexpr char PURPOSE_PIGGY_BANK[] = "mvp_piggy_bank";

// The shop, as it is answered: its pages, and beside them the monthly loyalty's state and the shop's notices
inline constexpr char SHOP_PAGES[] = "shopPages";
inline constexpr char SHOP_MONTHLY_LOYALTY[] = "monthlyLoyalty";
inline constexpr char SHOP_ATTENTION[] = "shopAttention";
inline constexpr char SHOP_PRICE_TRANSITION[] = "priceTransition";
/// Of the notices: whether each is on.
inline constexpr char SHOP_ACTIVE[] = "active";
/// Of the price change's notice, beside its `PACK_REMAINING_SECONDS`: the keys of its own title and body, if any.
inline constexpr char PRICE_TRANSITION_TITLE[] = "titleId";
inline constexpr char PRICE_TRANSITION_BODY[] = "bodyId";
// A page, beside its `PACK_PAGE_ID`
inline constexpr char PAGE_PACKAGES[] = "packages";
inline constexpr char PAGE_COLOR[] = "pageColor";
inline constexpr char PAGE_ROWS[] = "numRows";
/// Pages whose packs the server lists for each player: its offers, under either id, and the day's deals.
inline constexpr char PAGE_ID_SPECIAL_OFFERS[] = "special_offers";
inline constexpr char PAGE_ID_SPECIAL_OFFER[] = "special_offer";
inline constexpr char PAGE_ID_DAILY_DEALS[] = "daily_deals";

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

/// What a pack's contents hold.
enum class PackItemType { Currency, Cartridge, Skin, Emote, Chest, ChestBoost };
template <>
struct WireNames<PackItemType> {
    static constexpr auto NAMES =
        wireTable<PackItemType::ChestBoost>("currency", "cartridge", "skin", "emote", "chest", "chest_boost");
};
// An item of its contents
inline constexpr char PACK_ITEM_TYPE[] = "itemType";
/// A currency's name, a card's or an emote's id, a boost's id.
inline constexpr char PACK_ITEM_ID[] = "itemId";
inline constexpr char PACK_ITEM_QUANTITY[] = "quantity";
/// A skin's number, or the picture of a currency.
inline constexpr char PACK_ITEM_GRAPHIC[] = "graphicID";
/// The colour of its quantity, as a number.
inline constexpr char PACK_ITEM_QUANTITY_COLOR[] = "quantityColor";

inline constexpr char CURRENCY_COIN[] = "coin";
inline constexpr char CURRENCY_GEM[] = "gem";

/// The monthly loyalty's pack in the shop: the pack's sku and type, and the id of the page that shows it.
inline constexpr char MONTHLY_LOYALTY[] = "monthly_loyalty";

/// The packs that the shop tells apart by their type; every other pack has none.
enum class PackType { DailyDeal, SpecialOffer, Referrer, ReferredPlayers, SocialFollow, MonthlyLoyalty, PiggyBank };
template <>
struct WireNames<PackType> {
    static constexpr auto NAMES =
        wireTable<PackType::PiggyBank>("daily_deal", "special_offer", "referral_referrer", "referral_referred_players",
                                       "referral_social_follow", MONTHLY_LOYALTY, PURPOSE_PIGGY_BANK);
};

/// What a referral request does, under `KEY_ACTION`; its answer repeats it.
enum class ReferralAction { SetReferrer, ClaimReferrer, ClaimReferredPlayers, ClaimSocialFollow };
template <>
struct WireNames<ReferralAction> {
    static constexpr auto NAMES = wireTable<ReferralAction::ClaimSocialFollow>(
        "set_referrer", "claim_referrer", "claim_referred_players", "claim_social_follow");
};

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

// Why a referral is refused
inline constexpr char REFERRAL_REFUSED_LEVEL_REQUIRED[] = "referral_level_required";
inline constexpr char REFERRAL_REFUSED_ALREADY_SET[] = "referral_referrer_already_set";
inline constexpr char REFERRAL_REFUSED_NOT_FOUND[] = "referral_referrer_not_found";
inline constexpr char REFERRAL_REFUSED_SELF[] = "referral_self_not_allowed";
inline constexpr char REFERRAL_REFUSED_FULL[] = "referral_referrer_full";
inline constexpr char REFERRAL_REFUSED_DEVICE_REQUIRED[] = "referral_device_required";
inline constexpr char REFERRAL_REFUSED_SAME_DEVICE[] = "referral_same_device";
inline constexpr char REFERRAL_REFUSED_DEVICE_USED[] = "referral_device_already_used";
inline constexpr char REFERRAL_REFUSED_REFERRER_MISSING[] = "referral_referrer_missing";
inline constexpr char REFERRAL_REFUSED_ALREADY_CLAIMED[] = "referral_reward_already_claimed";
inline constexpr char REFERRAL_REFUSED_MAX_CLAIMED[] = "referral_max_claimed";
inline constexpr char REFERRAL_REFUSED_NONE_PENDING[] = "referral_no_pending_referred_players";
inline constexpr char REFERRAL_REFUSED_UNKNOWN_ACTION[] = "unknown_action";
// Refusals that another server gives
inline constexpr char REFERRAL_REFUSED_MISSING_USER[] = "missing_user_id";
inline constexpr char REFERRAL_REFUSED_INTERNAL[] = "referral_error";
inline constexpr char REFERRAL_REFUSED_INVALID_REFERRER[] = "referral_invalid_referrer";
inline constexpr char REFERRAL_REFUSED_USER_NOT_FOUND[] = "referral_user_not_found";
inline constexpr char REFERRAL_REFUSED_LOCK_TIMEOUT[] = "referral_lock_timeout";
inline constexpr char REFERRAL_REFUSED_DATABASE[] = "referral_db_error";
inline constexpr char REFERRAL_REFUSED_NO_REWARD[] = "referral_no_reward";
inline constexpr char SOCIAL_FOLLOW_DATABASE_ERROR[] = "social_follow_db_error";

inline constexpr char SOCIAL_FOLLOW_ALREADY_CLAIMED[] = "social_follow_reward_already_claimed";
inline constexpr char SOCIAL_FOLLOW_UNAVAILABLE[] = "social_follow_reward_unavailable";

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

/// A page of the shop.
struct ShopPageListing {
    std::string id;
    std::string color;
    int rows = 2;
    /// Of the referrals' page: the player's standing, which its packs share.
    ReferralStanding standing;
    std::vector<PackListing> packs;

    bool operator==(const ShopPageListing&) const = default;
};

/// Each pack is given the page's id and referral standing, unless it has its own.
ShopPageListing readShopPage(const Value& page);
/// A pack that shares the page's standing is given it by the page.
Value shopPageDocument(const ShopPageListing& page);

/// Where the monthly loyalty's reward stands, as the shop and the loyalty's answer carry it. Times are milliseconds on
/// the server's clock.
struct LoyaltyState {
    /// It says whether the reward is switched on; a state that does not is not taken.
    bool stated = false;
    bool isEnable = false;
    /// Nothing for a phase that the table lacks.
    std::optional<LoyaltyPhase> phase = {};
    std::string rewardMonth = {};
    std::int64_t serverTime = 0;
    std::optional<bool> accountEligible = {};
    /// The player that it is for, where it says.
    std::optional<int> owner = {};
    /// When an available reward can no longer be claimed, or else when the state is next refreshed; 0 for never.
    std::int64_t endsAt = 0;
    /// The page of the shop that offers the pack.
    std::optional<ShopPageListing> shopPage = {};
};

/// Reads loosely, as a document's fields read.
LoyaltyState readLoyaltyState(const Value& state);
/// Its end goes under the key of its phase: an available reward's claim expiry, or else the next refresh.
Value loyaltyStateDocument(const LoyaltyState& state);

/// The price change that the shop counts down to.
struct PriceTransition {
    bool active = false;
    int remainingSeconds = 0;
    /// The keys of its own title and body, if any.
    std::optional<std::string> titleId;
    std::optional<std::string> bodyId;
};

/// The shop, as it is answered.
struct UserShop {
    /// Those that are not documents are left out.
    std::vector<ShopPageListing> pages;
    /// Whether the answer lists pages at all: only then does the loyalty's page join them.
    bool listsPages = false;
    /// The monthly loyalty's state; nothing when it is not offered.
    std::optional<LoyaltyState> monthlyLoyalty;
    /// A sale is on.
    bool attention = false;
    PriceTransition priceTransition;
};

UserShop readUserShop(const Value& shop);
Value userShopDocument(const UserShop& shop);

// Requests
/// Also the name of its answer.
inline constexpr char REQ_USER_SHOP[] = "req_user_shop";
inline constexpr char REQ_SHOP_REFERRAL[] = "req_shop_referral";

// Answers
inline constexpr char CMD_SHOP_REFERRAL[] = "cmd_shop_referral";

// Keys
inline constexpr char KEY_INTERSTITIAL_ADS_DISABLED[] = "key_interstitial_ads_disabled";
inline constexpr char KEY_SHOP_CONFIG_DATA[] = "key_shop_config_data";
inline constexpr char KEY_REFERRER_PLAYER_TAG[] = "key_referrer_player_tag";
inline constexpr char KEY_REFERRAL_STATE[] = "key_referral_state";
inline constexpr char KEY_GRANTED_GEMS[] = "key_granted_gems";

}  // namespace brannoc

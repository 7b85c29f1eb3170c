#pragma once
// The shop as it is answered: its pages, the monthly loyalty's state that it carries, and its notices. A pack is in
// PackListing.h, the kinds of pack in PackKinds.h and the referrals in Referrals.h.

#include "platform/core/Value.h"
#include "protocol/PackListing.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoc {

class TypedObject;

// Held apart, so that what names the shop's words need not name the monthly loyalty's.
enum class LoyaltyPhase;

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
/// The answer that carries the shop, under its one key.
TypedObject userShopAnswerFields(const UserShop& shop);
/// The shop's share of the stats: whether the player bought the end of interstitial ads.
TypedObject adsRemovedStatsFields(bool removed);
/// Nothing where the stats do not say.
std::optional<bool> readAdsRemovedStats(const TypedObject& stats);
/// Nothing where the answer holds no shop.
std::optional<UserShop> readUserShopAnswer(const TypedObject& answer);

// Requests
/// Also the name of its answer.
inline constexpr char REQ_USER_SHOP[] = "req_user_shop";

// Keys
inline constexpr char KEY_INTERSTITIAL_ADS_DISABLED[] = "key_interstitial_ads_disabled";
inline constexpr char KEY_SHOP_CONFIG_DATA[] = "key_shop_config_data";

}  // namespace brannoc

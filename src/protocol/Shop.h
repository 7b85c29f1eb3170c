#pragma once
// The words of the shop: its purchases, its kinds of pack and its referrals.

namespace brannoc {

inline constexpr char PAYMENT_PROVIDER_WALLET[] = "wallet";
inline constexpr char PURPOSE_SHOP_PACKAGE[] = "shop_package";
/// Also the package type of its quote.
inline constexpr char PURPOSE_PIGGY_BANK[] = "mvp_piggy_bank";

// The fields of a pack, as the shop lists it and as a purchase quotes it
inline constexpr char PACK_TYPE[] = "packageType";
inline constexpr char PACK_SKU[] = "sku";
inline constexpr char PACK_PRICE[] = "price";
inline constexpr char PACK_CURRENCY[] = "currency";
inline constexpr char PACK_CONTENTS[] = "contents";
inline constexpr char PACK_PAGE_ID[] = "pageId";
/// The price change that the listed price predates, if any.
inline constexpr char PACK_PRICE_CAMPAIGN_ID[] = "priceTransitionCampaignId";

inline constexpr char CURRENCY_COIN[] = "coin";
inline constexpr char CURRENCY_GEM[] = "gem";

inline constexpr char PACKAGE_DAILY_DEAL[] = "daily_deal";
inline constexpr char PACKAGE_SPECIAL_OFFER[] = "special_offer";
inline constexpr char PACKAGE_REFERRER[] = "referral_referrer";
inline constexpr char PACKAGE_REFERRED_PLAYERS[] = "referral_referred_players";
inline constexpr char PACKAGE_SOCIAL_FOLLOW[] = "referral_social_follow";

inline constexpr char REFERRAL_ACTION_SET_REFERRER[] = "set_referrer";
inline constexpr char REFERRAL_ACTION_CLAIM_REFERRER[] = "claim_referrer";
inline constexpr char REFERRAL_ACTION_CLAIM_REFERRED_PLAYERS[] = "claim_referred_players";
inline constexpr char REFERRAL_ACTION_CLAIM_SOCIAL_FOLLOW[] = "claim_social_follow";

inline constexpr char SOCIAL_FOLLOW_ALREADY_CLAIMED[] = "social_follow_reward_already_claimed";
inline constexpr char SOCIAL_FOLLOW_UNAVAILABLE[] = "social_follow_reward_unavailable";

}  // namespace brannoc

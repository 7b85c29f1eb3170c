#pragma once

// What a pack is: the kinds of pack that the shop tells apart, the kinds of what a pack holds, and what a purchase is
// for. Its currencies are in Currency.h.

#include "protocol/Currency.h"
#include "protocol/WireNames.h"

namespace brannoc {

inline constexpr char PAYMENT_PROVIDER_WALLET[] = "wallet";
inline constexpr char PURPOSE_SHOP_PACKAGE[] = "shop_package";
/// Also the sku of its quote, whose type is `PackType::PiggyBank`.
inline constexpr char PURPOSE_PIGGY_BANK[] = "mvp_piggy_bank";

/// What a pack's contents hold.
enum class PackItemType { Currency, Cartridge, Skin, Emote, Chest, ChestBoost };
template <>
struct WireNames<PackItemType> {
    static constexpr auto NAMES =
        wireTable<PackItemType::ChestBoost>("currency", "cartridge", "skin", "emote", "chest", "chest_boost");
};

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

}  // namespace brannoc

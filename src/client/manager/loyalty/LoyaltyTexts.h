#pragma once

// How the monthly loyalty reward is put into words.

#include "platform/core/Text.h"

namespace brannoc {

struct LoyaltyPack;

namespace LoyaltyTexts {

inline constexpr char CHECKING_CLAIM[] = "monthly_loyalty_checking_claim";
inline constexpr char UNAVAILABLE[] = "monthly_loyalty_unavailable";

/// The locale key for one of the server's reason codes.
std::string errorKey(std::string_view code);
/// The key's text, with every "{name}" filled in.
std::string format(std::string_view key, std::initializer_list<std::pair<std::string_view, TextPiece>> values);
/// "2027-01-04 12:00", in UTC.
std::string dateText(std::int64_t epochMs);
/// The lines under the pack in the shop.
std::string summary(const LoyaltyPack& pack);

}  // namespace LoyaltyTexts
}  // namespace brannoc

#pragma once

// A discount, of a pack or of the piggy bank: its keys and its types.

#include "protocol/WireNames.h"

namespace brannoc {

/// Each is also the key of its badge's text.
enum class DiscountType { Value, Percent, Popular, Best };
template <>
struct WireNames<DiscountType> {
    static constexpr auto NAMES =
        wireTable<DiscountType::Best>("discount_value", "discount_percent", "discount_popular", "discount_best");
};

inline constexpr char DISCOUNT_TYPE[] = "type";
/// The type under the name that older servers give it.
inline constexpr char DISCOUNT_TYPE_FORMER[] = "discount_type";
inline constexpr char DISCOUNT_VALUE[] = "value";
inline constexpr char DISCOUNT_ORIGINAL_PRICE[] = "originalPrice";
inline constexpr char DISCOUNT_PREVIEW_OLD_PRICE[] = "previewOldPrice";

}  // namespace brannoc

#pragma once

// The shop as the server last sent it. Its readers share it, and also write into it: the loyalty page, the heights that
// the pages give their packs, and what has sold out since.

#include <optional>
#include <span>
#include <string_view>

namespace brannoc {

// Of Shop.h and PackListing.h, which its readers include as they need them.
struct UserShop;
struct ShopPageListing;
struct PackListing;

/// Nothing before the first answer.
std::optional<UserShop>& shopConfig();

/// None before the first answer.
std::span<const ShopPageListing> shopPages();
/// Null when there is none.
const ShopPageListing* findShopPage(std::string_view pageId);
/// The same page, to write into.
ShopPageListing* editShopPage(std::string_view pageId);
const PackListing* findShopPackage(std::string_view sku);

/// Until the next configuration.
void markShopPackageSoldOut(std::string_view sku);

}  // namespace brannoc

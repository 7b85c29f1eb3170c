/*
 * Holds the latest shop configuration in one shared optional and searches its pages and packs in
 * order. Before the first answer the lookups find nothing and marking does nothing. The spans and
 * pointers given out lead into the stored configuration, so they must not be kept once it is
 * replaced or its lists change size.
 */
#include "client/config/ShopConfig.h"

#include "platform/core/Runtime.h"
#include "protocol/Shop.h"

#include <algorithm>

namespace brannoc {
namespace {

struct HeldShopConfig {
    std::optional<UserShop> config;
};

}  // namespace

std::optional<UserShop>& shopConfig() {
    return service<HeldShopConfig>().config;
}

std::span<const ShopPageListing> shopPages() {
    return shopConfig() ? std::span<const ShopPageListing>(shopConfig()->pages) : std::span<const ShopPageListing>();
}

ShopPageListing* editShopPage(std::string_view pageId) {
    if (!shopConfig())
        return nullptr;
    std::vector<ShopPageListing>& pages = shopConfig()->pages;
    const auto page = std::ranges::find(pages, pageId, &ShopPageListing::id);
    return page == pages.end() ? nullptr : &*page;
}

const ShopPageListing* findShopPage(std::string_view pageId) {
    return editShopPage(pageId);
}

const PackListing* findShopPackage(std::string_view sku) {
    for (const ShopPageListing& page : shopPages()) {
        if (const auto pack = std::ranges::find(page.packs, sku, &PackListing::sku); pack != page.packs.end())
            return &*pack;
    }
    return nullptr;
}

void markShopPackageSoldOut(std::string_view sku) {
    if (!shopConfig())
        return;
    // Goes on after a match, so a pack listed on several pages is marked on each, whereas
    // `findShopPackage` stops at the first.
    for (ShopPageListing& page : shopConfig()->pages) {
        for (PackListing& pack : page.packs) {
            if (pack.sku == sku)
                pack.soldOut = true;
        }
    }
}

}  // namespace brannoc

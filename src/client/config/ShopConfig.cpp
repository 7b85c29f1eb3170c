#include "client/config/ShopConfig.h"

#include "platform/core/Runtime.h"
#include "protocol/Shop.h"

#include <algorithm>

namespace brannoc {
namespace {

struct HeldShopConfig {
    Value config;
};

}  // namespace

Value& shopConfig() {
    return service<HeldShopConfig>().config;
}

const Value& findShopPage(std::string_view pageId) {
    const Value& pages = shopConfig()[SHOP_PAGES];
    const auto page = std::ranges::find_if(
        pages.items(), [pageId](const Value& each) { return each[PACK_PAGE_ID].asText() == pageId; });
    return pages[static_cast<std::size_t>(page - pages.items().begin())];
}

Value* editShopPage(std::string_view pageId) {
    if (!shopConfig()[SHOP_PAGES].isArray())
        return nullptr;
    std::vector<Value>& pages = shopConfig().edit(SHOP_PAGES).editItems();
    const auto page =
        std::ranges::find_if(pages, [pageId](const Value& each) { return each[PACK_PAGE_ID].asText() == pageId; });
    return page == pages.end() ? nullptr : &*page;
}

Value findShopPackage(std::string_view sku) {
    for (const Value& page : shopConfig()[SHOP_PAGES].items()) {
        for (const Value& pack : page[PAGE_PACKAGES].items()) {
            if (pack[PACK_SKU] == sku)
                return Value::object(
                           {{PACK_PAGE_ID, page[PACK_PAGE_ID]}, {REFERRAL_PAGE_STANDING, page[REFERRAL_PAGE_STANDING]}})
                    .merge(pack);
        }
    }
    return {};
}

void markShopPackageSoldOut(std::string_view sku) {
    if (findShopPackage(sku).isAbsent())
        return;
    for (Value& page : shopConfig().edit(SHOP_PAGES).editItems()) {
        for (Value& pack : page.edit(PAGE_PACKAGES).editItems()) {
            if (pack[PACK_SKU] == sku)
                pack.set(PACK_SOLD_OUT, 1);
        }
    }
}

}  // namespace brannoc

/*
 * Keeps one shared shop configuration and searches it by page or by sku. Lookups read it in place,
 * while the sold-out mark is written into the same value.
 */
#include "client/main/ShopConfig.h"

#include "platform/core/Runtime.h"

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

// The reference points into the shared configuration, so don't hold it across a change to that.
// With no match the index equals the number of pages, one past the last.
const Value& findShopPage(std::string_view pageId) {
    const Value& pages = shopConfig()["shopPages"];
    const auto page =
        std::ranges::find_if(pages.items(), [pageId](const Value& each) { return each["pageId"].asText() == pageId; });
    return pages[static_cast<std::size_t>(page - pages.items().begin())];
}

// Gives a new object, the first matching package with its page's id and state, or an absent value.
Value findShopPackage(std::string_view sku) {
    for (const Value& page : shopConfig()["shopPages"].items()) {
        for (const Value& pack : page["packages"].items()) {
            if (pack["sku"] == sku)
                return Value::object({{"pageId", page["pageId"]}, {"state", page["state"]}}).merge(pack);
        }
    }
    return {};
}

// Marks each package with that sku, on all pages. An unknown sku returns before anything is opened
// for editing.
void markShopPackageSoldOut(std::string_view sku) {
    if (findShopPackage(sku).isAbsent())
        return;
    for (Value& page : shopConfig().edit("shopPages").editItems()) {
        for (Value& pack : page.edit("packages").editItems()) {
            if (pack["sku"] == sku)
                pack.set("soldOut", 1);
        }
    }
}

}  // namespace brannoc

#include "client/server/model/PurchasedPackage.h"

#include "client/server/hub/HubDiagnostics.h"
#include "protocol/Keys.h"

namespace brannoc {
namespace {

void addItem(PurchasedPackage& package, const Value& item) {
    const std::string type = item["itemType"].asText();
    const std::string id = item["itemId"].asText();
    if (type == "currency") {
        package.updatedCurrencies.push_back({id, item["quantity"].asInt()});
    } else if (type == "cartridge") {
        package.newCartridges.push_back({id, item["quantity"].asInt()});
    } else if (type == "skin") {
        package.newSkins.push_back({id, item["graphicID"].asInt()});
    } else if (type == "emote") {
        package.newEmotes.push_back({id, item["graphicID"].textOr(id)});
    } else if (type == "chest") {
        package.newChests.push_back(item["userChestId"].asInt());
    }
}

}  // namespace

PurchasedPackage PurchasedPackage::read(const Value& completion) {
    const Value& data = completion[KEY_SHOP_PACKAGE_DATA];
    if (!data.hasValue()) {
        printLine("params does not contain KEY_SHOP_PACKAGE_DATA.");
    } else if (!data.isObject()) {
        printLine("packageData is null, check server-side logic or parameter passing.");
    } else if (!data["contents"].hasValue()) {
        printLine("packageData does not contain 'contents' key.");
    }

    PurchasedPackage package{.packageType = data["packageType"].asText(),
                             .sku = data["sku"].textOr(completion[KEY_SHOP_SKU].asText()),
                             .provider = completion[KEY_PAYMENT_PROVIDER].asText(),
                             .purchaseReplay = completion[KEY_PURCHASE_REPLAY].isTrue()};
    for (const Value& item : data["contents"].items())
        addItem(package, item);
    return package;
}

}  // namespace brannoc

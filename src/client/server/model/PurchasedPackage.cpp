#include "client/server/model/PurchasedPackage.h"

#include "client/util/GameLog.h"
#include "protocol/Inventory.h"
#include "protocol/Purchases.h"
#include "protocol/Shop.h"

namespace brannoc {
namespace {

/// In the connection's log, where the answer that carried it stands.
void printLine(std::string_view line) {
    GameLog::print("SERVER MAN :::", line);
}

void addItem(PurchasedPackage& package, const Value& item) {
    using enum PackItemType;
    const std::optional<PackItemType> type = fromWireName<PackItemType>(item[PACK_ITEM_TYPE].textOr(""));
    const std::string id = item[PACK_ITEM_ID].asText();
    if (type == Currency) {
        package.updatedCurrencies.push_back({id, item[PACK_ITEM_QUANTITY].asInt()});
    } else if (type == Cartridge) {
        package.newCartridges.push_back({id, item[PACK_ITEM_QUANTITY].asInt()});
    } else if (type == Skin) {
        package.newSkins.push_back({id, item[PACK_ITEM_GRAPHIC].asInt()});
    } else if (type == Emote) {
        package.newEmotes.push_back({id, item[PACK_ITEM_GRAPHIC].textOr(id)});
    } else if (type == Chest) {
        package.newChests.push_back(item[KEY_USER_CHEST_ID].asInt());
    }
}

}  // namespace

PurchasedPackage PurchasedPackage::read(const PurchaseCompletion& completion) {
    const Value& data = completion.package;
    if (!data.hasValue()) {
        printLine("params does not contain KEY_SHOP_PACKAGE_DATA.");
    } else if (!data.isObject()) {
        printLine("packageData is null, check server-side logic or parameter passing.");
    } else if (!data[PACK_CONTENTS].hasValue()) {
        printLine("packageData does not contain 'contents' key.");
    }

    PurchasedPackage package{.packageType = data[PACK_TYPE].asText(),
                             .sku = data[PACK_SKU].textOr(completion.sku),
                             .provider = completion.provider,
                             .purchaseReplay = completion.replay};
    for (const Value& item : data[PACK_CONTENTS].items())
        addItem(package, item);
    return package;
}

}  // namespace brannoc

/*
 * Sorts the items of a completed purchase into one list for each kind, so that a reader need not
 * look at item types again. A completion without a package still gives a result, with its sku,
 * provider and replay flag and with empty lists; the log notes what was missing.
 */
#include "client/server/model/PurchasedPackage.h"

#include "client/log/GameLog.h"
#include "platform/core/Numbers.h"
#include "protocol/PackKinds.h"
#include "protocol/Purchases.h"

namespace brannoc {
namespace {

/// In the connection's log, where the answer that carried it stands.
void printLine(std::string_view line) {
    GameLog::print("SERVER MAN :::", line);
}

// An item of a type that is not listed here is dropped without a word. An absent quantity counts
// as 0.
void addItem(PurchasedPackage& package, const QuotedItem& item) {
    using enum PackItemType;
    const std::string& id = item.id;
    const int quantity = toInt32(item.quantity.value_or(0));
    if (item.type == Currency) {
        package.updatedCurrencies.push_back({id, quantity});
    } else if (item.type == Cartridge) {
        package.newCartridges.push_back({id, quantity});
    } else if (item.type == Skin) {
        package.newSkins.push_back({id, toInt32(parseNumber(item.graphic))});
    } else if (item.type == Emote) {
        package.newEmotes.push_back({id, item.graphic.empty() ? id : item.graphic});
    } else if (item.type == Chest) {
        package.newChests.push_back(item.userChestId.value_or(0));
    }
}

}  // namespace

PurchasedPackage PurchasedPackage::read(const PurchaseCompletion& completion) {
    const QuotedPack data = completion.package.value_or(QuotedPack{});
    // Only one of the two lines is logged: a missing package also has no contents, but the first
    // line already says so.
    if (!completion.package) {
        printLine("params does not contain the package's data.");
    } else if (data.contents.empty()) {
        printLine("packageData does not contain 'contents' key.");
    }

    // The pack's own sku wins; the completion's stands in when the pack has none.
    PurchasedPackage package{.sku = data.sku.empty() ? completion.sku : data.sku,
                             .provider = completion.provider,
                             .purchaseReplay = completion.replay};
    for (const QuotedItem& item : data.contents)
        addItem(package, item);
    return package;
}

}  // namespace brannoc

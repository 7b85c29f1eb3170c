/*
 * Turns item ids, reason codes and the state of the pending operation into localized text. The
 * functions keep no state of their own: they read the managers at each call, so a view has to ask
 * again after a change.
 */
#include "client/ui/menu/inventory/InventoryTexts.h"

#include "client/lang/TextManager.h"
#include "client/manager/inventory/ChestBoostRules.h"
#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/manager/inventory/WildCartridgeManager.h"
#include "client/ui/menu/Unlocks.h"
#include "client/util/StringUtil.h"
#include "platform/core/Text.h"
#include "protocol/Inventory.h"

namespace brannoc::InventoryTexts {

std::string t(std::string_view key) {
    return TextManager::getString(concat("inventory_", key));
}

std::string explain(std::string_view reason) {
    if (reason.empty())
        return {};
    // This refusal is handled apart because its text needs the level at which wild cards unlock.
    if (fromWireName<InventoryRefusal>(reason) == InventoryRefusal::LevelRequired)
        return unlocksAtLevelText(WildCartridgeManager::instance().unlockLevel());
    const std::string key = concat("inventory_reason_", reason);
    // A code without a text of its own falls back to the general server error, so the player never
    // sees a raw key.
    return TextManager::getString(TextManager::hasString(key) ? key : "server_resp_error");
}

std::string itemName(std::string_view id) {
    // Boost names are stored under the "inventory_" prefix, while any other id serves as the text
    // key itself.
    return ChestBoostRules::valid(id) ? t(id) : TextManager::getString(id);
}

std::string availableCount(std::string_view id) {
    const InventoryItem* item = PlayerInventoryManager::instance().item(id);
    return item && item->available() > 0 ? "×" + StringUtil::getLocalDigits(item->available()) : "--";
}

std::string progress() {
    const PlayerInventoryManager& inventory = PlayerInventoryManager::instance();
    return inventory.pending() ? t(inventory.inFlight() ? "processing" : "result_unknown") : "";
}

std::string status() {
    const PlayerInventoryManager& inventory = PlayerInventoryManager::instance();
    // While an operation is pending its progress hides the reason.
    return inventory.pending() ? progress() : explain(inventory.reason());
}

}  // namespace brannoc::InventoryTexts

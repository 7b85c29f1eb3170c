/*
 * Lets the player pick one owned card of a single rarity to receive wild cards. addTargets builds
 * the picker, which showTargets then fills from the weapon and tank collections, so the picker
 * must exist first. A tap goes through refusal, which looks at the current state again instead of
 * relying on what the list showed. An accepted card opens WildCartridgeDialog and closes this one.
 */
#include "client/ui/menu/inventory/WildTargetDialog.h"

#include "client/manager/inventory/WildCartridgeManager.h"
#include "client/manager/inventory/WildCartridgeRules.h"
#include "client/server/model/PlayerCollection.h"
#include "client/ui/menu/component/cartridge/Cartridge.h"
#include "client/ui/menu/component/cartridge/CartridgeCatalog.h"
#include "client/ui/menu/component/cartridge/CartridgeCollection.h"
#include "client/ui/menu/inventory/InventoryTargetDialog.h"
#include "client/ui/menu/inventory/InventoryTexts.h"
#include "client/ui/menu/inventory/WildCartridgeDialog.h"
#include "client/ui/text/TextBox.h"
#include "platform/controls/Callout.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "protocol/Inventory.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double TOP_PADDING = 16;
constexpr double SIDE_PADDING = 12;
constexpr double COLUMN_WIDTH = 170;

}  // namespace

WildTargetDialog::WildTargetDialog(battle::Rarity rarity)
    : InventoryTargetDialog(WildCartridgeRules::rewardKey(rarity)), _rarity(rarity) {}

void WildTargetDialog::addTargets(const Rect& area) {
    message().setColor(CartridgeCatalog::rarityColor(_rarity));
    _picker = addChild(make<CartridgeCollection>(false, TOP_PADDING));
    _picker->setPosition(area.topLeft());
    _picker->setClipContent(true);
    // As many whole columns as fit between the side paddings: a width of 720 gives (720 - 24) /
    // 170 = 4.09, so 4. A width of 180 would give 0, which max raises to 1.
    _picker->resizeViewport(area.width, area.height,
                            std::max(1, floorToInt((area.width - 2 * SIDE_PADDING) / COLUMN_WIDTH)));
    listen(*_picker, CARD_SELECTED, &WildTargetDialog::onChosen);
}

std::string WildTargetDialog::showTargets() {
    std::vector<CollectionEntry> targets;
    CollectionUpdate update{.incremental = true};
    std::string signature;
    for (const auto* collection :
         {&PlayerCollection::weaponCollectionData(), &PlayerCollection::tankCollectionData()}) {
        for (const CollectionEntry& card : *collection) {
            if (!card.owned || card.rarity != _rarity)
                continue;
            targets.push_back(card);
            // Id, level and card count are the card's values that the list and its disabled
            // reasons are built from here, so a change in one of them changes the signature.
            signature += concat(card.id, ":", card.level, ":", card.cards, " ");
            if (WildCartridgeRules::requiredCards(_rarity, card.level) <= card.cards)
                update.disabledReasons[card.id] = "inventory_reason_wild_upgrade_already_funded";
        }
    }
    // The picker is refilled only when the signature differs from the last one shown. With no
    // targets at the first call both are empty, and the picker is left as it was built.
    if (std::exchange(_shownCards, signature) != signature)
        _picker->updateData(targets, std::move(update));
    return targets.empty() ? InventoryTexts::t("no_targets") : "";
}

// Returns the reason key for the first check that fails, or an empty view if the card can be
// chosen. The checks on the feature as a whole come before those on the card, and an empty balance
// is reported last.
std::string_view WildTargetDialog::refusal(const std::string& cartridgeId) const {
    const WildCartridgeManager& wildCards = WildCartridgeManager::instance();
    if (!wildCards.unlocked())
        return wireName(InventoryRefusal::LevelRequired);
    if (!wildCards.enabled())
        return "wild_conversion_disabled";
    if (wildCards.pending())
        return "inventory_result_unknown";
    const OwnedCard* card = PlayerCollection::findCartridge(cartridgeId);
    // A card that is no longer found gets the same answer as one that already has enough cards for
    // its level.
    if (!card || WildCartridgeRules::requiredCards(_rarity, card->level) <= card->cards)
        return "wild_upgrade_already_funded";
    return wildCards.balance(_rarity) == 0 ? wireName(InventoryRefusal::InsufficientItems) : "";
}

void WildTargetDialog::onChosen(Cartridge* card) {
    if (const std::string_view reason = refusal(card->id()); !reason.empty()) {
        TextCallout::show(InventoryTexts::explain(reason), *card);
        // The dialog stays open after a refusal, with nothing selected.
        return _picker->deselectAll();
    }
    WildCartridgeDialog::open(card->id(), _rarity);
    dispatch(CLOSE);
}

}  // namespace brannoc

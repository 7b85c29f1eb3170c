#pragma once

// What a completed purchase has brought the player.

#include <string>
#include <vector>

namespace brannoc {

struct PurchaseCompletion;

struct PurchasedPackage {
    struct Amount {
        std::string itemID;
        int quantity = 0;
    };
    struct Skin {
        std::string itemID;
        int graphicID = 0;
    };
    struct Emote {
        std::string itemID;
        std::string graphicID;
    };

    /// One without contents gives empty lists.
    static PurchasedPackage read(const PurchaseCompletion& completion);

    std::string sku;
    std::string provider;
    /// The completion has been presented once before.
    bool purchaseReplay = false;

    std::vector<Amount> updatedCurrencies;
    std::vector<Amount> newCartridges;
    std::vector<Skin> newSkins;
    std::vector<Emote> newEmotes;
    /// Their user chest ids.
    std::vector<int> newChests;
};

}  // namespace brannoc

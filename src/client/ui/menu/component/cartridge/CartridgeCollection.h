#pragma once

/// The scrolling grid of the player's cards.

#include "client/server/model/Collection.h"
#include "client/ui/menu/component/cartridge/Cartridge.h"
#include "platform/controls/ScrollContainer.h"

#include <deque>
#include <functional>
#include <map>

namespace brannoc {

struct CollectionUpdate {
    std::vector<std::string> excluded = {};
    /// By card id, the locale key of why an owned card cannot be picked.
    std::map<std::string, std::string> disabledReasons = {};
    /// Starts from an empty grid instead of reusing the cards.
    bool recreate = false;
    /// One card a frame, each fading in.
    bool incremental = false;
};

/// It raises CARD_SELECTED for a card that can be picked, and tells the player why another cannot. At most one is
/// selected. Cards are named by their ids.
class CartridgeCollection : public ScrollContainer {
public:
    /// The top padding is a tenth of the height unless it is given.
    explicit CartridgeCollection(bool showsEnergy = true, std::optional<double> topPadding = {});

    /// Without a number of columns it takes as many as fit.
    void resizeViewport(double width, double height, int columns = 0);
    void updateData(const std::vector<CollectionEntry>& entries, CollectionUpdate update = {});
    bool isBuilding() const { return !_waiting.empty(); }

    void deselectAll();
    /// Scrolls to the card, and selects it as a tap would.
    void selectSpecific(std::string_view id);

    /// In their order; during a build, those that it has reached.
    std::vector<Cartridge*> cartridges() const;
    // Each is null when there is no such card.
    Cartridge* getCartridgeById(std::string_view id) const;
    Cartridge* getFirstUpgradableCart() const;
    Cartridge* getFirstUnusedCart() const;
    bool isCartridgeVisible(const Cartridge& card);

private:
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void buildNextCard(bool fadeIn);
    void dropLeftovers();
    void onCardSelected(Cartridge* card);
    std::string refusalOf(const CardData& card) const;
    Cartridge* findFirst(const std::function<bool(const CardData&)>& test) const;

    bool _showsEnergy;
    std::optional<double> _topPadding;
    std::map<std::string, std::string> _disabledReasons;
    /// The first `_builtCount` children are up to date. The rest are from before, and may yet be reused.
    int _builtCount = 0;
    std::deque<CardData> _waiting;
    Weak<Cartridge> _selected;
};

}  // namespace brannoc

#pragma once

/// All that opens from a selected card: its options, its catalogue and its skins, with the requests that they lead to.

#include "client/ui/menu/component/cartridge/CartridgeOptions.h"

namespace brannoc {

class CartridgeCatalog;
class SkinSelectionPanel;
struct SkinChange;

/// Raised by the inspector once the server has changed a card's skin.
inline constexpr EventType<> SKIN_CHANGED{"SKIN_CHANGED"};

/// A screen keeps one as a child above its cards. CANDIDATE_CARTRIDGE and REMOVE_CARTRIDGE bubble from it, and so do
/// the requests and the tutorial's events of its pop-ups.
class CardInspector final : public Sprite {
public:
    explicit CardInspector(std::string catalogTitleKey);

    void showOptions(Cartridge& card, CardActions actions);
    void closeOptions() { _options.disposeAndReset(); }

private:
    void onDispose() override;
    void openCatalog(const CardData& card);
    void openSkins(const CardData& card);
    void onSkinChanged(const SkinChange& answer);

    std::string _catalogTitleKey;
    bool _offersUse = false;
    Weak<CartridgeOptions> _options;
    Weak<CartridgeCatalog> _catalog;
    Weak<SkinSelectionPanel> _skinPanel;
};

}  // namespace brannoc

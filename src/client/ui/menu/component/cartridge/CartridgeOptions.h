#pragma once

/// A copy of the selected card that lies over it, with a column of buttons for what can be done with it.

#include "client/ui/menu/component/cartridge/Cartridge.h"

#include <functional>

namespace brannoc {

class Button;
class LayoutGroup;

/// These bubble from the options' buttons: use, upgrade or info, skins, and remove.
inline constexpr EventType<CardData> CANDIDATE_CARTRIDGE{"CANDIDATE_CARTRIDGE"};
inline constexpr EventType<CardData> INVESTIGATE_CARTRIDGE{"INVESTIGATE_CARTRIDGE"};
inline constexpr EventType<CardData> INVESTIGATE_SKINS{"INVESTIGATE_SKINS"};
inline constexpr EventType<CardData> REMOVE_CARTRIDGE{"REMOVE_CARTRIDGE"};

struct CardActions {
    bool use = false;
    /// Offered as "upgrade" or as "info", as the card stands.
    bool investigate = true;
    /// Offered only for a card with a choice of skins.
    bool skins = true;
    bool remove = false;
};

/// It follows its card, and hides while that is scrolled out of view. When the card is deselected, goes away or becomes
/// another, it raises CLOSE and disposes itself. Only its buttons take touches. Screens use it through a CardInspector.
class CartridgeOptions : public Cartridge {
public:
    CartridgeOptions(Cartridge& anchor, CardActions actions);

    /// Null once it is gone.
    Cartridge* anchor() const { return _anchor; }
    void close();

private:
    void onAddedToStage() override;
    void addButtons(CardActions actions);
    void addButton(const Ref<Button>& button, std::string name, const EventType<CardData>& event, double widenSeconds);
    bool followAnchor();

    Weak<Cartridge> _anchor;
    Ref<LayoutGroup> _buttons;
};

}  // namespace brannoc

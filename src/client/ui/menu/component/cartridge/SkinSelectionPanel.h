#pragma once

/// The full-screen pop-up in which the player picks one of a card's skins.

#include "client/ui/menu/component/cartridge/CardData.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class Button;
class Cartridge;
class ScrollContainer;
class TextBox;

/// Raised by the panel with a skin that the player owns and has tapped.
inline constexpr EventType<std::string> SKIN_SELECTED{"skinSelected"};

/// It also raises CLOSE, and stays until its owner disposes it.
class SkinSelectionPanel final : public Sprite {
public:
    explicit SkinSelectionPanel(const CardData& card);

    void show();

private:
    void addSkinCard(const CardData& card, const std::string& skin);
    void onTapSkin(Cartridge* card);
    void onTapClose();
    void layOut();

    Ref<TextBox> _title;
    Ref<Button> _closeButton;
    Ref<ScrollContainer> _grid;
    Ref<Cartridge> _equipped;
};

}  // namespace brannoc

#pragma once

/// The card that shows a weapon, a tank part, a wild card or a skin, anywhere in the lobby.

#include "client/ui/menu/component/cartridge/CardData.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class Cartridge;
class CartridgeProgressBar;
class Image;
class TextBox;

/// Raised by a card that a tap has selected, and again by the grid or deck that holds it.
inline constexpr EventType<Cartridge*> CARD_SELECTED{"MY_SELECT"};
/// These bubble from a card that is deselected, and from one that is tapped while it wiggles.
inline constexpr EventType<Cartridge*> CARD_DESELECTED{"MY_DESELECT"};
inline constexpr EventType<Cartridge*> REPLACE_CART{"REPLACE_CART"};

/// Its origin is its top left, and its bounds are those of its frame. Selection does not change its look: screens lay
/// a CartridgeOptions over it.
class Cartridge : public Sprite {
public:
    static constexpr double WIDTH = 200;
    static constexpr double HEIGHT = 240;

    explicit Cartridge(CardData data);
    /// It takes no touches.
    static Ref<Cartridge> makeWild(battle::Rarity rarity);

    const CardData& data() const { return _data; }
    const std::string& id() const { return _data.id; }
    /// Shows another card, or this one in a new state, on the same display objects.
    void reset(CardData data);
    void setProgress(CardProgress progress, int level);
    /// For good, whatever it is reset to.
    void hideEnergy();
    void setUnavailableVisual(bool unavailable);
    /// A check in its corner: the skin, or the tank part, that is in use.
    void setInUse(bool inUse);
    bool isInUse() const;

    bool isSelected() const { return _selected; }
    void select();
    /// Raises CARD_SELECTED without marking the card selected.
    void announceSelection();
    void deselect();

    /// Offers itself for replacement.
    void wiggle();
    void stopWiggle();
    bool isWiggling() const { return _removeMark != nullptr; }

    Rect localBounds() const override { return {0, 0, WIDTH, HEIGHT}; }

protected:
    /// All that the card itself draws.
    Sprite& body() const { return *_body; }
    /// Keeps the counts of its progress but draws its name and level in the bar's place.
    void showNameOverProgress();

private:
    void refresh();
    void refreshInfo();
    void onTap();

    CardData _data;
    Ref<Sprite> _body;
    Ref<Image> _face;
    Ref<Image> _art;
    Ref<TextBox> _nameText;
    Ref<TextBox> _levelText;
    Ref<CartridgeProgressBar> _progressBar;
    Ref<Sprite> _energyBadge;
    Ref<TextBox> _energyText;
    Ref<Image> _customizeMark;
    Ref<Image> _removeMark;
    Ref<Image> _inUseMark;
    bool _selected = false;
    /// The top level shows in its own colour once the card has its progress, or has been shown anew.
    bool _marksTopLevel = false;
    bool _drawsProgress = true;
};

}  // namespace brannoc

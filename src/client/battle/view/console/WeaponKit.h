#pragma once

/// One card of the hand: a weapon's picture and its energy cost on a button that rises when it is chosen.

#include "platform/display/Sprite.h"

namespace brannoc {

class BattleTouchButton;
class Image;
class TextBox;

/// It is named after its weapon, and bubbles TRIGGERED even while it looks disabled.
class WeaponKit final : public Sprite {
public:
    static constexpr double LAYOUT_WIDTH = 144;

    WeaponKit(std::string id, int energy);

    const std::string& id() const { return name(); }
    int energy() const { return _energy; }

    bool isSelected() const { return _selected; }
    void setSelected(bool selected);
    bool looksEnabled() const { return _looksEnabled; }
    void setLooksEnabled(bool enabled);
    /// Turning it off also ends a press.
    void setTakesTaps(bool takesTaps);
    void cancelTouch();

    /// The card, at rest and where it is now.
    Rect localBounds() const override;
    void paint(Painter& painter) override;

private:
    friend class KitRow;
    enum class Layer { Card, Art, Bolt, Cost };

    void updateLook();
    void liftBy(double height);

    Ref<BattleTouchButton> _card;
    Ref<Image> _art;
    Ref<Image> _bolt;
    Ref<TextBox> _cost;
    Ref<Image> _arrow;
    int _energy;
    bool _selected = false;
    bool _looksEnabled = false;
    Layer _paintedLayer = Layer::Card;
};

/// The parent of kits. It draws all cards, then all pictures, then all bolts and all costs: a few draw calls instead of
/// a dozen.
class KitRow final : public Sprite {
public:
    void paint(Painter& painter) override;
};

}  // namespace brannoc

#pragma once

/// Says what the player can do in the challenge now, and offers the one action that fits.

#include "platform/display/Sprite.h"

namespace brannoc {

class Button;
class Callout;
class ChallengeHotHourView;
class Image;
class PriceLabel;
class TextBox;
class TwoLineButton;

/// It bubbles the requests for the search and for the shop.
class ChallengeActionPanel final : public Sprite {
public:
    /// Follows the manager.
    void update();
    /// In the middle of the room's top edge, scaled down if need be.
    void fitInto(const Rect& room);
    /// What the hot hour's strip adds to its height; 0 without one.
    double hotHourRoom() const;

private:
    void initialize() override;
    void onDispose() override;

    void updateButtons();
    void updatePrice();
    void arrange();
    void onAction(DisplayObject& button);
    void confirmRetry();
    void showGemShortage(DisplayObject& anchor);

    Rect _room;
    Ref<Image> _background;
    Ref<TextBox> _status;
    Ref<ChallengeHotHourView> _hotHour;
    Ref<Button> _continue;
    Ref<TwoLineButton> _freeEntry;
    Ref<TwoLineButton> _paidEntry;
    Ref<PriceLabel> _price;
    /// The price, and whether it was affordable.
    std::pair<int, bool> _shownPrice{-1, false};
    Weak<Callout> _shortage;
};

}  // namespace brannoc

#pragma once

/// A reward as a card that lies face down until it is turned. Its origin is its centre.

#include "battle/config/Rarity.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class AnimatedSkeleton;
class TextBox;

struct RewardCard {
    /// For a key of a reward map. A card that the player does not own is new.
    static RewardCard of(std::string_view key, int count);
    static RewardCard ofSkin(std::string_view cartridgeId, std::string_view skin);

    std::string art;
    /// A rarity, "currency" or "cosmetics".
    std::string frame;
    std::string nameKey;
    /// Shown only when it is given.
    std::optional<int> count = {};
    bool isNew = false;
    std::string fallbackArt = {};
};

/// It raises COMPLETE when a turn has ended, and bubbles TAPPED.
class RewardCardReveal final : public Sprite {
public:
    static constexpr double WIDTH = 184;
    static constexpr double HEIGHT = 264;

    explicit RewardCardReveal(RewardCard card);
    /// Face up, without texts, and taking no touches.
    static Ref<Sprite> createStaticArt(std::string_view art, std::string_view frame);

    const RewardCard& card() const { return _card; }
    void reveal();
    /// Without COMPLETE.
    void revealImmediately();
    /// The count stands under the name instead of beside the card.
    void setFinalSummaryMode(bool summary);

    Rect localBounds() const override { return {-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT}; }
    DisplayObject* hitTest(Point point) override;

private:
    void initialize() override;
    void onTurned();
    void showFace();

    RewardCard _card;
    Ref<AnimatedSkeleton> _frame;
    Ref<Sprite> _face;
    bool _summary = false;
    bool _revealedImmediately = false;
};

}  // namespace brannoc

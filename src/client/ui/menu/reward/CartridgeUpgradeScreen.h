#pragma once

/// The overlay that celebrates a card's new level, and shows what has grown.

#include "platform/display/Sprite.h"

namespace brannoc {

namespace battle {
struct CardDefinition;
}

/// On entering the stage it reports the upgrade to the missions and the tutorial. A tap raises CLOSE, once.
class CartridgeUpgradeScreen final : public Sprite {
public:
    /// For an id that the game data does not know it stays empty but for its backdrop: check first.
    CartridgeUpgradeScreen(std::string cartridgeId, int newLevel);

private:
    void initialize() override;
    void addCard(const battle::CardDefinition& card);
    void addLevelText();
    void addLevelArrow(double textWidth);
    /// Answers how many rows it added.
    int addRows(const battle::CardDefinition& card);
    void addHint(int rows);
    int formerLevel() const;

    std::string _cartridgeId;
    int _newLevel;
};

}  // namespace brannoc

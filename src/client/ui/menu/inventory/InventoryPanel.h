#pragma once

/// The player's wild cards and boosts, as cards to tap.

#include "platform/controls/ScrollContainer.h"

namespace brannoc {

class TextBox;

class InventoryPanel final : public ScrollContainer {
public:
    void resizeViewport(double width, double height);

private:
    struct Card {
        std::string id;
        Ref<TextBox> count;
        Ref<TextBox> reserved;
    };

    void initialize() override;
    void build(double width);
    void addCard(Sprite& row, const std::string& id, double width, double iconSize);
    void showState();

    std::vector<Card> _cards;
    Ref<TextBox> _status;
};

}  // namespace brannoc

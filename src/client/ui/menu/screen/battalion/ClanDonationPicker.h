#pragma once

#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class Callout;
class Cartridge;
class CartridgeCategoryFilter;
class CartridgeCollection;
class TextBox;

/// The player's cards, to choose one that the clan is asked for. Its back button raises CLOSE.
class ClanDonationPicker final : public LayoutGroup {
public:
    /// With the id of a card that the player has confirmed.
    static constexpr EventType<std::string> PICKED{"clanDonationPicked"};

    ClanDonationPicker(double width, double height);

private:
    void onDispose() override;
    void showCards(bool oneByOne);
    void confirm(Cartridge* card);

    Ref<CartridgeCategoryFilter> _filter;
    Ref<TextBox> _notice;
    Ref<CartridgeCollection> _grid;
    Weak<Callout> _confirmation;
};

}  // namespace brannoc

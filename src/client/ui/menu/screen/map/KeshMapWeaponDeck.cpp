/*
 * Shows a deck's cards in a framed grid, with the average energy and a status line below. The
 * constructor makes one cartridge for each slot, and updateCards only resets these, so _cards
 * keeps its objects and their order. A position in _cards is the slot's number, and the same
 * position in _ids holds its card. When a card is selected, the others are deselected before the
 * deck raises the event itself.
 */
#include "client/ui/menu/screen/map/KeshMapWeaponDeck.h"

#include <algorithm>

#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/screen/map/MapTexts.h"
#include "client/ui/menu/screen/weaponry/WeaponDeck.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/StringUtil.h"
#include "platform/core/MathUtil.h"
#include "platform/display/Image.h"
#include "protocol/Ladder.h"

namespace brannoc {
namespace {

using TextManager::getString;

constexpr int COLUMNS = 3;
constexpr double PADDING = 40;
constexpr Point PITCH{240, 250};
constexpr Point FRAME{760, 570};
constexpr Rect FRAME_GRID{30, 40, 10, 20};
constexpr Rect TITLE{430, -36, 320, 36};
constexpr Rect LABEL{10, 578, 330, 44};
constexpr Rect AVERAGE{340, 578, 90, 44};
constexpr Rect STATUS{430, 582, 320, 40};

// Fills a slot whose id is empty or yields no card, so that each slot has a cartridge that can be
// selected.
CardData hole() {
    return {.id = "none", .textKey = "kesh_map_deck_empty_slot", .showLevel = false};
}

}  // namespace

KeshMapWeaponDeck::KeshMapWeaponDeck(int deckIndex) {
    addChild(make<Image>(keshTexture("deck_frame"), FRAME_GRID))->setSize(FRAME.x, FRAME.y);
    for (int slot = 0; slot < WAR_DECK_SIZE; ++slot) {
        const Ref<Cartridge> card = _cards.emplace_back(addChild(make<Cartridge>(hole())));
        card->setName(concat("keshMapDeckSlot_", slot));
        // Slots run row by row: slot 4 is in row 1 and column 1, at x 40 + 240 = 280 and y 40 +
        // 250 = 290.
        const int row = slot / COLUMNS;
        card->setPosition(PADDING + slot % COLUMNS * PITCH.x, PADDING + row * PITCH.y);
        listen(*card, CARD_SELECTED, [this](Cartridge* selected) {
            deselectAll(selected);
            dispatch(CARD_SELECTED, selected);
        });
    }
    const auto format = [](int size) {
        return TextBoxFormat::body(size, KeshTheme::LIGHT_BLUE_TEXT_COLOR).singleLine().shrinkTo(16);
    };
    addChild(make<TextBox>(TITLE, concat(getString("kesh_map_war_deck"), " ", deckIndex),
                           format(26).aligned(HAlign::Right)));
    addChild(make<TextBox>(LABEL, getString("average_energy"), format(32)));
    _average = addChild(make<TextBox>(AVERAGE, "", format(32).centered()));
    _status = addChild(make<TextBox>(STATUS, "", format(24)));
}

void KeshMapWeaponDeck::updateCards(std::vector<std::string> ids) {
    _ids = std::move(ids);
    // A short list is padded with holes and a long one cut, so that the loop can index each slot.
    // ids() returns the list in this form.
    _ids.resize(WAR_DECK_SIZE);
    double sum = 0;
    int count = 0;
    for (int slot = 0; slot < WAR_DECK_SIZE; ++slot) {
        const std::optional<CardData> card = CardData::ofPlayer(_ids[slot]);
        _cards[slot]->reset(card.value_or(hole()));
        // Slots without a card leave both the sum and the count alone: energies 3 and 4 beside
        // four holes average 3.5. A card with no energy set still counts, as 0.
        sum += card ? card->energy.value_or(0) : 0;
        count += card.has_value();
    }
    // A deck without cards would divide by zero, so it gets 0. The rounded value also picks the
    // grade, which keeps the colour in step with the number on show.
    const double average = count > 0 ? MathUtil::round(sum / count, 1) : 0;
    const EnergyGrade& grade = EnergyGrade::of(average);
    // This goes by the ids and not by the cards found; a single hole is enough for the warning.
    const bool isComplete = std::ranges::count(_ids, std::string()) == 0;
    _average->setText(StringUtil::decimalText(average));
    _average->setColor(grade.color);
    _status->setText(getString(isComplete ? grade.textKey : "kesh_map_deck_incomplete_client"));
    _status->setColor(isComplete ? grade.color : MapTexts::WARNING);
}

int KeshMapWeaponDeck::indexOfCartridge(const Cartridge* card) const {
    // Matches by address, so an equal card of another deck is not found.
    const auto found = std::ranges::find_if(_cards, [card](const Ref<Cartridge>& each) { return each.get() == card; });
    return found != _cards.end() ? static_cast<int>(found - _cards.begin()) : -1;
}

// With the default null no card is spared.
void KeshMapWeaponDeck::deselectAll(const Cartridge* except) {
    for (const Ref<Cartridge>& card : _cards) {
        if (card.get() != except && card->isSelected())
            card->deselect();
    }
}

void KeshMapWeaponDeck::setWiggling(bool wiggling) {
    for (const Ref<Cartridge>& card : _cards)
        wiggling ? card->wiggle() : card->stopWiggle();
}

}  // namespace brannoc

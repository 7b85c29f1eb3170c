/*
 * Lays a deck's cards out in a three-column grid beneath a frame, and grades their average energy
 * below it. The constructor adds the cards, then the frame, then the captions, and only then fills
 * in the average, because showAverageEnergy writes to text boxes that addCaptions creates. A
 * card's CARD_SELECTED goes through onCardSelected, which clears the other selections before the
 * deck raises its own. Later changes reset the existing cartridges in place, so their order and
 * positions stay as addCard set them.
 */
#include "client/ui/menu/screen/weaponry/WeaponDeck.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/general/Reading.h"
#include "client/ui/general/Sparkles.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/StringUtil.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr int COLUMNS = 3;
// A whole number only while DECK_SIZE is a multiple of COLUMNS; a remainder would be dropped and
// the frame would come out one row short.
constexpr int ROWS = DECK_SIZE / COLUMNS;
constexpr double FRAME_PADDING = 40;
constexpr Point CARD_GAP{40, 10};
// Each column brings a gap and the last one is taken off again: 80 + 3 * (card + 40) - 40 is three
// cards plus 160.
constexpr double FRAME_WIDTH = 2 * FRAME_PADDING + COLUMNS * (Cartridge::WIDTH + CARD_GAP.x) - CARD_GAP.x;
constexpr double FRAME_HEIGHT = 2 * FRAME_PADDING + ROWS * (Cartridge::HEIGHT + CARD_GAP.y) - CARD_GAP.y;
constexpr Rect FRAME_GRID{30, 40, 10, 20};

constexpr Rect TITLE_AREA{FRAME_WIDTH - 270 - 62, -15, 270, 60};
constexpr int TITLE_SIZE = 26;
constexpr Rect AVERAGE_AREA{10, FRAME_HEIGHT + 6, FRAME_WIDTH - 20, 44};
constexpr double AVERAGE_GAP = 16;
constexpr int AVERAGE_SIZE = 32;
constexpr int STATUS_SIZE = 24;

// The limits must ascend, since EnergyGrade::of searches them by halves, and the last must be
// INFINITE so that a high average still finds an entry.
constexpr EnergyGrade ENERGY_GRADES[] = {
    {3, "deck_energy_low", 0x8FA8C8},
    {3.5, "deck_energy_efficient", 0x58FF8A},
    {4.4, "deck_energy_risky", 0xFCD665},
    {5, "deck_energy_costly", 0xFF9D42},
    {INFINITE, "deck_energy_very_costly", 0xFF5C5C},
};

/// What a card that the collection does not know counts for in the average.
constexpr int UNKNOWN_CARD_ENERGY = -1;

// An id without player data still gets a card, which carries the id alone and no rarity.
CardData cardOf(const std::string& id) {
    return CardData::ofPlayer(id).value_or(CardData{.id = id, .rarity = battle::Rarity::None});
}

}  // namespace

const EnergyGrade& EnergyGrade::of(double averageEnergy) {
    // Takes the first grade whose limit is not below the average, so a limit belongs to its own
    // grade: 3.0 is low, 3.1 efficient and 5.1 very costly.
    return *std::ranges::lower_bound(ENERGY_GRADES, averageEnergy, {}, &EnergyGrade::limit);
}

WeaponDeck::WeaponDeck(const Deck& ids) {
    for (const std::string& id : ids) {
        if (!id.empty()) {
            addCard(id);
        }
    }
    // Over the cards, which it frames.
    const Ref<Image> frame = addChild(make<Image>(keshTexture("deck_frame"), FRAME_GRID));
    frame->setSize(FRAME_WIDTH, FRAME_HEIGHT);
    // The frame lies over the cards and would otherwise take the touches meant for them.
    frame->setTouchable(false);
    addCaptions();
    showAverageEnergy();
}

void WeaponDeck::addCard(const std::string& id) {
    // Slots count the cards added so far, so a skipped empty id leaves no hole. Slot 3 goes to row
    // 1, column 0, or column 2 when reading from the right.
    const int slot = static_cast<int>(_cards.size());
    const Ref<Cartridge> card = addChild(make<Cartridge>(cardOf(id)));
    card->setName("cartridge_" + id);
    // The deck reads from the side where the reading starts, as the collection beside it does.
    const int column = isRightToLeft() ? COLUMNS - 1 - slot % COLUMNS : slot % COLUMNS;
    card->setX(FRAME_PADDING + column * (Cartridge::WIDTH + CARD_GAP.x));
    const int row = slot / COLUMNS;
    card->setY(FRAME_PADDING + row * (Cartridge::HEIGHT + CARD_GAP.y));
    listen(*card, CARD_SELECTED, &WeaponDeck::onCardSelected);
    _cards.push_back(card);
}

void WeaponDeck::addCaptions() {
    using KeshTheme::LIGHT_BLUE_TEXT_COLOR;
    // The title stands at the end of the top edge away from the deck's tabs, which stand where the reading starts.
    const auto titleFormat = TextBoxFormat::body(TITLE_SIZE, LIGHT_BLUE_TEXT_COLOR).centered().singleLine().shrinkTo();
    addChild(make<TextBox>(readingArea(TITLE_AREA, FRAME_WIDTH), TextManager::getString("deck"), titleFormat));

    const auto line = addChild(
        make<LayoutGroup>(HorizontalLayout{.gap = AVERAGE_GAP, .hAlign = readingStart(), .vAlign = VAlign::Center}));
    line->setPosition(AVERAGE_AREA.topLeft());
    line->setSize(AVERAGE_AREA.width, AVERAGE_AREA.height);
    const auto append = [&line](std::string text, const TextBoxFormat& format) {
        // From right to left each new piece goes in front of the earlier ones, so the caption ends
        // up rightmost, with the value and then the status to its left.
        return line->addChildAt(make<TextBox>(std::move(text), format), isRightToLeft() ? 0 : line->numChildren());
    };
    append(TextManager::getString("average_energy"), TextBoxFormat::body(AVERAGE_SIZE, LIGHT_BLUE_TEXT_COLOR));
    _averageValue = append("", TextBoxFormat::body(AVERAGE_SIZE));
    _averageStatus = append("", TextBoxFormat::body(STATUS_SIZE));
}

void WeaponDeck::showAverageEnergy() {
    const double average = getAverageEnergy();
    const EnergyGrade& grade = EnergyGrade::of(average);
    _averageValue->setText(StringUtil::decimalText(average));
    _averageValue->setColor(grade.color);
    _averageStatus->setText(TextManager::getString(grade.textKey));
    _averageStatus->setColor(grade.color);
}

Deck WeaponDeck::ids() const {
    Deck ids;
    // Writes from the front into slots the Deck already has, so it must not hold more cards than
    // that. Slots beyond the last card keep their initial value, and empty slots of the original
    // deck end up behind the cards.
    std::ranges::transform(_cards, ids.begin(), [](const Ref<Cartridge>& card) { return card->id(); });
    return ids;
}

Cartridge* WeaponDeck::find(std::string_view id) const {
    const auto found = std::ranges::find_if(_cards, [id](const Ref<Cartridge>& card) { return card->id() == id; });
    return found != _cards.end() ? found->get() : nullptr;
}

Cartridge* WeaponDeck::getFirstUpgradableCart() const {
    const auto found =
        std::ranges::find_if(_cards, [](const Ref<Cartridge>& card) { return card->data().upgradable(); });
    return found != _cards.end() ? found->get() : nullptr;
}

double WeaponDeck::getAverageEnergy() const {
    double sum = 0;
    for (const Ref<Cartridge>& card : _cards) {
        // Cards costing 3 and 4 beside one without a known energy give (3 + 4 - 1) / 3 = 2.
        sum += card->data().energy.value_or(UNKNOWN_CARD_ENERGY);
    }
    // An empty deck shows 0 instead of dividing by zero.
    return _cards.empty() ? 0 : MathUtil::round(sum / static_cast<double>(_cards.size()), 1);
}

void WeaponDeck::updateData() {
    for (const Ref<Cartridge>& card : _cards) {
        // The data is looked up afresh by id, while the cartridge object stays, so pointers to it
        // remain valid.
        card->reset(cardOf(card->id()));
    }
    showAverageEnergy();
}

// The card must be one of this deck's own: it keeps its slot, and its bounds are used as
// coordinates within the deck. The average is read from the cards' data, so it is refreshed after
// the reset.
void WeaponDeck::replace(Cartridge& card, const std::string& id) {
    card.reset(cardOf(id));
    card.setName("cartridge_" + id);
    showAverageEnergy();
    showSparkles(*this, card.bounds());
}

void WeaponDeck::sparkle(std::string_view id) {
    if (const Cartridge* card = find(id))
        showSparkles(*this, card->bounds());
}

void WeaponDeck::onCardSelected(Cartridge* card) {
    // The others are cleared before the event goes out, so listeners find just the new card
    // selected.
    for (const Ref<Cartridge>& other : _cards) {
        if (other != card && other->isSelected()) {
            other->deselect();
        }
    }
    dispatch(CARD_SELECTED, card);
}

void WeaponDeck::deselectAll() {
    for (const Ref<Cartridge>& card : _cards) {
        card->deselect();
    }
}

void WeaponDeck::startWiggle() {
    deselectAll();
    for (const Ref<Cartridge>& card : _cards) {
        card->wiggle();
    }
}

void WeaponDeck::stopWiggle() {
    for (const Ref<Cartridge>& card : _cards) {
        card->stopWiggle();
    }
}

Rect WeaponDeck::localBounds() const {
    // Fixed, whatever the children cover: it runs from the frame's top edge to the bottom of the
    // average line. The title, which starts 15 above the frame, sticks out of it.
    return {0, 0, FRAME_WIDTH, AVERAGE_AREA.bottom()};
}

}  // namespace brannoc

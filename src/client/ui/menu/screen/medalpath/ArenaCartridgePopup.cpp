/*
 * Lists the collectible cards of one arena in a pane sized to the screen. cardsOf picks and sorts
 * the definitions from the game configuration, and initialize lays them out as small cards in a
 * vertically scrolling flow under a note, or puts one line of text there when the arena has none.
 * The cards are for looking at and react to no taps.
 */
#include "client/ui/menu/screen/medalpath/ArenaCartridgePopup.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/TextManager.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/Reading.h"
#include "client/ui/menu/component/cartridge/Cartridge.h"
#include "client/ui/menu/screen/medalpath/ArenaPane.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <tuple>

namespace brannoc {
namespace {

constexpr Extent MAX_SIZE{1000, 600};
constexpr double SCREEN_MARGIN = 80;
constexpr double MARGIN = 24;
constexpr double NOTE_HEIGHT = 36;
constexpr double LIST_TOP = 48;
constexpr double CARD_GAP = 12;
constexpr double CARD_SCALE = 0.6;
constexpr double EMPTY_LINE_HEIGHT = 60;

// Leaves 80 units of the screen free in both directions, up to the largest size: a fill width of
// 900 gives 820, and one of 1200 gives 1000.
CatalogPaneShape paneShape() {
    return {.width = std::min(MAX_SIZE.width, fillWidth() - SCREEN_MARGIN),
            .height = std::min(MAX_SIZE.height, fillHeight() - SCREEN_MARGIN),
            .styleName = ""};
}

}  // namespace

ArenaCartridgePopup::ArenaCartridgePopup(int arena) : CatalogPane(arenaTitleKey(arena), paneShape()), _arena(arena) {}

std::vector<const battle::CardDefinition*> ArenaCartridgePopup::cardsOf(int arena) {
    std::vector<const battle::CardDefinition*> cards;
    for (const battle::CardDefinition& card : gameConfig().cards()) {
        if (card.arena == arena && card.isCollectible()) {
            cards.push_back(&card);
        }
    }
    const auto order = [](const battle::CardDefinition* card) {
        // False sorts before true, so the comparison with Weapon puts weapons first. The id
        // settles ties, which keeps the order the same from run to run although std::sort is not
        // stable.
        return std::tuple(card->kind != battle::CardKind::Weapon, card->rarity, std::string_view(card->id));
    };
    std::sort(cards.begin(), cards.end(), [&](auto* a, auto* b) { return order(a) < order(b); });
    return cards;
}

void ArenaCartridgePopup::initialize() {
    setName(concat("arena_cartridges_popup_", _arena));
    const double innerWidth = paneShape().width - 2 * MARGIN;
    addChild(make<TextBox>(
        Rect(MARGIN, 0, innerWidth, NOTE_HEIGHT), TextManager::getString("arena_cartridges_possibility_note"),
        TextBoxFormat::body(20, KeshTheme::LIGHT_BLUE_TEXT_COLOR).centered().singleLine().shrinkTo(12)));

    const auto list = addChild(make<ScrollContainer>(FlowLayout{.gap = CARD_GAP, .hAlign = readingStart()}));
    list->setName("arena_cartridges_list");
    list->setPosition(MARGIN, LIST_TOP);
    // The list takes the height left beneath the note, less a margin at the bottom.
    list->setSize(innerWidth, panelContentHeight() - LIST_TOP - MARGIN);
    list->setScrollPolicies(ScrollPolicy::Off, ScrollPolicy::Auto);
    list->setScrollBarMode(ScrollBarMode::Fixed);
    list->setSnapScrollPositionsToPixels(true);

    for (const battle::CardDefinition* definition : cardsOf(_arena)) {
        const auto card = list->addChild(make<Cartridge>(
            CardData{.id = definition->id, .rarity = definition->rarity, .level = 1, .showLevel = false}));
        card->setName("arena_cartridge_" + definition->id);
        card->setScale(CARD_SCALE);
        // Touches pass the card by, so a drag that starts on one is left to the list.
        card->setTouchable(false);
    }
    // Counts what the loop really added, so the line appears just when cardsOf gave nothing.
    if (list->numChildren() == 0) {
        list->addChild(make<TextBox>(innerWidth - MARGIN, EMPTY_LINE_HEIGHT,
                                     TextManager::getString("arena_cartridges_empty"),
                                     TextBoxFormat::body(22).centered().singleLine().shrinkTo()));
    }
}

}  // namespace brannoc

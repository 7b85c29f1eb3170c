/*
 * Draws a row of war decks with their status, the battle hours, a message and a start button, and
 * reports what the player does through events. The constructor builds the fixed parts and ends
 * with updateState, which reads the shared map snapshot and can be called again when that changes.
 * updateState refreshes the texts and the button on each call, but has addDecks redraw the row
 * only when deckSignature gives a new result. The selected deck is chosen here, as the available
 * one with the lowest index; tapping a deck asks to edit it and does not select it.
 */
#include "client/ui/menu/screen/map/KeshMapBattleDeckPopup.h"

#include "client/lang/TextManager.h"
#include "client/server/model/KeshMap.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/component/CatalogPaneHeader.h"
#include "client/ui/menu/component/cartridge/Cartridge.h"
#include "client/ui/menu/screen/map/MapTexts.h"
#include "client/ui/menu/screen/map/MembershipNotice.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/LocalStore.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

using KeshTheme::LIGHT_BLUE_TEXT_COLOR;
using TextManager::getString;

constexpr Point PANEL{900, 500};
constexpr double PADDING = 40;
/// The title keeps clear of the close button at the top right.
constexpr double TITLE_INSET = 72;
constexpr double CLOSE_INSET = 16;
constexpr double CLOSE_SIZE = 45;
constexpr double ROW_TOP = 80;
constexpr double DECK_GAP = 10;
constexpr double MAX_DECK_SCALE = 0.5;
/// Below the row of decks.
constexpr double HOURS_GAP = 18;
/// From the hours' line to the message's.
constexpr double MESSAGE_DROP = 36;
// x counts from the middle of the panel and y from its top, so -150 with a width of 300 centers
// the button.
constexpr Rect START{-150, 416, 300, 56};

constexpr Point DECK{286, 372};
constexpr double ART_HEIGHT = 304;
constexpr double LINE_HEIGHT = 38;
constexpr double CARD_SCALE = 1.05;
constexpr double UNAVAILABLE_ALPHA = 0.42;
constexpr double UNSELECTED_ALPHA = 0.82;
constexpr double ARROW_SWING = 6;
constexpr double ARROW_OVERLAP = 6;

/// A stack of cards with the deck's first weapon on top, over its number and its status.
Ref<Sprite> makeDeckIdentifier(int index, const WarDeck& deck, bool selected) {
    const auto view = make<Sprite>();
    // Invisible, but it keeps the view at least as large as DECK whatever is drawn on top of it.
    view->addChild(make<Quad>(DECK.x, DECK.y, COLOR_BLACK, 0));
    if (selected) {
        const auto glow = view->addChild(make<Image>(keshTexture("deck_identifier")));
        glow->alignPivot();
        glow->setPosition(DECK.x / 2, ART_HEIGHT / 2);
        glow->setColor(LIGHT_BLUE_TEXT_COLOR);
        glow->setScale(1.04);
        glow->setAlpha(0.55);
    }
    const auto art = view->addChild(make<Sprite>());
    art->setTouchable(false);
    // Being unfinished or used today outweighs being selected, so such a deck is dimmed in either
    // case.
    art->setAlpha(!deck.isReady() || deck.wasUsedToday() ? UNAVAILABLE_ALPHA : selected ? 1 : UNSELECTED_ALPHA);
    art->addChild(make<Image>(keshTexture("deck_identifier")));
    // The checks come before front(), which must not be called on an empty list. A deck that is
    // not ready, or whose first card yields no data, gets the placeholder card.
    const auto first = deck.isReady() && !deck.cards.empty() ? CardData::ofPlayer(deck.cards.front()) : std::nullopt;
    const auto card = art->addChild(make<Cartridge>(first.value_or(
        CardData{.id = "unknown_weapon", .textKey = "kesh_map_deck_status_incomplete", .showLevel = false})));
    card->setScale(CARD_SCALE);
    card->setPosition((DECK.x - card->width()) / 2, (ART_HEIGHT - card->height()) / 2);

    // The first match wins, so a deck that is both ready and in use reads as in use.
    const char* status = deck.inUse            ? "kesh_map_deck_in_use"
                         : deck.wasUsedToday() ? "kesh_map_deck_used_today"
                         : deck.isReady()      ? "kesh_map_deck_ready"
                                               : "kesh_map_deck_status_incomplete";
    const Color statusColor = deck.wasUsedToday() ? 0xFF9D42 : deck.isReady() ? 0x58FF8A : MapTexts::WARNING;
    const Rect line(0, ART_HEIGHT, DECK.x, LINE_HEIGHT);
    view->addChild(make<TextBox>(
        line, concat(getString("kesh_map_war_deck"), " ", StringUtil::getLocalDigits(index)),
        TextBoxFormat::title(32, selected ? LIGHT_BLUE_TEXT_COLOR : COLOR_WHITE).centered().singleLine().shrinkTo()));
    view->addChild(make<TextBox>(line.translated({0, LINE_HEIGHT}), getString(status),
                                 TextBoxFormat::body(26, statusColor).centered().singleLine().shrinkTo(15)));
    // Taps on the card or the texts count as taps on the view itself, which is where addDecks
    // listens.
    view->setTouchGroup(true);
    return view;
}

/// What the deck cards are drawn from: the server's flags and the first weapon of each deck, and nothing else.
std::string deckSignature(const KeshMap& map) {
    const std::optional<LadderAnswer>& state = map.deckState();
    if (!state)
        return "loading";
    // If makeDeckIdentifier comes to draw something more from a deck, it has to be added here too;
    // otherwise a change in it alone would leave the old row on screen.
    std::string signature = concat(state->success, "|", state->reasonCode, "|", WAR_DECK_COUNT);
    for (int index = 1; index <= WAR_DECK_COUNT; ++index) {
        // A missing deck is treated as an empty one, just as addDecks does when drawing.
        const WarDeck deck = map.deckByIndex(index) ? *map.deckByIndex(index) : WarDeck();
        signature += concat("|", index, "|", deck.isReady(), "|", deck.wasUsedToday(), "|", deck.inUse, "|",
                            deck.cards.empty() ? "" : deck.cards.front());
    }
    return signature;
}

std::string battleHours(const std::optional<MapSeason>& season) {
    // No season or no windows gives an empty line.
    if (!season || season->dailyWindows.empty())
        return "";
    std::vector<std::string> windows;
    for (const auto& [start, end] : season->dailyWindows)
        windows.push_back(StringUtil::getLocalDigits(concat(start, "–", end)));
    // Two windows read as start–end • start–end, and the season's time zone follows once for both.
    return concat(join(windows, "  •  "), StringUtil::partSeparator("  ·  "), season->timeZone);
}

}  // namespace

KeshMapBattleDeckPopup::KeshMapBattleDeckPopup() {
    // The other widths derive from this one. A canvas 700 wide gives min(900, 620) = 620, and one
    // of 980 or more gives the full 900.
    const double width = std::min(PANEL.x, visibleCanvas().width - 2 * PADDING);
    const auto addText = [&](double top, double height, std::string text, const TextBoxFormat& format) {
        return addChild(make<TextBox>(Rect(PADDING, top, width - 2 * PADDING, height), std::move(text),
                                      format.centered().shrinkTo(16)));
    };
    setSize(width, PANEL.y);
    addChild(make<Image>(keshTexture("panel_background_top_bottom"), KeshTheme::PANEL_TOP_BOTTOM_SCALE9_GRID))
        ->setSize(width, PANEL.y);
    addChild(make<TextBox>(Rect(TITLE_INSET, 18, width - 2 * TITLE_INSET, 44), getString("kesh_map_decks_title"),
                           TextBoxFormat::title(30).centered().singleLine().shrinkTo(16)))
        ->setTouchable(false);
    _row = addChild(make<Sprite>());
    // Positions for decks at their largest: the row ends at 80 + 372 * 0.5 = 266, the hours start
    // at 284 and the message at 320, ending at 396, above the start button at 416. addDecks moves
    // both texts up when the decks are smaller.
    const double rowBottom = ROW_TOP + DECK.y * MAX_DECK_SCALE;
    _hours = addText(rowBottom + HOURS_GAP, 32, "",
                     TextBoxFormat::body(21, LIGHT_BLUE_TEXT_COLOR).singleLine().leftToRight());
    _message = addText(rowBottom + HOURS_GAP + MESSAGE_DROP, 76, "", TextBoxFormat::body(21, MapTexts::PLAIN));

    _start = addChild(make<Button>(getString("kesh_map_start_battle"), styles::CALL_TO_ACTION_STROKE_BUTTON));
    _start->setName("map_start_btn");
    _start->setSize(START.width, START.height);
    _start->setPosition(width / 2 + START.x, START.y);
    // When explainMembershipWait returns true it has dealt with the tap, and no battle is started.
    listen(*_start, TRIGGERED, [this] {
        if (!explainMembershipWait(*_start))
            dispatch(START_BATTLE, _selectedDeckIndex);
    });

    // On a narrow screen the overlay shows only thin strips around the picker.
    const Ref<Button> close = addChild(CatalogPaneHeader::makeCloseButton());
    close->setName("kesh_map_picker_close_btn");
    // Scales the button to 45 wide whatever its natural width: one of 90 gets 0.5.
    close->setScale(CLOSE_SIZE / close->actualWidth());
    close->setPosition(width - CLOSE_INSET - CLOSE_SIZE, CLOSE_INSET);
    listen(*close, TRIGGERED, [this] { dispatch(CLOSE); });
    // Has to come last, since it writes to the row, the texts and the start button made above.
    updateState();
}

void KeshMapBattleDeckPopup::updateState() {
    const KeshMap& map = keshMap();
    const bool hasDecks = map.deckState() && map.deckState()->success;
    int selected = 0;
    // Runs downwards so that the lowest available index is the last to be assigned: with decks 2
    // and 4 available, 4 is set first and then 2. It stays 0 when no deck is available or the
    // decks have not loaded.
    for (int index = WAR_DECK_COUNT; hasDecks && index >= 1; --index) {
        if (const WarDeck* deck = map.deckByIndex(index); deck && deck->isAvailable())
            selected = index;
    }
    // Leaving an unchanged row alone keeps the deck views and the arrow's running tween in place
    // when only the texts need a refresh.
    if (std::string signature = deckSignature(map); signature != _deckSignature) {
        _deckSignature = std::move(signature);
        _selectedDeckIndex = selected;
        addDecks();
    }

    const std::string obstacle = MapTexts::battleObstacle();
    const std::string noDeck = getString(map.deckState() ? "kesh_map_no_available_battle_deck" : "kesh_map_loading");
    _hours->setText(battleHours(map.season()));
    // With a deck selected, only the obstacle matters, and the line is blank if there is none.
    // Without one, the missing deck and the obstacle share the message, except while the decks are
    // not loaded, when an obstacle takes the place of the other text.
    _message->setText(selected > 0       ? obstacle
                      : obstacle.empty() ? noDeck
                      : hasDecks         ? concat(noDeck, "\n", obstacle)
                                         : obstacle);
    // A wait after joining keeps the button enabled although it blocks the battle, so that a tap
    // can reach explainMembershipWait and have the wait explained.
    _start->setEnabled(selected > 0 && (obstacle.empty() || map.entryMembershipWaitSeconds() > 0));
}

void KeshMapBattleDeckPopup::addDecks() {
    const KeshMap& map = keshMap();
    _row->disposeChildren();
    // 0 means no deck and is not saved, so the index stored earlier survives.
    if (_selectedDeckIndex > 0)
        LocalStore::saveValue(StoreKey::KeshMapDeckIndex, _selectedDeckIndex);

    const double gaps = DECK_GAP * (WAR_DECK_COUNT - 1);
    // Decks shrink when the padded width cannot hold them at half size. If there were four, a
    // panel of 900 would allow (900 - 80 - 30) / 1144 = 0.69, cut to 0.5, and a panel of 620 about
    // 0.45.
    const double scale = std::min(MAX_DECK_SCALE, (width() - 2 * PADDING - gaps) / (DECK.x * WAR_DECK_COUNT));
    Rect place((width() - gaps - DECK.x * scale * WAR_DECK_COUNT) / 2, ROW_TOP, DECK.x * scale, DECK.y * scale);
    // Both texts follow the actual bottom of the row, so smaller decks leave no hole above them.
    _hours->setY(place.bottom() + HOURS_GAP);
    _message->setY(_hours->y() + MESSAGE_DROP);
    for (int index = 1; index <= WAR_DECK_COUNT; ++index) {
        const WarDeck deck = map.deckByIndex(index) ? *map.deckByIndex(index) : WarDeck();
        const Ref<Sprite> view = _row->addChild(makeDeckIdentifier(index, deck, index == _selectedDeckIndex));
        view->setName(concat("war_deck_", index));
        view->setScale(scale);
        view->setPosition(place.topLeft());
        // A deck already used today gets no listener, so tapping it does nothing.
        if (!deck.wasUsedToday())
            listen(*view, TAPPED, [this, index] { dispatch(EDIT_DECK, index); });
        if (index == _selectedDeckIndex)
            addArrow(place);
        place.x += place.width + DECK_GAP;
    }
}

void KeshMapBattleDeckPopup::addArrow(const Rect& card) {
    const auto arrow = _row->addChild(make<Image>(keshTexture("selection_indicator_arrow")));
    arrow->setTouchable(false);
    arrow->alignPivot(HAlign::Center, VAlign::Top);
    arrow->setScale(0.5);
    // The pivot is at the arrow's top, so it starts 6 units inside the card's lower edge. The
    // swing is 6 as well, which brings its top level with that edge at the lowest point.
    arrow->setPosition(card.center().x, card.bottom() - ARROW_OVERLAP);
    tween(*arrow, 0.45).moveTo(arrow->x(), arrow->y() + ARROW_SWING).ease(Ease::InOut).forever().reverse();
}

}  // namespace brannoc

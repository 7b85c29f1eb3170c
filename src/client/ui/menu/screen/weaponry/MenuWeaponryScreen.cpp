/*
 * Keeps one deck and the card collection in step: the weapons of the deck on show are left out of
 * the collection. A tapped card opens the inspector, whose "use" stores a candidate's id; the next
 * card tapped in the deck is then exchanged for it by a CardSwap, and on landing the deck is
 * changed, saved and the collection refreshed. Turning to another deck rebuilds the deck object
 * and lays the screen out again. The hub's answers to deck updates come back here too, and rebuild
 * the deck only where they differ from what is shown.
 */
#include "client/ui/menu/screen/weaponry/MenuWeaponryScreen.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/model/PlayerCollection.h"
#include "client/server/traffic/LoadoutTraffic.h"
#include "client/stage/Canvas.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/general/Reading.h"
#include "client/ui/menu/component/cartridge/CardInspector.h"
#include "client/ui/menu/component/cartridge/CartridgeCollection.h"
#include "client/ui/menu/inventory/InventoryPanel.h"
#include "client/ui/menu/screen/ViewportShades.h"
#include "client/ui/menu/screen/weaponry/CardSwap.h"
#include "client/ui/menu/screen/weaponry/PlayerDecks.h"
#include "client/ui/menu/screen/weaponry/SectionTabs.h"
#include "client/ui/menu/screen/weaponry/WeaponDeck.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"
#include "platform/controls/Toast.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double LEFT_MARGIN = 108;
/// What the deck leaves free, in its own units: beside it as a share of the screen, and above and below.
constexpr double DECK_SIDE_SHARE = 0.03;
constexpr double DECK_VERTICAL_ROOM = 270;
constexpr double DECK_DROP = 8;

constexpr Insets INVENTORY_MARGINS{.top = 90, .right = 10, .bottom = 100};

constexpr Point TAB_SIZE{40, 42};
constexpr double TAB_GAP = 10;
constexpr Point TABS_OFFSET{35, -25};

/// On an upright screen, at the full size: what the top bars and the dock leave, and the margin at the far side.
constexpr double UPRIGHT_TOP = 90;
constexpr double UPRIGHT_BOTTOM = 112;
constexpr double UPRIGHT_SIDE = 10;
/// The section tabs, and a gap beside them.
constexpr double UPRIGHT_TABS_ROOM = 84;
constexpr double UPRIGHT_GAP = 12;

constexpr double NOTICE_SECONDS = 0.5;
constexpr double FAILURE_SECONDS = 1;

}  // namespace

// The order matters: showSelectedDeck uses the collection, the deck tabs, the inventory and the
// section tabs, so all of them are made before it. The hub is listened to last, when there is a
// deck to compare its answers with. The inventory is made but not added here, since showSection
// puts it on the stage when its section is chosen.
void MenuWeaponryScreen::setUp() {
    _collection = addChild(make<CartridgeCollection>());
    listen(*_collection, CARD_SELECTED, &MenuWeaponryScreen::onCardSelected);
    listen(*_collection, CARD_DESELECTED, &MenuWeaponryScreen::clearCandidate);
    addViewportShades(*this);
    addDeckTabs();
    _inventory = make<InventoryPanel>();
    _sections = addChild(make<SectionTabs>());
    listen(*_sections, CHANGE, &MenuWeaponryScreen::onSectionChanged);
    _inspector = addChild(make<CardInspector>("weapon_upgrade"));
    listen(*_inspector, CANDIDATE_CARTRIDGE, &MenuWeaponryScreen::onCandidate);

    showSelectedDeck();
    listen(Hub::events(), UPDATE_USER_DECKS, &MenuWeaponryScreen::onDecksAnswered);
}

void MenuWeaponryScreen::addDeckTabs() {
    _deckTabs = addChild(make<LayoutGroup>(HorizontalLayout{.gap = TAB_GAP, .reversed = isRightToLeft()}));
    _deckTabs->setName("deck_tabs");
    // Labels count from one and names from zero: the tab named "0" reads 1, and the last of the
    // four, "3", reads 4.
    for (int index = 0; index < PlayerDecks::MAX_DECKS; ++index) {
        const Ref<Button> tab = _deckTabs->addChild(make<Button>(concat(index + 1)));
        tab->setName(concat(index));
        tab->setSize(TAB_SIZE.x, TAB_SIZE.y);
        listen(*tab, TRIGGERED, [this, index] { onTapDeckTab(index); });
    }
}

// Rebuilds the deck from what PlayerDecks holds now. The flight is disposed first, because its
// landing callback keeps a plain pointer to a card of the deck that is about to go. The candidate
// is dropped as well, since the new deck does not wiggle for it.
void MenuWeaponryScreen::showSelectedDeck() {
    _swap.disposeAndReset();
    _candidateID.clear();
    _activeDeckIndex = PlayerDecks::selectedIndex();
    for (int index = 0; index < PlayerDecks::MAX_DECKS; ++index) {
        static_cast<Button*>(_deckTabs->childAt(index))
            ->setStyleName(index == _activeDeckIndex ? styles::SIMPLE_CALL_TO_ACTION_BUTTON : styles::SIMPLE_BUTTON);
    }

    _deck.disposeAndReset();
    // The new deck takes the tabs' place in the child order, which pushes them up by one, so the
    // tabs are still drawn over its edge.
    _deck = addChildAt(make<WeaponDeck>(PlayerDecks::selectedDeck()), childIndex(_deckTabs));
    _deck->setName("weapon_deck");
    listen(*_deck, CARD_SELECTED, &MenuWeaponryScreen::onCardSelected);
    listen(*_deck, REPLACE_CART, &MenuWeaponryScreen::replaceWithCandidate);

    _collection->updateData({});
    refreshCollection(true);
    // A new deck knows neither which section is showing nor its own scale and position, so both
    // are applied to it each time.
    showSection();
    resizeViewport();
}

void MenuWeaponryScreen::showDecks() {
    _sections->select(false);
}

/// The inventory asks for its counts each time that it enters the stage.
void MenuWeaponryScreen::showSection() {
    const bool inventory = _sections->showsInventory();
    _deck->setVisible(!inventory);
    _deckTabs->setVisible(!inventory);
    if (inventory) {
        // At index 0 the inventory lies beneath the other children.
        addChildAt(_inventory, 0);
    } else {
        _inventory->removeFromParent();
    }
}

// Each section has its own scroll position. If the decks stood at 300 and the inventory was last
// left at 0, going to the inventory stores 300 and restores 0, and coming back does the reverse.
// The position is read before the refresh changes the list and set after it. A flight still under
// way is given up, so its exchange is neither made nor saved.
void MenuWeaponryScreen::onSectionChanged() {
    const double scroll = std::exchange(_otherSectionScroll, _collection->verticalScrollPosition());
    _swap.disposeAndReset();
    _inspector->closeOptions();
    _collection->deselectAll();
    _deck->deselectAll();
    clearCandidate();
    showSection();
    refreshCollection(false);
    _collection->setVerticalScrollPosition(scroll);
}

// The exclusions come from the deck object on show, not from the stored decks, so the deck must be
// up to date before this is called. In the inventory section a blank deck is used instead, and the
// decked weapons are listed too.
void MenuWeaponryScreen::refreshCollection(bool incremental) {
    const Deck decked = _sections->showsInventory() ? Deck() : _deck->ids();
    _collection->updateData(PlayerCollection::weaponCollectionData(),
                            {.excluded = {decked.begin(), decked.end()}, .incremental = incremental});
}

void MenuWeaponryScreen::resizeViewport() {
    const Rect visible = visibleCanvas();
    if (isUpright()) {
        layOutUpright(visible);
        return;
    }
    scaleSections(1);
    _deckTabs->setScale(1);
    _collection->setScale(1);
    // The deck and its section tabs stand on the half where the reading starts, the collection on the other.
    const bool fromTheRight = isRightToLeft();
    const Rect room = fromTheRight
                          ? Rect::fromEdges(DESIGN_CENTER.x, visible.y, visible.right() - LEFT_MARGIN, visible.bottom())
                          : Rect::fromEdges(visible.x + LEFT_MARGIN, visible.y, DESIGN_CENTER.x, visible.bottom());
    const Rect deck = _deck->localBounds();
    // The free space is counted in the deck's own units, so it is added to the deck's size before
    // dividing. With a visible width of 1000 and a deck of 400 by 330, a room of 430 by 480 gives
    // 430 / 430 = 1 and 480 / 600 = 0.8, and the smaller, 0.8, fits both ways.
    _deck->setScale(std::min(room.width / (deck.width + DECK_SIDE_SHARE * visible.width),
                             room.height / (deck.height + DECK_VERTICAL_ROOM)));
    _deck->setPosition(room.center().x - _deck->width() / 2, room.center().y - _deck->height() / 2 + DECK_DROP);
    // The group must be laid out before its width is read, which the placing from the right does.
    _deckTabs->validate();
    _deckTabs->setPosition(
        fromTheRight ? _deck->x() + _deck->width() - TABS_OFFSET.x - _deckTabs->width() : _deck->x() + TABS_OFFSET.x,
        _deck->y() + TABS_OFFSET.y);

    Insets margins = INVENTORY_MARGINS;
    // The margins are written for reading from the left: the 10 on the right faces the middle of
    // the screen, and has to change sides with the room.
    if (fromTheRight)
        std::swap(margins.left, margins.right);
    const Rect inventory = margins.inside(Extent{room.width, room.height}).translated(room.topLeft());
    _inventory->setPosition(inventory.topLeft());
    _inventory->resizeViewport(inventory.width, inventory.height);
    _sections->setPosition(fromTheRight ? visible.right() : visible.x, visible.center().y - _sections->height() / 2);

    _collection->setPosition(fromTheRight ? visible.x : DESIGN_CENTER.x, visible.y);
    _collection->resizeViewport(visible.width / 2, visible.height);
}

/// From the right the column of section tabs is drawn mirrored.
void MenuWeaponryScreen::scaleSections(double scale) {
    // This overwrites the mirroring that the tabs set on themselves when made, so the sign has to
    // be given again with every scale.
    _sections->setScale(isRightToLeft() ? -scale : scale, scale);
}

// The section tabs keep to the edge where the reading starts, and the deck with its tabs stands above the collection,
// each the width of what the tabs leave and no larger than on the screen held sideways; the inventory takes the deck's
// place.
void MenuWeaponryScreen::layOutUpright(const Rect& visible) {
    const double scale = uprightScale();
    const bool fromTheRight = isRightToLeft();
    // The room is worked out from a zero origin, since readingArea is given only the width, and is
    // moved to the visible corner afterwards. At scale 1 on a screen of 600 by 1000, reading from
    // the left, it runs from 84 to 590 across and from 90 to 888 down.
    const Rect room =
        readingArea(Rect::fromEdges(UPRIGHT_TABS_ROOM * scale, UPRIGHT_TOP * scale,
                                    visible.width - UPRIGHT_SIDE * scale, visible.height - UPRIGHT_BOTTOM * scale),
                    visible.width);
    const Rect content = room.translated(visible.topLeft());

    scaleSections(scale);
    _sections->setPosition(fromTheRight ? visible.right() : visible.x, visible.center().y - _sections->height() / 2);

    const Rect deck = _deck->localBounds();
    // A deck 500 wide in a content width of 400 at scale 1 is drawn at 0.8. Its tabs then need 25
    // * 0.8 = 20 above it, so the deck starts 20 below the top of the content and the tabs start
    // at the top itself.
    const double deckScale = std::min(scale, content.width / deck.width);
    const double tabsDrop = -TABS_OFFSET.y * deckScale;
    _deck->setScale(deckScale);
    _deck->setPosition(content.center().x - _deck->width() / 2, content.y + tabsDrop);
    // The tabs keep their size when the deck gives way to a narrow screen.
    _deckTabs->setScale(scale);
    _deckTabs->validate();
    const double tabsInset = TABS_OFFSET.x * deckScale;
    _deckTabs->setPosition(
        fromTheRight ? _deck->x() + _deck->width() - tabsInset - _deckTabs->width() : _deck->x() + tabsInset,
        content.y);
    const double deckBottom = _deck->y() + _deck->height() + UPRIGHT_GAP * scale;

    _inventory->setPosition(content.x, content.y);
    _inventory->resizeViewport(content.width, deckBottom - content.y);

    // The collection's cards are drawn at the upright scale, as many to a row as the room takes at that scale.
    _collection->setScale(scale);
    _collection->setPosition(content.x, deckBottom);
    // On a short screen the deck can use up the whole room; the floor of 1 keeps the height
    // positive.
    _collection->resizeViewport(content.width, std::max(1.0, content.bottom() - deckBottom));
}

// The deck is updated before the collection, whose exclusions are read from it.
void MenuWeaponryScreen::onCartridgesChanged() {
    _collection->deselectAll();
    _deck->deselectAll();
    _deck->updateData();
    refreshCollection(true);
}

Cartridge* MenuWeaponryScreen::getFirstUpgradableCart() {
    showDecks();
    Cartridge* decked = _deck->getFirstUpgradableCart();
    return decked ? decked : _collection->getFirstUpgradableCart();
}

Cartridge* MenuWeaponryScreen::getFirstUnusedCart() {
    showDecks();
    return _collection->getFirstUnusedCart();
}

// A tab with a complete deck selects it. A tab without one receives a copy of the deck on show,
// provided that this is complete; otherwise the tap does nothing. The rebuild asks PlayerDecks
// again, so it counts on the selection or the copy being in effect before the server answers.
void MenuWeaponryScreen::onTapDeckTab(int index) {
    if (index == _activeDeckIndex) {
        return;
    }
    if (PlayerDecks::find(index)) {
        PlayerDecks::select(index);
    } else if (PlayerDecks::isComplete(_deck->ids())) {
        PlayerDecks::save(_deck->ids(), index);
    } else {
        return;
    }
    showSelectedDeck();
}

void MenuWeaponryScreen::onDecksAnswered(const DeckUpdate& answer) {
    if (!answer.success) {
        Toast::show(TextManager::getString(TextManager::hasString(answer.reasonCode) ? answer.reasonCode
                                                                                     : "deck_update_failed"),
                    FAILURE_SECONDS);
        // A reload that fails in its turn is not repeated.
        _isReloadingDecks = !_isReloadingDecks;
        if (_isReloadingDecks) {
            LoadoutTraffic::instance().requestUserDecks();
        }
        return;
    }
    _isReloadingDecks = false;
    if (answer.selectedDeckIndex) {
        PlayerDecks::rememberSelection(*answer.selectedDeckIndex);
    }
    // An answer that only confirms what is shown leaves the deck object alone, and with it the
    // selection and any flight.
    if (PlayerDecks::selectedIndex() != _activeDeckIndex || PlayerDecks::selectedDeck() != _deck->ids()) {
        showSelectedDeck();
    }
}

void MenuWeaponryScreen::onCardSelected(Cartridge* card) {
    playSound("sfx_gui_weapon_select");
    const bool isDecked = _deck->contains(card);
    // Tapping a card in the deck keeps the candidate, which may be about to replace it. Tapping
    // one in the collection drops the candidate.
    if (isDecked) {
        _collection->deselectAll();
    } else {
        _deck->deselectAll();
        clearCandidate();
    }
    _inspector->showOptions(*card, {.use = !isDecked && !_sections->showsInventory()});
}

void MenuWeaponryScreen::onCandidate(const CardData& card) {
    if (_deck->containsID(card.id)) {
        Toast::show(TextManager::getString("decked_already"), NOTICE_SECONDS);
        return;
    }
    _candidateID = card.id;
    _deck->startWiggle();
    _inspector->closeOptions();
    bubble(TUTORIAL_CANDIDATE_CARTRIDGE);
}

void MenuWeaponryScreen::clearCandidate() {
    _candidateID.clear();
    _deck->stopWiggle();
}

void MenuWeaponryScreen::replaceWithCandidate(Cartridge* replaced) {
    playSound("sfx_gui_reload");
    // The candidate is taken and cleared in one step, so a second tap cannot use it again. An id
    // that is no longer among the weapons ends the exchange here.
    const std::string id = std::exchange(_candidateID, {});
    _deck->stopWiggle();
    const auto& weapons = PlayerCollection::weaponCollectionData();
    if (id.empty() || std::ranges::find(weapons, id, &CollectionEntry::id) == weapons.end()) {
        return;
    }
    if (Cartridge* candidate = _collection->getCartridgeById(id)) {
        _swap.disposeAndReset();
        _swap = addChild(make<CardSwap>(*candidate, *replaced));
        // The deck changes only on landing. The replacement comes first, because both the save and
        // the refresh read the deck's ids.
        listen(*_swap, COMPLETE, [this, replaced, id] {
            _swap.disposeAndReset();
            _deck->replace(*replaced, id);
            PlayerDecks::save(_deck->ids(), _activeDeckIndex);
            refreshCollection(false);
        });
    } else {
        // The collection has changed under the choice: it is shown afresh, and the deck stays as it was.
        refreshCollection(false);
        _deck->sparkle(id);
    }
    bubble(TUTORIAL_EQUIP_CARTRIDGE);
}

}  // namespace brannoc

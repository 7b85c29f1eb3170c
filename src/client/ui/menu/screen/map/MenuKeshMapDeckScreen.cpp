/*
 * Lets the player edit one war deck beside the collection of weapons, and saves each change as it
 * is made. Server answers, a changed collection and fillSlot all redraw through showDeck, which
 * also drops any selection or pending candidate. A weapon enters the deck in two steps:
 * CANDIDATE_CARTRIDGE remembers its id and sets the deck wiggling, then REPLACE_CART names the
 * slot that takes it. fillSlot shows the result before the server has answered, and onSaved then
 * redraws from the model.
 */
#include "client/ui/menu/screen/map/MenuKeshMapDeckScreen.h"

#include <set>

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/model/KeshMap.h"
#include "client/server/model/PlayerCollection.h"
#include "client/server/traffic/KeshMapTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/Sparkles.h"
#include "client/ui/menu/component/cartridge/CardInspector.h"
#include "client/ui/menu/component/cartridge/CartridgeCollection.h"
#include "client/ui/menu/screen/ViewportShades.h"
#include "client/ui/menu/screen/map/KeshMapWeaponDeck.h"
#include "client/ui/menu/screen/map/MapTexts.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/LocalStore.h"
#include "platform/controls/Button.h"
#include "platform/controls/Toast.h"

namespace brannoc {
namespace {

constexpr Rect CLOSE_AREA{20, 80, 66, 56};
// The space the deck must fit into, in its own unscaled units; resizeViewport derives the scale
// from it.
constexpr Point DECK_SIZE_WITH_ROOM{872, 980};
constexpr Point DECK_CENTER{380, 290};
constexpr double DECK_DROP = 0;
constexpr double NOTICE_SECONDS = 0.8;

/// All war decks in their order, with a hole wherever a weapon has appeared before.
std::vector<std::vector<std::string>> decksAsShown() {
    std::vector<std::vector<std::string>> decks;
    // One set spans all decks, so the lowest index keeps a weapon: with the same id in decks 1 and
    // 3, deck 1 shows it and deck 3 gets an empty slot. Only these copies are changed, not the
    // stored decks.
    std::set<std::string> seen;
    for (int index = 1; index <= WAR_DECK_COUNT; ++index) {
        const WarDeck* stored = keshMap().deckByIndex(index);
        std::vector<std::string>& ids = decks.emplace_back(stored ? stored->cards : std::vector<std::string>());
        // Pads a missing or short deck with empty ids, so that each slot has an element for
        // fillSlot to write to.
        ids.resize(WAR_DECK_SIZE);
        for (std::string& id : ids) {
            if (!seen.insert(id).second)
                id.clear();
        }
    }
    return decks;
}

}  // namespace

void MenuKeshMapDeckScreen::setUp() {
    _deckIndex =
        properties().deckIndex > 0 ? properties().deckIndex : LocalStore::readValue(StoreKey::KeshMapDeckIndex).asInt();
    // The index may come from local storage, and later code uses _deckIndex - 1 as a position
    // without checking it again.
    if (_deckIndex < 1 || _deckIndex > WAR_DECK_COUNT)
        _deckIndex = 1;

    _deck = addChild(make<KeshMapWeaponDeck>(_deckIndex));
    // Hidden until showDeck has ids to show; onCartridgesChanged reads this visibility as the sign
    // that a deck has been drawn.
    _deck->setVisible(false);
    listen(*_deck, CARD_SELECTED, &MenuKeshMapDeckScreen::onCardSelected);
    listen(*_deck, REPLACE_CART, [this](Cartridge* card) {
        if (!_candidateID.empty()) {
            fillSlot(_deck->indexOfCartridge(card), _candidateID);
            showSparkles(*_deck, card->bounds());
        }
    });
    _collection = addChild(make<CartridgeCollection>());
    listen(*_collection, CARD_SELECTED, &MenuKeshMapDeckScreen::onCardSelected);
    listen(*_collection, CARD_DESELECTED, &MenuKeshMapDeckScreen::clearCandidate);
    addViewportShades(*this);

    _closeButton = addChild(make<Button>("", styles::SIMPLE_DANGER_BUTTON));
    _closeButton->setName("kesh_map_decks_close_btn");
    _closeButton->setIcon(keshTexture("icon_close"));
    _closeButton->setSize(CLOSE_AREA.width, CLOSE_AREA.height);
    listen(*_closeButton, TRIGGERED, [this] {
        playSound("sfx_gui_cancel");
        requestScreen(SCREEN_ID_MAP, {.openBattleDeckPicker = properties().returnToBattlePicker});
    });

    _inspector = addChild(make<CardInspector>("weapon_upgrade"));
    listen(*_inspector, REMOVE_CARTRIDGE, [this] { fillSlot(_selectedSlot, ""); });
    listen(*_inspector, CANDIDATE_CARTRIDGE, [this](const CardData& card) {
        _candidateID = card.id;
        _deck->setWiggling(true);
        _inspector->closeOptions();
    });

    listen(Hub::events(), KESH_MAP_GET_DECKS, &MenuKeshMapDeckScreen::onDecks);
    listen(Hub::events(), KESH_MAP_SAVE_DECK, &MenuKeshMapDeckScreen::onSaved);
    KeshMapTraffic::instance().requestKeshMapGetDecks();
    resizeViewport();
}

void MenuKeshMapDeckScreen::resizeViewport() {
    const Rect visible = visibleCanvas();
    _deck->setPivot(DECK_CENTER.x, DECK_CENTER.y);
    // The tighter side decides: on a visible area of 1200 by 900 the width gives 600 / 872 = 0.69
    // and the height 900 / 980 = 0.92, so the scale is 0.69. The pivot at the deck's centre keeps
    // it centred in the left half.
    _deck->setScale(std::min(visible.width / 2 / DECK_SIZE_WITH_ROOM.x, visible.height / DECK_SIZE_WITH_ROOM.y));
    _deck->setPosition(visible.x + visible.width / 4, visible.center().y + DECK_DROP);
    _collection->setPosition(DESIGN_CENTER.x, visible.y);
    _collection->resizeViewport(visible.width / 2, visible.height);
    _closeButton->setPosition(visible.topLeft() + CLOSE_AREA.topLeft());
}

void MenuKeshMapDeckScreen::onCartridgesChanged() {
    if (_deck->isVisible())
        showDeck(_deck->ids());
}

void MenuKeshMapDeckScreen::onDecks(const LadderAnswer& answer) {
    _isReloading = false;
    if (answer.success)
        showDeck(decksAsShown()[_deckIndex - 1]);
    else
        Toast::show(MapTexts::reasonOrCode(answer.reasonCode), NOTICE_SECONDS);
}

void MenuKeshMapDeckScreen::onSaved(const LadderAnswer& answer) {
    Toast::show(
        answer.success ? TextManager::getString("kesh_map_deck_saved") : MapTexts::reasonOrCode(answer.reasonCode),
        NOTICE_SECONDS);
    // Drawn from the model after a failure too, so the screen does not go on showing a change
    // merely because fillSlot drew it early.
    showDeck(decksAsShown()[_deckIndex - 1]);
    // The first failure asks for the decks again and sets the flag; further failures before
    // onDecks clears it ask for nothing, so a row of refused saves causes one reload. A success
    // resets the flag.
    if (!std::exchange(_isReloading, !answer.success) && !answer.success)
        KeshMapTraffic::instance().requestKeshMapGetDecks();
}

void MenuKeshMapDeckScreen::showDeck(std::vector<std::string> ids) {
    _inspector->closeOptions();
    _collection->deselectAll();
    _deck->deselectAll();
    clearCandidate();
    _deck->setVisible(true);
    // Must come before the ids are moved into the update below.
    _deck->updateCards(ids);

    CollectionUpdate update{.excluded = std::move(ids)};
    auto others = decksAsShown();
    // The deck being edited is taken out, so that its own weapons are excluded from the collection
    // rather than marked as used elsewhere.
    others.erase(others.begin() + (_deckIndex - 1));
    for (const std::vector<std::string>& other : others) {
        for (const std::string& id : other)
            update.disabledReasons[id] = "kesh_map_deck_duplicate_cartridge_across_decks";
    }
    _collection->updateData(PlayerCollection::weaponCollectionData(), std::move(update));
}

void MenuKeshMapDeckScreen::onCardSelected(Cartridge* card) {
    playSound("sfx_gui_weapon_select");
    _inspector->closeOptions();
    // A negative slot means the card belongs to the collection; the inspector then offers use
    // instead of remove.
    _selectedSlot = _deck->indexOfCartridge(card);
    const bool isDecked = _selectedSlot >= 0;
    if (isDecked)
        _collection->deselectAll();
    else
        _deck->deselectAll();
    clearCandidate();
    if (card->id() != "none")
        _inspector->showOptions(*card, {.use = !isDecked, .remove = isDecked});
}

void MenuKeshMapDeckScreen::clearCandidate() {
    _candidateID.clear();
    _deck->setWiggling(false);
}

// The id is taken by value because callers pass _candidateID, which showDeck clears before the
// save is sent.
void MenuKeshMapDeckScreen::fillSlot(int slot, std::string id) {
    if (slot < 0)
        return;
    playSound("sfx_gui_reload");
    std::vector<std::string> ids = _deck->ids();
    ids[slot] = std::move(id);
    showDeck(ids);
    const WarDeck* stored = keshMap().deckByIndex(_deckIndex);
    KeshMapTraffic::instance().requestKeshMapSaveDeck(_deckIndex, ids, stored ? stored->deckName : "");
}

}  // namespace brannoc

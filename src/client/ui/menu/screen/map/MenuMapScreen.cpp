/*
 * Shows the clan war map, or a message in its place, and leads from there to standings, decks and
 * battle. Requests go out through requestState, answers arrive in onState, and render picks what
 * the body shows from the shared KeshMap model. update watches the clock: it repeats a postponed
 * wish for the deck picker, asks for a new state when a deadline passes, and redraws the board
 * once a second. A sector's selection is carried over a request in _sectorToRestore, which the
 * next successful answer uses up.
 */
#include "client/ui/menu/screen/map/MenuMapScreen.h"

#include <cmath>

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/model/KeshMap.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/server/traffic/KeshMapTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/stage/SearchData.h"
#include "client/ui/general/MenuButton.h"
#include "client/ui/general/Reading.h"
#include "client/ui/menu/clan/ClanBadgeView.h"
#include "client/ui/menu/screen/map/KeshMapBattleDeckPopup.h"
#include "client/ui/menu/screen/map/KeshMapBoard.h"
#include "client/ui/menu/screen/map/KeshMapSectorPanel.h"
#include "client/ui/menu/screen/map/MapHeader.h"
#include "client/ui/menu/screen/map/MapRewardChest.h"
#include "client/ui/menu/screen/map/MapTargetControl.h"
#include "client/ui/menu/screen/map/MapTexts.h"
#include "client/ui/menu/screen/map/MembershipNotice.h"
#include "client/ui/menu/shell/TopBars.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"
#include "platform/controls/PopUps.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "protocol/GameMode.h"

namespace brannoc {
namespace {

using TextManager::getString;

constexpr Rect BACKDROP_GRID{2, 30, 59, 4};
// Kept free at the header's end for the standings button, whose centre stands half of this, 54,
// from the edge.
constexpr double STANDINGS_ROOM = 108;
constexpr double MARGIN = 20;
constexpr double MESSAGE_WIDTH = 780;
/// A message stands at the top of the body, with what it offers below it.
constexpr double MESSAGE_TOP = 20;
constexpr double MESSAGE_GAP = 14;
constexpr Extent EMBLEM{110, 116};
constexpr double EMBLEM_TOP = 60;
constexpr double EMBLEM_GAP = 16;
constexpr double BATTALION_TEXT_HEIGHT = 90;
/// What a message leaves free of the body's width, on both sides together.
constexpr double MESSAGE_SIDE_ROOM = 96;
constexpr double FIND_HEIGHT = 72;
/// The sector panel stands clear of the header's buttons above it and of the dock below, which it would hide.
constexpr double PANEL_HEIGHT = 400;
/// From the board's right edge.
constexpr double PANEL_INSET = 8;
constexpr double SHADE_HEIGHT = 150;
constexpr Color SHADE_COLOR = 0x090216;
constexpr double PICKER_OVERLAY_ALPHA = 0.86;

}  // namespace

void MenuMapScreen::setUp() {
    // Done before any board is built.
    KeshMapBoard::forgetMissingPictures();
    _backdrop = addChild(make<Image>(keshTexture("leaderboard_bg"), BACKDROP_GRID));
    _body = addChild(make<Sprite>());
    const auto shade = addChild(make<Quad>(visibleCanvas().width, SHADE_HEIGHT));
    shade->setVerticalGradient(SHADE_COLOR, 0, SHADE_COLOR, 1);
    shade->setName(BOTTOM_SHADE);
    shade->setTouchable(false);

    _targets = addChild(make<MapTargetControl>());
    listen(*_targets, CHANGE, &MenuMapScreen::render);
    listen(*_targets, MapTargetControl::STATE_STALE, &MenuMapScreen::requestState);
    listen(*_targets, MapTargetControl::BATTLE_PRESSED, &MenuMapScreen::onBattlePressed);
    _header = addChild(make<MapHeader>());
    _separator = addChild(make<Image>(keshTexture("header_separator")));
    _reward = addChild(make<MapRewardChest>());
    listen(*_reward, CHANGE, &MenuMapScreen::render);

    const auto standings = addChild(make<MenuButton>());
    standings->setName("map_standings_btn");
    standings->setStateSkins("additional_button_bg");
    standings->setIcon("icon_top_players");
    listen(*standings, TRIGGERED, [this] {
        playSound("sfx_gui_click");
        requestScreen(SCREEN_ID_KESH_MAP_LEADERBOARDS);
    });
    _standingsButton = standings;

    EventDispatcher& hub = Hub::events();
    listen(hub, KESH_MAP_STATE, &MenuMapScreen::onState);
    listen(hub, KESH_MAP_SECTOR_DETAIL, &MenuMapScreen::onState);
    listen(hub, KESH_MAP_GET_DECKS, &MenuMapScreen::render);
    listen(hub, KESH_MAP_SAVE_DECK, &MenuMapScreen::render);
    // A push that needs a new state has already asked for it; the open deck picker rereads the war's hours meanwhile.
    listen(hub, KESH_MAP_UPDATE, [this] {
        if (_picker)
            _picker->updateState();
    });
    _mapIdentity = keshMap().mapIdentity();
    // The sector chosen on an earlier visit comes back with the first answer, if it is still there.
    _sectorToRestore = selectedCode();
    KeshMapTraffic::instance().selectSector("");
    // Only a wish: the picker needs the map's state, so update keeps trying until showPicker can
    // fulfil or drop it.
    _wantsPicker = properties().openBattleDeckPicker;
    requestState();
    KeshMapTraffic::instance().requestKeshMapGetDecks();
    ChestTraffic::instance().requestUserChests();
    // Comes last because it positions the children created above and makes the first render.
    resizeViewport();
}

void MenuMapScreen::onDispose() {
    // The picker belongs to the pop-ups rather than to this screen's children, so it has to be
    // closed explicitly.
    _picker.disposeAndReset();
}

void MenuMapScreen::resizeViewport() {
    // Stores the new area and compares the old one with it in a single step; an unchanged area
    // needs no new layout.
    if (std::exchange(_visible, visibleCanvas()) == visibleCanvas())
        return;
    _bodyArea = Rect::fromEdges(_visible.x, _visible.y + MapHeader::HEIGHT, _visible.right(), _visible.bottom());
    _backdrop->setPosition(_bodyArea.topLeft());
    _backdrop->setSize(_bodyArea.width, _bodyArea.height);
    _body->setPosition(_bodyArea.topLeft());
    _targets->setPosition(_bodyArea.x + MARGIN, _bodyArea.y + MARGIN);
    _separator->setPosition(_bodyArea.x, _bodyArea.y - _separator->height() / 2);
    _separator->setWidth(_bodyArea.width);
    // The standings and the reward stand at the end of the header, where the reading ends.
    _reward->setPosition(_visible.x + readingX(_visible.width - STANDINGS_ROOM, 0, _visible.width), _visible.y);
    _standingsButton->setPosition(_visible.x + readingX(_visible.width - STANDINGS_ROOM / 2, 0, _visible.width),
                                  _visible.y + MapHeader::HEIGHT / 2);
    // The message's layout depends on the body's size, so forgetting it makes renderMessage build
    // it anew. The board needs no such reset, as renderBoard compares its bounds.
    _message.clear();
    render();
}

void MenuMapScreen::update() {
    const KeshMap& map = keshMap();
    if (_wantsPicker)
        showPicker();
    watchDeadlines();
    // Whole seconds of server time: 12400 and 12900 ms both give 12 and cause one redraw, and
    // 13000 gives 13 and causes the next. Messages are not redrawn this way.
    const double second = std::floor(map.serverNowMs() / 1000);
    if (_board && std::exchange(_lastSecond, second) != second)
        render();
}

/// The map is read again once when a new member's wait ends, and once when a war window does.
void MenuMapScreen::watchDeadlines() {
    const KeshMap& map = keshMap();
    // Zeroed before the request so that it fires once. If the answer still reports a wait, onState
    // sets a new time. While another request is under way the time is kept for a later call.
    if (_membershipRefreshAtMs > 0 && map.serverNowMs() >= _membershipRefreshAtMs && !_isAwaitingState) {
        _membershipRefreshAtMs = 0;
        requestState();
    }
    const double windowEnd = _board && map.season() ? map.season()->windowEndMs : 0;
    // The remembered end keeps a passed window from asking on each call: for an end of 5000 the
    // first call at or after 5000 stores it and asks, and later ones find 5000 already stored. A
    // new state with a later end arms the check again. The exchange must stay last, so that it
    // runs only once the end has passed.
    if (windowEnd > 0 && windowEnd <= map.serverNowMs() && std::exchange(_expiredWindowEndMs, windowEnd) != windowEnd)
        requestState();
}

std::string MenuMapScreen::selectedCode() {
    const MapSector* sector = keshMap().selectedSector();
    return sector ? sector->code : "";
}

void MenuMapScreen::requestState() {
    // One request at a time; callers that come while it is open share its answer.
    if (std::exchange(_isAwaitingState, true))
        return;
    // While a target is chosen, the selected sector is the candidate.
    if (std::string selected = selectedCode(); !selected.empty())
        _sectorToRestore = std::move(selected);
    KeshMapTraffic::instance().requestKeshMapState();
}

void MenuMapScreen::onState(const LadderAnswer& answer) {
    const KeshMap& map = keshMap();
    // Cleared for a refusal too, or no further state could be requested.
    _isAwaitingState = false;
    _hasFreshState = true;
    if (answer.success) {
        // Zero means there is no wait to watch for.
        _membershipRefreshAtMs = map.entryMembershipWaitSeconds() > 0 ? map.player().entryMembershipReadyAtMs : 0;
        // The exchange stores the new identity and returns the old one. Sector codes and the board
        // belong to one map, so both are dropped when it changes.
        const bool isAnotherMap = std::exchange(_mapIdentity, map.mapIdentity()) != map.mapIdentity();
        if (isAnotherMap) {
            _board.disposeAndReset();
            _sectorToRestore.clear();
        }
        // An answer that this screen did not ask for kept no sector, and clears the selection unless a target is
        // being chosen.
        const std::string candidate = !isAnotherMap && _targets->isChoosing() ? selectedCode() : "";
        // The candidate of an ongoing choice goes before the remembered sector. A refused answer
        // does not get here, so _sectorToRestore is kept for the next success.
        KeshMapTraffic::instance().selectSector(candidate.empty() ? _sectorToRestore : candidate);
        _sectorToRestore.clear();
        _targets->syncWithState(isAnotherMap);
    }
    render();
}

void MenuMapScreen::render() {
    const KeshMap& map = keshMap();
    // Comes first, since placeHeader subtracts the room the reward takes up.
    _reward->refresh();
    // The cases run from the least known to the most, and each relies on those before it: the
    // state is read only once there is one, and the player's clan and group only after a
    // successful answer.
    if (!_hasFreshState || !map.hasState())
        renderMessage(getString("kesh_map_loading"), MapTexts::PLAIN);
    else if (!map.state().success)
        renderMessage(MapTexts::reason(map.state().reasonCode), MapTexts::FAILURE);
    else if (!map.player().hasClan())
        renderMessage(getString("kesh_map_no_battalion"), MapTexts::WARNING, Offer::Battalion);
    else if (!map.group())
        renderMessage(getString("kesh_map_ladder_waiting"), MapTexts::WARNING,
                      map.phase() == SeasonPhase::Training ? Offer::Battle : Offer::Nothing);
    else
        renderBoard();
    if (_picker)
        _picker->updateState();
}

// Places the header and returns the width left for it. With 1280 visible and a reward 150 wide
// that is 1280 - 108 - 150 = 1022.
double MenuMapScreen::placeHeader() {
    const double width = _visible.width - STANDINGS_ROOM - _reward->room();
    _header->setPosition(_visible.x + readingX(0, width, _visible.width), _visible.y);
    return width;
}

void MenuMapScreen::renderMessage(const std::string& message, Color color, Offer offer) {
    _header->showMessage(message, placeHeader());
    _targets->setVisible(false);
    // The offer is part of the signature because the same text may come with or without a button.
    // An equal signature leaves the body as it is, so repeated renders do not replace a button
    // under the player's finger.
    const std::string signature = concat(message, static_cast<int>(offer));
    if (std::exchange(_message, signature) == signature)
        return;
    _body->disposeChildren();
    const double width = std::min(MESSAGE_WIDTH, _bodyArea.width - MESSAGE_SIDE_ROOM);
    double top = MESSAGE_TOP;
    if (offer == Offer::Battalion) {
        // Whoever has no battalion sees one waiting for them, and the way to find it.
        const auto emblem = _body->addChild(make<ClanBadgeView>(EMBLEM.width, EMBLEM.height));
        emblem->setTouchable(false);
        emblem->setPosition((_bodyArea.width - EMBLEM.width) / 2, EMBLEM_TOP);
        top = EMBLEM_TOP + EMBLEM.height + EMBLEM_GAP;
    }
    const bool invites = offer == Offer::Battalion;
    // An invitation has a fixed box: it starts at 60 + 116 + 16 = 192, and its button stands at
    // 192 + 90 = 282. Other messages start with no height and grow with their text, so one 50 high
    // puts the button at 20 + 50 + 14 = 84.
    const auto text = _body->addChild(
        make<TextBox>(Rect((_bodyArea.width - width) / 2, top, width, invites ? BATTALION_TEXT_HEIGHT : 0), message,
                      TextBoxFormat::body(invites ? 26 : 21, color).centered()));
    if (!invites)
        text->autoSizeVertically();
    top += text->height() + (invites ? 0 : MESSAGE_GAP);
    if (offer == Offer::Battle) {
        Button* battle = _body->addChild(MapTargetControl::makeBattleButton()).get();
        battle->setPosition((_bodyArea.width - MapTargetControl::WIDTH) / 2, top);
        listen(*battle, TRIGGERED, [this, battle] { onBattlePressed(battle); });
    } else if (offer == Offer::Battalion) {
        const auto find =
            _body->addChild(make<Button>(getString("clan_find_clan"), styles::CALL_TO_ACTION_STROKE_BUTTON));
        find->setName("map_find_battalion_btn");
        find->setSize(MapTargetControl::WIDTH, FIND_HEIGHT);
        find->setPosition((_bodyArea.width - MapTargetControl::WIDTH) / 2, top);
        listen(*find, TRIGGERED, [this] {
            playSound("sfx_gui_click");
            requestScreen(SCREEN_ID_BATTALION);
        });
    }
}

void MenuMapScreen::renderBoard() {
    // Makes a message that returns after the board count as new, even if its text is the same as
    // before.
    _message.clear();
    if (!_board || !_board->fitsSnapshot() || _board->localBounds() != Rect(0, 0, _bodyArea.width, _bodyArea.height)) {
        // The zoom is read before the old board is disposed of, so a rebuild after a resize or a
        // new snapshot keeps the player's view.
        const auto zoom = _board ? std::optional(_board->zoom()) : std::nullopt;
        _body->disposeChildren();
        _board = _body->addChild(make<KeshMapBoard>(_bodyArea.width, _bodyArea.height, zoom));
        listen(*_board, KeshMapBoard::SECTOR_TAPPED,
               [this](const std::string& code) { _targets->onSectorTapped(code); });
    }
    _header->showBoard(placeHeader());
    _targets->setVisible(true);
    _targets->refresh();
    _board->refresh(_targets->isChoosing());

    // The panel is made again on each render, and so follows the selected sector and its current
    // look. With no sector selected none is left.
    _panel.disposeAndReset();
    if (const MapSector* sector = keshMap().selectedSector()) {
        _panel = _body->addChild(make<KeshMapSectorPanel>(*sector, _board->lookOf(*sector), PANEL_HEIGHT));
        _panel->setPosition(_bodyArea.width - KeshMapSectorPanel::WIDTH - PANEL_INSET, MARGIN);
    }
}

void MenuMapScreen::onBattlePressed(Button* button) {
    // A member who must still wait gets the callout on the button pressed; the picker opens only
    // when there is no wait.
    if (!explainMembershipWait(*button))
        showPicker();
}

/// The lobby's top bars slide away as the map arrives; a picker opened meanwhile would show them over the header.
bool MenuMapScreen::topBarsLeaving() {
    const TopBars* bars = stage().findChild<TopBars>();
    return bars && bars->isInSight();
}

void MenuMapScreen::showPicker() {
    // Returns without touching _wantsPicker, so a wish from setUp lasts until the state arrives,
    // while a press made too early is not remembered.
    if (!_hasFreshState || !keshMap().hasState())
        return;
    if (topBarsLeaving()) {
        _wantsPicker = true;
        return;
    }
    // Cleared before the check below, so that a wish is dropped during a choice of target and does
    // not open the picker by surprise once the choice ends.
    _wantsPicker = false;
    if (_targets->isChoosing() || _picker)
        return;

    const auto picker = make<KeshMapBattleDeckPopup>();
    const Ref<Button> overlay = makeOverlay(PICKER_OVERLAY_ALPHA);
    _picker = popUps().add(picker, {.overlay = overlay});
    const auto cancel = [this] {
        playSound("sfx_gui_cancel");
        _picker.disposeAndReset();
    };
    listen(*overlay, TRIGGERED, cancel);
    listen(*picker, CLOSE, cancel);
    listen(*picker, KeshMapBattleDeckPopup::START_BATTLE, &MenuMapScreen::startBattle);
    listen(*picker, KeshMapBattleDeckPopup::EDIT_DECK, [this](int deckIndex) {
        playSound("sfx_gui_select");
        _picker.disposeAndReset();
        // The deck screen hands returnToBattlePicker back as openBattleDeckPicker when it is
        // closed, and setUp then opens the picker again.
        requestScreen(SCREEN_ID_KESH_MAP_DECKS, {.deckIndex = deckIndex, .returnToBattlePicker = true});
    });
    playSound("sfx_gui_click");
}

void MenuMapScreen::startBattle(int deckIndex) {
    // Checked again at the moment of starting, as the deck or the war may have changed while the
    // picker was open. On refusal the picker stays, and render updates it.
    if (const std::string obstacle = MapTexts::battleObstacle(keshMap().deckByIndex(deckIndex)); !obstacle.empty()) {
        MapTexts::refuse(obstacle);
        return render();
    }
    _picker.disposeAndReset();
    playSound("sfx_gui_select");
    bubble(
        CHANGE_SCENE,
        searchRequest({.mode = GameMode::MapWar, .keshMapDeckIndex = deckIndex, .returnMenuScreenID = SCREEN_ID_MAP}));
}

}  // namespace brannoc

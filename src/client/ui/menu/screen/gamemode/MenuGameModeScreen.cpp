/*
 * Asks the server for the current rotation of game modes and, once it arrives, builds a row of
 * panels from it. Until then there is just a backdrop, and a resize does nothing. Selecting a
 * panel updates all of them, remembers the choice both for this run and in the local store, and
 * scrolls the row until the panel is in view. A timer counts the remaining seconds down and hands
 * them to the panels.
 */
#include "client/ui/menu/screen/gamemode/MenuGameModeScreen.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/ProgressTraffic.h"
#include "client/stage/Canvas.h"
#include "client/ui/text/TextBox.h"
#include "client/util/LocalStore.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Calendar.h"
#include "platform/core/Runtime.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "protocol/GameModes.h"

#include <algorithm>

namespace brannoc {
namespace {

// Serves as a filter: a mode that is not listed here gets no panel. The order has no effect on the
// row, which follows the rotation.
constexpr GameMode KNOWN_MODES[] = {GameMode::OneVsOne, GameMode::TwoVsTwo, GameMode::ThreeVsThree,
                                    GameMode::Brawl3,   GameMode::Brawl5,   GameMode::OneVsThree};

constexpr double BACKDROP_ALPHA = 0.35;
constexpr double HEADLINE_TOP = 84;
constexpr Extent HEADLINE_SIZE{800, 52};
constexpr double PANEL_GAP = 35;
constexpr double ROW_CENTER_Y = 372;

/// The position in the row that was selected last in this run.
struct LastSelectedMode {
    std::size_t index = 0;
};

}  // namespace

// A mode is struck off the list when it is first used, which drops repeats, and the modes on offer
// go first, so they win over a preview of the same mode. OneVsOne, TwoVsTwo and OneVsOne on offer
// with TwoVsTwo and Brawl3 upcoming give OneVsOne, TwoVsTwo and a preview of Brawl3.
std::vector<GameModeEntry> MenuGameModeScreen::entriesOf(const GameModeRotation& rotation) {
    std::vector<GameMode> untaken(std::begin(KNOWN_MODES), std::end(KNOWN_MODES));
    std::vector<GameModeEntry> entries;
    for (const bool isPreview : {false, true}) {
        for (const std::string& word : isPreview ? rotation.upcomingModes : rotation.modes) {
            const std::optional<GameMode> mode = fromWireName<GameMode>(word);
            if (mode && std::erase(untaken, *mode) > 0) {
                entries.push_back({*mode, isPreview});
            }
        }
    }
    return entries;
}

void MenuGameModeScreen::setUp() {
    addChild(make<Quad>(DESIGN_WIDTH, DESIGN_HEIGHT, COLOR_BLACK, BACKDROP_ALPHA));
    // The listener is in place before the request goes out, so the answer cannot be missed. It
    // hears one answer only, because showModes adds to the screen and a second call would build a
    // second row.
    listenOnce(Hub::events(), UPDATE_GAME_MODES, [this](const GameModeRotation& rotation) { showModes(rotation); });
    ProgressTraffic::instance().requestGameModes();
}

void MenuGameModeScreen::showModes(const GameModeRotation& rotation) {
    LocalStore::saveValue(StoreKey::LastGameModes, rotation.modes);

    _headline =
        addChild(make<TextBox>(HEADLINE_SIZE.width, HEADLINE_SIZE.height, TextManager::getString("choose_game_mode"),
                               TextBoxFormat::title(36).centered().singleLine().shrinkTo(20)));
    // The first mode stands where the reading starts.
    _row = addChild(make<ScrollContainer>(HorizontalLayout{.gap = PANEL_GAP,
                                                           .padding = {.horizontal = PANEL_GAP},
                                                           .hAlign = HAlign::Center,
                                                           .reversed = isRightToLeft()}));
    _row->setScrollPolicies(ScrollPolicy::Auto, ScrollPolicy::Off);
    _row->setScrollBarMode(ScrollBarMode::None);
    for (const GameModeEntry& entry : entriesOf(rotation)) {
        const auto panel = _row->addChild(make<GameModePanel>(entry));
        // The size before push_back is the position that this panel is about to take, and it is
        // captured by value.
        listen(*panel, TRIGGERED, [this, index = _panels.size()] { select(index); });
        _panels.push_back(panel);
    }
    // The row needs its size before the selection, since select measures against the row's width
    // to scroll.
    resizeViewport();
    selectPreferred();

    _remainingSeconds = rotation.remainingTime;
    showRemainingTime();
    every(SECOND_MS, [this] {
        // The counter is not stopped at zero; the panels do that when they show it.
        --_remainingSeconds;
        showRemainingTime();
    });
}

void MenuGameModeScreen::resizeViewport() {
    if (!_row) {
        return;
    }
    const Rect visible = visibleCanvas();
    // On an upright screen the headline and the modes are as large on the screen as on the screen held sideways.
    const double scale = uprightScale();
    // The headline may not become wider than the visible area: at a width of 600 its scale is at
    // most 600 / 800 = 0.75, whatever the scale of the row.
    const double headlineScale = std::min(scale, visible.width / HEADLINE_SIZE.width);
    _headline->setScale(headlineScale);
    _headline->setPosition(DESIGN_CENTER.x - HEADLINE_SIZE.width * headlineScale / 2, visible.y + HEADLINE_TOP * scale);
    _row->setScale(scale);
    // Keeps the middle of the panels at the same height for any scale; at scale 1 the row starts
    // at 372 - 220 = 152.
    _row->setPosition(visible.x, ROW_CENTER_Y - GameModePanel::HEIGHT * scale / 2);
    _row->setSize(visible.width, GameModePanel::HEIGHT * scale);
}

void MenuGameModeScreen::selectPreferred() {
    // The modes on offer come first.
    for (const std::size_t index : {service<LastSelectedMode>().index, std::size_t{0}}) {
        if (index < _panels.size() && !_panels[index]->entry().isPreview) {
            select(index);
            return;
        }
    }
}

// The index must be that of an existing panel, as it is used below without a test.
void MenuGameModeScreen::select(std::size_t index) {
    playSound("sfx_gui_click");
    for (std::size_t each = 0; each < _panels.size(); ++each) {
        _panels[each]->setSelected(each == index);
    }
    service<LastSelectedMode>().index = index;
    LocalStore::saveValue(StoreKey::LastGameMode, std::string(wireName(_panels[index]->entry().mode)));

    // Brings the row's layout up to date, so that the bounds measured next are right.
    _row->validate();
    const Rect shown = _panels[index]->boundsIn(*_row).inflated(PANEL_GAP, 0);
    // How far the panel, with a gap on both sides, sticks out of the row: negative on the left,
    // positive on the right, zero if it fits. In a row 900 wide, a right edge at 1000 scrolls on
    // by 100, and a left edge at -40 scrolls back by 40.
    const double overhang = shown.x < 0 ? shown.x : std::max(0.0, shown.right() - _row->actualWidth());
    _row->setHorizontalScrollPosition(_row->horizontalScrollPosition() + overhang);
}

void MenuGameModeScreen::showRemainingTime() {
    for (const Ref<GameModePanel>& panel : _panels) {
        panel->updateRemainingTime(_remainingSeconds);
    }
}

}  // namespace brannoc

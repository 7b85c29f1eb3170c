/*
 * Shows one ladder scope at a time as a scrolling list, or a status text where there are no rows
 * to show. Requests, answers and resizes all end in render, which throws away the whole view and
 * builds it again from _scope, _pendingRequestId and _answer. Those three must therefore be up to
 * date before render is called. requestStandings starts a round by emptying _answer and storing
 * the new request's id, and onStandings accepts only the answer that matches it.
 */
#include "client/ui/menu/screen/map/MenuKeshMapLeaderboardScreen.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/model/KeshMap.h"
#include "client/server/traffic/KeshMapTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/clan/ClanProfilePane.h"
#include "client/ui/menu/screen/ViewportShades.h"
#include "client/ui/menu/screen/map/KeshMapLeaderboardEntry.h"
#include "client/ui/menu/screen/map/MapTexts.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Callout.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/ToggleButton.h"
#include "platform/display/Image.h"
#include "platform/display/ImageButton.h"
#include "platform/display/Quad.h"

#include <algorithm>

namespace brannoc {
namespace {

using TextManager::getString;

constexpr double HEADER_HEIGHT = 100;
constexpr Rect BACK{24, 22, 150, 56};
constexpr double TAB_WIDTH = 200;
constexpr double GAP = 5;
constexpr double INFO_ROOM = 70;
constexpr double INFO_WIDTH = 560;
// Taken off on both sides, so rows and texts are 160 narrower than the visible width.
constexpr double SIDE_PADDING = 80;
constexpr double TOP_PADDING = 20;
constexpr double PINNED_HEIGHT = 116;
constexpr double PINNED_LABEL_HEIGHT = 36;
// Added to PINNED_HEIGHT below the list when the own clan is pinned, which makes the list end 210
// above the bottom edge.
constexpr double DOCK_CLEARANCE = 94;
constexpr Rect BACKDROP_GRID{2, 30, 59, 4};
constexpr Color TINT = 0x111827;
constexpr double TINT_ALPHA = 0.35;

}  // namespace

void MenuKeshMapLeaderboardScreen::setUp() {
    addChild(make<Quad>(DESIGN_WIDTH, DESIGN_HEIGHT, TINT, TINT_ALPHA))->setTouchable(false);
    _view = addChild(make<Sprite>());
    // The rows sink into the dark at the bottom, above every redraw of the list.
    addViewportShades(*this);
    // Only the bottom shade is wanted here, as the header occupies the top.
    childByName(TOP_SHADE)->dispose();
    listen(Hub::events(), KESH_MAP_LEADERBOARDS, &MenuKeshMapLeaderboardScreen::onStandings);
    requestStandings(_scope);
}

void MenuKeshMapLeaderboardScreen::resizeViewport() {
    if (_visible == visibleCanvas())
        return;
    // Read before render, which disposes of the list that holds the position.
    const double scrolled = _list ? _list->verticalScrollPosition() : 0;
    render();
    if (_list) {
        // The new list has to be laid out first, since its maximum scroll position depends on the
        // rows' layout. The old position is then capped to it, as a taller screen leaves less to
        // scroll.
        _list->validate();
        _list->setVerticalScrollPosition(std::min(scrolled, _list->maxVerticalScrollPosition()));
    }
}

void MenuKeshMapLeaderboardScreen::requestStandings(LadderScope scope) {
    _scope = scope;
    // Without this, the rows of the previous scope would remain in _answer and count as the new
    // scope's.
    _answer = {};
    _pendingRequestId = KeshMapTraffic::instance().requestKeshMapLeaderboards(scope);
    render();
}

void MenuKeshMapLeaderboardScreen::onStandings(const LadderStandings& answer) {
    // After a quick change of tabs the earlier answer carries an old id and is dropped. With
    // nothing pending, every answer is ignored. The scope is compared only on success, so a
    // refusal gets through whatever scope it carries.
    if (_pendingRequestId == 0 || answer.requestId != _pendingRequestId || (answer.success && answer.scope != _scope))
        return;
    // statusKey tests the pending id first, so leaving it set would keep the loading text on
    // screen.
    _pendingRequestId = 0;
    const std::optional<MapSeason>& known = keshMap().season();
    // An answer from a season before the one already known is replaced by an empty refusal, so old
    // ranks are not shown as current. If either season is missing, the answer is taken as it is.
    const bool isOutdated = known && answer.season && KeshMap::compareDecimal(answer.season->id, known->id) < 0;
    _answer = isOutdated ? LadderStandings() : answer;
    render();
}

void MenuKeshMapLeaderboardScreen::render() {
    _visible = visibleCanvas();
    _view->disposeChildren();
    _view->setPosition(_visible.topLeft());
    const auto backdrop = _view->addChild(make<Image>(keshTexture("leaderboard_bg"), BACKDROP_GRID));
    backdrop->setY(HEADER_HEIGHT);
    backdrop->setSize(_visible.width, _visible.height - HEADER_HEIGHT);
    if (const std::string key = statusKey(); key.empty()) {
        addList();
    } else {
        // Plain while loading, a warning for a successful answer without rows, and the failure
        // colour for a refusal.
        const Color color = _pendingRequestId != 0 ? MapTexts::PLAIN
                            : _answer.success      ? MapTexts::WARNING
                                                   : MapTexts::FAILURE;
        _view->addChild(
            make<TextBox>(Rect(SIDE_PADDING, 2 * HEADER_HEIGHT, _visible.width - 2 * SIDE_PADDING, HEADER_HEIGHT),
                          getString(key), TextBoxFormat::body(24, color).centered()));
    }
    const auto frame = _view->addChild(make<Image>(keshTexture("leaderboard_fg"), BACKDROP_GRID));
    frame->setY(HEADER_HEIGHT);
    frame->setSize(_visible.width, _visible.height - HEADER_HEIGHT);
    // The frame lies over the list, and would otherwise take the touches meant for scrolling and
    // tapping rows.
    frame->setTouchable(false);
    addHeader();
}

void MenuKeshMapLeaderboardScreen::addHeader() {
    const auto separator = _view->addChild(make<Image>(keshTexture("header_separator")));
    separator->setY(HEADER_HEIGHT - separator->height() / 2);
    separator->setWidth(_visible.width);
    const auto back = _view->addChild(make<Button>(getString("back"), styles::DANGER_BACK_BUTTON));
    back->setPosition(BACK.topLeft());
    back->setSize(BACK.width, BACK.height);
    listen(*back, TRIGGERED, [this] {
        playSound("sfx_gui_cancel");
        requestScreen(SCREEN_ID_MAP);
    });

    // The header is filled from the right, with x as the left edge of what was placed last. At a
    // visible width of 1200 it goes from 1176 to 971 for Top, 766 for Group and 696 for the info
    // button; the season title gets what is left, from 174 to 696.
    double x = _visible.width - BACK.x;
    for (const LadderScope scope : {LadderScope::Top, LadderScope::Group}) {
        const auto tab = _view->addChild(
            make<ToggleButton>(getString(concat("kesh_map_board_", wireName(scope))), styles::SIMPLE_TOGGLE_BUTTON));
        tab->setPosition(x -= TAB_WIDTH + GAP, BACK.y);
        tab->setSize(TAB_WIDTH, BACK.height);
        // Selection follows _scope alone: a tap requests the other scope, and the redraw marks its
        // tab.
        tab->setTogglesOnTap(false);
        tab->setSelected(scope == _scope);
        if (scope == _scope) {
            tab->setIcon(keshTexture("selection_arrow"));
            // The selected tab gets no listener, so tapping it does not request the same standings
            // again.
            continue;
        }
        listen(*tab, TRIGGERED, [this, scope] {
            playSound("sfx_gui_click");
            requestStandings(scope);
        });
    }

    ImageButton* info = _view->addChild(make<ImageButton>(keshTexture("info_button"))).get();
    info->setPosition(x -= INFO_ROOM, (HEADER_HEIGHT - info->height()) / 2);
    listen(*info, TRIGGERED, [this, info] {
        playSound("sfx_gui_click");
        TextCallout::show(_scope == LadderScope::Top ? getString("kesh_map_board_top_info")
                                                     : concat(getString("kesh_map_ladder_ranking_rule"), "\n",
                                                              getString("kesh_map_board_provisional")),
                          *info, {.maxWidth = INFO_WIDTH});
    });
    if (_answer.success && _answer.season) {
        _view
            ->addChild(
                make<TextBox>(Rect::fromEdges(BACK.right(), BACK.y, x, BACK.bottom()),
                              MapTexts::filled("kesh_map_board_season", "{season}", concat(_answer.season->number)),
                              TextBoxFormat::title(30).centered().singleLine().shrinkTo()))
            ->setVerticalAlign(VAlign::Center);
    }
}

std::string MenuKeshMapLeaderboardScreen::statusKey() const {
    if (_pendingRequestId != 0)
        return "kesh_map_loading";
    // A reason code without a text of its own falls back to the general error, so that no raw code
    // is shown.
    if (!_answer.success)
        return TextManager::hasString(_answer.reasonCode) ? _answer.reasonCode : "kesh_map_leaderboard_error";
    switch (_answer.status) {
        // An empty key is what tells render to build the list.
        case StandingsStatus::Ready: return _answer.entries.empty() ? "kesh_map_board_empty" : "";
        case StandingsStatus::NoClan:
        case StandingsStatus::Finalizing: return concat("kesh_map_board_", wireName(_answer.status));
        case StandingsStatus::Waiting: return "kesh_map_waiting_next_season";
        case StandingsStatus::Preparing: break;
    }
    return "kesh_map_board_preparing";
}

void MenuKeshMapLeaderboardScreen::addList() {
    const bool pinsOwnClan = _scope == LadderScope::Top && _answer.ownClan;
    // At a height of 720 with a pinned clan this is 510: the list takes 100 to 510, the label
    // starts at 515 and the row at 551. Without one the list runs to the bottom edge.
    const double bottom = _visible.height - (pinsOwnClan ? PINNED_HEIGHT + DOCK_CLEARANCE : 0);
    // The bottom padding lets the last row be scrolled up clear of the shade.
    const auto list = _view->addChild(make<ScrollContainer>(VerticalLayout{
        .gap = GAP, .padding = {.top = TOP_PADDING, .bottom = HEADER_HEIGHT}, .hAlign = HAlign::Center}));
    list->setScrollBarMode(ScrollBarMode::None);
    list->setSnapScrollPositionsToPixels(true);
    list->setY(HEADER_HEIGHT);
    list->setSize(_visible.width, bottom - HEADER_HEIGHT);
    _list = list;
    for (const LadderStanding& entry : _answer.entries)
        list->addChild(makeRow(entry));
    if (pinsOwnClan) {
        _view->addChild(
            make<TextBox>(Rect(SIDE_PADDING, bottom + GAP, _visible.width - 2 * SIDE_PADDING, PINNED_LABEL_HEIGHT),
                          getString("kesh_map_board_your_clan"), TextBoxFormat::body(21, 0x66FFB0)));
        _view->addChild(makeRow(*_answer.ownClan))->setPosition(SIDE_PADDING, bottom + GAP + PINNED_LABEL_HEIGHT);
    }
}

Ref<Sprite> MenuKeshMapLeaderboardScreen::makeRow(const LadderStanding& entry) {
    const auto row =
        make<KeshMapLeaderboardEntry>(entry, _visible.width - 2 * SIDE_PADDING, _scope == LadderScope::Group);
    // A row opens a profile only if it has a tag and is not marked inactive. The tag is copied
    // into the listener, because _answer is replaced by the next request.
    if (const std::string tag = entry.tag.value_or(""); !tag.empty() && entry.active != false)
        listen(*row, TAPPED, [this, tag] { openProfile(tag); });
    return row;
}

void MenuKeshMapLeaderboardScreen::openProfile(const std::string& tag) {
    // One pane at a time; a second tap while it is open does nothing.
    if (_profile)
        return;
    playSound("sfx_gui_select");
    // _profile is only a weak reference, so this local one holds the pane until it has been shown.
    // The pane is not a child of this screen, which is why onDispose closes it.
    const auto pane = make<ClanProfilePane>(tag);
    _profile = pane;
    listen(*pane, CLOSE, [this] { _profile.disposeAndReset(); });
    pane->show();
}

}  // namespace brannoc

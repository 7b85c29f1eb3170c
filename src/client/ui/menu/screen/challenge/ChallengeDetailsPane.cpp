/*
 * Builds a modal pane whose scrolling body is either the rules text or a heading over the
 * leaderboard, depending on the tab fixed at construction. Each change in the manager may start a
 * board request and then renders; clock ticks only render. Rendering first condenses the state
 * into a Contents value through describe, and rebuilds the body only if that value differs from
 * the one shown.
 */
#include "client/ui/menu/screen/challenge/ChallengeDetailsPane.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/manager/challenge/ChallengeManager.h"
#include "client/server/model/LoggedInUser.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/screen/challenge/ChallengeLeaderboardList.h"
#include "client/ui/menu/screen/challenge/ChallengeTexts.h"
#include "client/ui/text/TextBox.h"
#include "client/util/StringUtil.h"

namespace brannoc {
namespace {

using ChallengeTexts::text;
using Tab = ChallengeDetailsPane::Tab;

constexpr Extent RULES_SIZE{900, 260};
constexpr Extent BOARD_SIZE{1200, 640};
constexpr double SCREEN_ROOM = 80;
constexpr Point PADDING{20, 12};
constexpr double SCROLL_BAR_ROOM = 20;
constexpr double HEADING_GAP = 8;

ChallengeManager& challenge() {
    return ChallengeManager::instance();
}

// Caps the tab's preferred size at the screen less 80. On a screen 1000 wide the board gets 920
// instead of 1200. The constructor and initialize both call it, so the frame and the body agree as
// long as the screen size is the same.
CatalogPaneShape shapeOf(Tab tab) {
    const Extent size = tab == Tab::Rules ? RULES_SIZE : BOARD_SIZE;
    return {std::min(size.width, fillWidth() - SCREEN_ROOM), std::min(size.height, fillHeight() - SCREEN_ROOM), ""};
}

}  // namespace

ChallengeDetailsPane::ChallengeDetailsPane(Tab tab) : CatalogPane("", shapeOf(tab)), _tab(tab) {}

void ChallengeDetailsPane::initialize() {
    const CatalogPaneShape shape = shapeOf(_tab);
    _body = addChild(make<ScrollContainer>());
    _body->setScrollPolicies(ScrollPolicy::Off, ScrollPolicy::Auto);
    _body->setPosition(PADDING);
    _body->setSize(shape.width - 2 * PADDING.x, shape.height - shape.headerHeight - 2 * PADDING.y);

    const auto follow = [this] {
        fetchBoardIfDue();
        render();
    };
    // The request comes before the rendering, so that a load just started can already show as
    // loading. Time alone can change the ranking's phase, which is why the clock also triggers a
    // rendering.
    follow();
    listen(challenge(), ChallengeManager::CHANGE, follow);
    listen(challenge(), ChallengeManager::CLOCK, &ChallengeDetailsPane::render);
}

void ChallengeDetailsPane::onDispose() {
    // The profile is closed while this pane's members still exist, before the base class disposes
    // of the rest.
    _profiles.close();
    CatalogPane::onDispose();
}

// Requests the board once per pane, again when the occurrence changes, and once more when it
// becomes final. It waits while the state or a board is loading; a later change event tries again.
void ChallengeDetailsPane::fetchBoardIfDue() {
    ChallengeManager& model = challenge();
    const ChallengeState* state = model.state();
    if (_tab != Tab::Leaderboard || !state || !model.enabled() || model.busy(ChallengeAction::State) ||
        model.busy(ChallengeAction::Leaderboard))
        return;
    // A board loaded during the event is outdated once the results are final. For occurrence 7
    // this holds until a final board is present or 7 has been recorded as requested, so a failed
    // request is not repeated on every change.
    const bool becameFinal = state->finalized && _finalBoardRequestedEvent != state->occurrenceId &&
                             !(model.leaderboard() && model.leaderboard()->finalized);
    if (_hasFetched && !becameFinal && model.leaderboardEvent() == state->occurrenceId)
        return;
    // Both marks are set before the call, so a change event raised during it already sees them.
    _hasFetched = true;
    if (state->finalized)
        _finalBoardRequestedEvent = state->occurrenceId;
    model.loadLeaderboard(state->occurrenceId);
}

ChallengeDetailsPane::Contents ChallengeDetailsPane::describe() const {
    const ChallengeManager& model = challenge();
    const ChallengeState* state = model.state();
    if (!state || !model.enabled())
        return {ChallengeTexts::failure(model)};
    if (_tab == Tab::Rules) {
        return {replaceAll(
            replaceFirst(text("rules_body"), "{price}", StringUtil::formatCount("count_gem", state->rules.retryGems)),
            "{roadLength}", state->rules.chestRoad.size())};
    }
    const auto& board = model.leaderboard();
    // A board left over from another occurrence is treated as missing, so its ranks never appear
    // under the current event.
    if (!board || board->occurrenceId != state->occurrenceId) {
        const bool loading = model.reason().empty() && model.busy(ChallengeAction::Leaderboard);
        return {loading ? text("loading") : ChallengeTexts::failure(model)};
    }
    // Between the end of the event and the final result the ranks are still provisional. The end
    // itself belongs to that phase: with endsAt at 1000, a clock of 1000 already selects it.
    const char* phase = board->finalized               ? "final_ranking"
                        : model.now() >= board->endsAt ? "finalizing_ranking"
                                                       : "live_ranking";
    return {concat(text(phase), StringUtil::partSeparator(), text("profile_achievement_allocated")), board};
}

void ChallengeDetailsPane::render() {
    const std::string name = challenge().eventName();
    const std::string subject = text(_tab == Tab::Rules ? "rules" : "leaderboard");
    setTitle(name == text("title") ? subject : concat(name, StringUtil::partSeparator(), subject));
    // Boards are compared by pointer, not by rows, so a newly loaded board rebuilds the list even
    // if its rows are equal. Clock ticks that change nothing leave the body and its scroll
    // position alone.
    if (const Contents contents = describe(); std::exchange(_shown, contents) == contents)
        return;

    // The offset is read before the children go and restored at the end, so a refreshed board does
    // not throw the reader back to the top.
    const double offset = _body->verticalScrollPosition();
    _body->disposeChildren();
    const auto& board = _shown.board;
    const double top = addText(_shown.text, 0, board != nullptr).height() + HEADING_GAP;
    if (board && board->entries.empty() && !board->ownEntry) {
        addText(text("no_run"), top, false);
    } else if (board) {
        const auto list = _body->addChild(
            make<ChallengeLeaderboardList>(*board, loggedInUserID(), _body->width() - SCROLL_BAR_ROOM, *_body));
        // The list builds its rows on a later frame, so the offset set here is in place before it
        // works out which rows are visible.
        list->setY(top);
        listen(*list, ChallengeLeaderboardList::PROFILE_TRIGGERED, [this](int userId) {
            if (!_profiles.isOpen()) {
                playSound("sfx_gui_select");
                _profiles.open({}, userId);
            }
        });
    }
    _body->setVerticalScrollPosition(offset);
}

TextBox& ChallengeDetailsPane::addText(const std::string& text, double top, bool centered) {
    const TextBoxFormat format = TextBoxFormat::body(18);
    TextBox& box =
        *_body->addChild(make<TextBox>(Rect(0, top, _body->width() - SCROLL_BAR_ROOM, 0),
                                       StringUtil::getLocalDigits(text), centered ? format.centered() : format));
    box.autoSizeVertically();
    return box;
}

}  // namespace brannoc

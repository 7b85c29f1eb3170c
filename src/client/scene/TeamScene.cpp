/*
 * Lays a battle's teams out in a row, fits the row to the viewport and lets the teams appear one
 * by one. showVersusScreen() runs its steps in a fixed order: the frames are filled with tanks,
 * placed by their card positions, centred and measured, then scaled, and at last animated. Later
 * viewport changes reuse the measured _layoutSize and need no new layout. With an outcome the
 * players carry their stats and an MVP mark, otherwise their decks where the world has them.
 */
#include "client/scene/TeamScene.h"

#include "client/battle/view/result/Participant.h"
#include "client/manager/AudioManager.h"
#include "client/scene/entry/TeamFrame.h"
#include "client/server/battle/BattleSnapshot.h"
#include "client/server/model/LoggedInUser.h"
#include "platform/display/Tween.h"

#include <algorithm>
#include <numeric>

namespace brannoc {
namespace {

constexpr Point PRESENTATION_CENTER{DESIGN_WIDTH / 2, DESIGN_HEIGHT * 0.525};
constexpr Point MARGINS{60, 400};
constexpr double DUEL_GAP = 1000;
constexpr double GAP_LOSS_PER_PLAYER = 75;
constexpr double APPEAR_SECONDS = 0.3;
constexpr double APPEAR_STAGGER_SECONDS = 0.25;
constexpr double APPEAR_Y = -20;

template <class T>
std::optional<T> entryOf(const battle::ByID<T>& map, int playerID) {
    const auto found = map.find(playerID);
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

// A player missing from either map counts as 0 there.
ParticipantStats statsOf(const BattleResult& outcome, int playerID) {
    return {entryOf(outcome.hps, playerID).value_or(0), entryOf(outcome.scores, playerID).value_or(0)};
}

/// The first player with the most health and score together; 0 for nobody.
int findMvp(const BattleTeams& teams, const BattleResult& outcome) {
    int mvpID = 0;
    std::optional<int> best;
    for (const auto& team : teams) {
        for (const BattlePlayer& player : team) {
            const auto [hp, score] = statsOf(outcome, player.playerID);
            // The comparison is strict, so a tie keeps the earlier player: totals of 50, 70 and 70
            // pick the second. The empty optional lets the first player in even with a total of 0.
            if (!best || hp + score > *best) {
                best = hp + score;
                mvpID = player.playerID;
            }
        }
    }
    return mvpID;
}

double meanOf(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

}  // namespace

void TeamScene::showVersusScreen(const BattleData& data, const BattleResult* outcome, double maxScale) {
    const BattleTeams& teams = data.teamsData;
    _myTeamIndex = data.teamIndexOf(loggedInUserID());
    _oneAgainstThree = teams.size() == 2 && std::min(teams[0].size(), teams[1].size()) == 1 &&
                       std::max(teams[0].size(), teams[1].size()) == 3;
    _maxScale = maxScale;

    addOverlay();
    _container = addChild(make<Sprite>());
    _container->setName("teams");
    addTeamFrames(data, outcome);
    placeTeamFrames();
    centerTeamFrames();
    // The qualified call runs this class's version even when a derived scene overrides it. It must
    // follow centerTeamFrames(), which sets the _layoutSize it divides by.
    TeamScene::resizeViewport();
    animateTeamFrames();
}

void TeamScene::addTeamFrames(const BattleData& data, const BattleResult* outcome) {
    const int mvpID = outcome ? findMvp(data.teamsData, *outcome) : 0;
    const auto& levels = data.world().levelRange;
    const auto levelRange =
        levels ? CartridgeLevelRange::forBattle(levels->min, levels->max) : CartridgeLevelRange::forBattle();

    // Of two teams the second is flipped at the end of its turn; of three it is the third alone,
    // since 2 * 1 is less than 3.
    for (const auto& team : data.teamsData) {
        // The count of frames so far equals the team's place in the data as long as _teamFrames
        // starts out empty. A _myTeamIndex of -1 matches no team.
        const std::size_t index = _teamFrames.size();
        const auto frame = _teamFrames.emplace_back(_container->addChild(make<TeamFrame>()));
        for (const BattlePlayer& player : team) {
            Participant participant{.player = player,
                                    .tankParts = entryOf(data.tankParts, player.playerID),
                                    .isMyTeam = static_cast<int>(index) == _myTeamIndex,
                                    .isMe = player.playerID == loggedInUserID(),
                                    .isMVP = mvpID != 0 && player.playerID == mvpID,
                                    .allowReports = allowPlayerReports(),
                                    .levelRange = levelRange};
            if (outcome) {
                participant.stats = statsOf(*outcome, player.playerID);
            } else if (data.world().userDecks) {
                // A player without an entry keeps the deck that the participant was made with.
                participant.deck = entryOf(*data.world().userDecks, player.playerID).value_or(participant.deck);
            }
            if (!showPlayerClanNames())
                participant.player.playerClanName = participant.player.playerClanTag = "";
            frame->addTankVision(participant);
        }
        // The tanks face each other: those of the teams in the right half turn to the left.
        if (2 * index >= data.teamsData.size())
            frame->flipBodies();
    }
}

void TeamScene::placeTeamFrames() {
    double players = 0;
    for (const auto& frame : _teamFrames)
        players += frame->cardPositions().size();
    // The gap shrinks as the cards grow in number: 1000 for one against one, 850 for one against
    // three, 700 for three against three.
    const double gap = DUEL_GAP - GAP_LOSS_PER_PLAYER * (players - 2);

    if (_oneAgainstThree) {
        // Card positions count from their own frame, so the shift puts the second team's first
        // card one gap beyond the first team's last. With that last card at 0, a first card at
        // -400 and a gap of 850, x becomes 1250.
        _teamFrames[1]->setX(_teamFrames[0]->cardPositions().back() + gap - _teamFrames[1]->cardPositions().front());
        return;
    }
    // The step is the frame's card count times the gap: in three against three the second frame
    // stands at 3 * 700 = 2100.
    for (std::size_t index = 0; index < _teamFrames.size(); ++index)
        _teamFrames[index]->setX(index * _teamFrames[index]->cardPositions().size() * gap);
}

void TeamScene::centerTeamFrames() {
    // Teams of unequal size weigh the same.
    std::vector<double> anchors;
    for (const auto& frame : _teamFrames) {
        const std::vector<double> cards = frame->cardPositions();
        for (const double x : _oneAgainstThree ? std::vector{meanOf(cards)} : cards)
            anchors.push_back(frame->x() + x);
    }
    const double center = meanOf(anchors);

    const Rect bounds = _container->localBounds();
    // With one against three the centre may lie off the middle of the bounds, so the width is
    // twice the longer side and both ends fit. Bounds from 0 to 3000 around a centre of 1200 give
    // 2 * 1800 = 3600.
    const double width = _oneAgainstThree ? 2 * std::max(center - bounds.x, bounds.right() - center) : bounds.width;
    _layoutSize = {width, bounds.height};
    _container->setPivot(center, bounds.center().y);
    _container->setPosition(PRESENTATION_CENTER);
}

void TeamScene::animateTeamFrames() {
    for (std::size_t index = 0; index < _teamFrames.size(); ++index) {
        TeamFrame& frame = *_teamFrames[index];
        frame.setAlpha(0);
        const Tween appear = tween(frame, APPEAR_SECONDS).yTo(APPEAR_Y).fadeTo(1).ease(Ease::OutElastic);
        appear.delay(APPEAR_STAGGER_SECONDS * index).onStart([] { playSound("sfx_gui_whoosh_short"); });
        // The last frame starts last, so its end is the end of the whole entrance. Without teams
        // onAppearFinished() is not called.
        if (index + 1 == _teamFrames.size())
            appear.onComplete([this] { onAppearFinished(); });
    }
}

void TeamScene::resizeViewport() {
    // Before the presentation is shown there is nothing to scale yet.
    if (_container) {
        // The margins are in layout units: a layout 2400 wide in a fill width of 1230 gives 1230 /
        // 2460 = 0.5, unless the height or _maxScale asks for less.
        _container->setScale(std::min(
            {fillWidth() / (_layoutSize.x + MARGINS.x), fillHeight() / (_layoutSize.y + MARGINS.y), _maxScale}));
    }
}

}  // namespace brannoc

/*
 * Shows a title and an empty board at once, then requests the top players and fills the board when
 * a successful answer comes. The listener is registered before the request is sent. fillBoard
 * turns the rows of the answer into entries in the order received and lays the screen out once at
 * the end.
 */
#include "client/ui/menu/screen/leaderboard/MenuOverallLeaderboardScreen.h"

#include "client/lang/TextManager.h"
#include "client/server/traffic/CommunityTraffic.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/screen/leaderboard/LeaderboardEntry.h"
#include "client/ui/menu/screen/leaderboard/League.h"
#include "client/ui/text/TextBox.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

/// The league's icon, when it is one of the table, and its name after it.
constexpr double LEAGUE_X = 600;
constexpr double LEAGUE_ICON_SCALE = 0.45;
constexpr double LEAGUE_GAP = 8;
constexpr double LEAGUE_LABEL_WIDTH = 200;

}  // namespace

void MenuOverallLeaderboardScreen::setUp() {
    LeaderboardScreen::setUp();
    const auto title = header().addChild(
        make<TextBox>(TextManager::getString("title_overall_ranking"), TextBoxFormat::title(36).singleLine()));
    title->setName("viewport_title");
    title->centerGlyphsVertically(0);
    addBoard();

    EventDispatcher& hub = Hub::events();
    listenOnce(hub, RECEIVE_TOP_PLAYERS_LEADERBOARD, [this](const TopPlayersAnswer& leaderboard) {
        if (leaderboard.success)
            fillBoard(leaderboard);
    });
    CommunityTraffic::instance().requestTopPlayersLeaderboard();
}

void MenuOverallLeaderboardScreen::fillBoard(const TopPlayersAnswer& leaderboard) {
    int position = 0;
    for (const LeaderboardRow& row : leaderboard.entries) {
        // Counts from 1 and stands in for a missing rank: the third row without a rank of its own
        // shows 3.
        ++position;
        const auto entry =
            make<LeaderboardEntry>(row.rank.value_or(position), row.player, LeaderboardEntry::Look{.showsTag = true});
        double labelX = LEAGUE_X;
        const std::string leagueName = row.league.value_or("");
        if (const std::optional<int> league = findLeague(leagueName)) {
            const auto icon = make<Image>(keshTexture(leagueIcon(*league)));
            icon->setScale(LEAGUE_ICON_SCALE);
            // The width is read after scaling. With an icon 60 wide on screen the label starts at
            // 600 + 60 + 8 = 668; without a known league there is no icon and the label takes its
            // place at 600.
            labelX += icon->width() + LEAGUE_GAP;
            entry->addColumn(LEAGUE_X, icon, LeaderboardEntry::Place::UnderTheName);
        }
        entry->addText(labelX, LEAGUE_LABEL_WIDTH, getLeagueLabel(leagueName),
                       TextBoxFormat::body(20).aligned(HAlign::Left), LeaderboardEntry::Place::UnderTheName);
        addEntry(entry);
    }
    // One layout pass after the last entry serves the whole board.
    resizeViewport();
}

}  // namespace brannoc

#include "client/ui/menu/LobbyFixture.h"
#include "client/ui/menu/screen/leaderboard/LeaderboardEntry.h"
#include "client/util/Save.h"
#include "drive/Screen.h"

namespace brannoc {
namespace {

using LeaderboardTest = LobbyFixture;

int lastSeenRank() {
    return Save::readAuxValue(Save::AUX_LAST_SEEN_LEADERBOARD_RANK).asInt();
}

// The rank is kept when the screen goes, and only once the player's row has reached it: a move cut short plays again.
TEST_F(LeaderboardTest, TheLastSeenRankIsKeptWhenTheScreenGoes) {
    enterLobby("level=5");
    play("server league $me score=1\nkill");
    game().editDevice([] { Save::saveAuxValue(Save::AUX_LAST_SEEN_LEADERBOARD_RANK, 1); });
    play(
        "start\nwait scene SCENE_MENU\nscreen dleaderboard\nwait LeaderboardEntry#2\nwait 200ms\nscreen dgarage\nwait "
        "1s");
    EXPECT_EQ(lastSeenRank(), 1);

    play("screen dleaderboard\nwait LeaderboardEntry#2\nwait 4s");
    int rank = 0;
    const std::vector<DisplayObject*> rows = drive::findAll("LeaderboardEntry");
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (dynamic_cast<const LeaderboardEntry&>(*rows[index]).isMe())
            rank = static_cast<int>(index) + 1;
    }
    ASSERT_GT(rank, 1);
    EXPECT_EQ(lastSeenRank(), 1);
    play("screen dgarage\nwait 1s");
    EXPECT_EQ(lastSeenRank(), rank);
}

}  // namespace
}  // namespace brannoc

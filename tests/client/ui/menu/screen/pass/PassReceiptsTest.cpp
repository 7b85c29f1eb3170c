#include "client/manager/pass/BattlePassManager.h"
#include "client/server/model/UserData.h"
#include "client/ui/menu/LobbyFixture.h"

namespace brannoc {
namespace {

using PassReceiptsTest = LobbyFixture;

/// Signs the account in on the device, opens the pass and claims its choice, whose receipt it leaves on screen.
std::string claimTheChoice(std::string_view name) {
    return concat("player name=", name,
                  " level=5 tutorial=done\nserver pass $me xp=200\nstart\nwait scene SCENE_MENU\nscreen battle_pass\n"
                  "wait BattlePassTile\ntap pass_free_3\nwait RewardScreen\ntap RewardScreen/cards\n"
                  "wait @battle_pass_received");
}

std::int64_t shownReceipt() {
    const std::optional<PassReceipt> receipt = BattlePassManager::instance().presentation();
    return receipt ? receipt->rewardId : 0;
}

// A reward's id is its place on the road, the same for every account. Two accounts on one device each hold the
// receipt of the same choice; the account changes while the first one's receipt is on screen.
TEST_F(PassReceiptsTest, AReceiptClosedByAnAccountChangeAcknowledgesNothing) {
    play(claimTheChoice("Bob"));
    const int bob = UserData::instance().userID();
    const std::int64_t choice = shownReceipt();
    ASSERT_NE(choice, 0);
    play("kill");
    play(claimTheChoice("Ann"));
    const int ann = UserData::instance().userID();
    ASSERT_EQ(shownReceipt(), choice);

    // Bob signs in on the open screen.
    UserData::instance().enter({.userID = bob, .username = "Bob", .playerTag = ""});
    BattlePassManager::instance().view(true);
    play("wait 500ms\nwait @battle_pass_received");
    EXPECT_EQ(shownReceipt(), choice) << "Bob's receipt was acknowledged by Ann's alert";

    // Bob's own alert acknowledges his, and Ann's still waits for her.
    play("tap @battle_pass_continue\nwait no @battle_pass_received\nwait 500ms");
    EXPECT_EQ(shownReceipt(), 0);
    UserData::instance().enter({.userID = ann, .username = "Ann", .playerTag = ""});
    BattlePassManager::instance().bindAccount();
    EXPECT_EQ(shownReceipt(), choice);
}

}  // namespace
}  // namespace brannoc

// What the server may send that the lobby cannot show as it is: ids that this build has no picture or text of, and
// numbers beyond any range.

#include "client/server/hub/Hub.h"
#include "client/server/traffic/ClanDonationTraffic.h"
#include "client/ui/menu/LobbyFixture.h"
#include "client/ui/menu/chest/ChestArt.h"
#include "client/ui/menu/clan/ClanDonationNotificationAlert.h"
#include "client/ui/menu/component/XPIndicator.h"
#include "client/ui/menu/reward/CartridgeUpgradeScreen.h"
#include "drive/Screen.h"
#include "platform/display/Stage.h"

#include <limits>

namespace brannoc {
namespace {

using UnusableAnswersTest = LobbyFixture;

TEST_F(UnusableAnswersTest, AChestWithoutArtLooksLikeTheFirst) {
    enterLobby();
    for (const int id : {0, -1, 99})
        EXPECT_EQ(makeChestArt(id)->skeletonName(), "chest1") << id;
    EXPECT_EQ(makeChestArt(2)->skeletonName(), "chest2");
    play("wait 1s");
}

// A donation names its card as the rest of the game does: one that has no text here by its key, as every missing text
// is, so that what was asked for still shows, and none at all where the request names no card.
TEST_F(UnusableAnswersTest, ADonationNamesItsCardByItsKeyAtMost) {
    enterLobby();
    game().tolerate("missing text cartridge_");
    for (const auto& [id, named] : {std::pair{"", false}, {"no_such_card", true}}) {
        const auto alert = make<ClanDonationNotificationAlert>(
            DonationNotification{.request = {.cartridgeId = id, .targetAmount = 3}, .donors = {{"Ann", 1}}});
        stage().addChild(alert);
        play("wait 1s");
        const std::string tree = drive::describeTree(*alert);
        EXPECT_EQ(tree.find(concat("\"cartridge_", id, "\"")) != std::string::npos, named) << id;
        EXPECT_EQ(tree.find("\"cartridge_") != std::string::npos, named) << id;
        EXPECT_NE(tree.find("Ann"), std::string::npos) << id;
        alert->dispose();
    }
}

// A notification that names no card has nothing to show: the lobby leaves it out and shows the next.
TEST_F(UnusableAnswersTest, ADonationNotificationWithoutACardIsLeftOut) {
    enterLobby();
    const DonationNotification given{.request = {.id = 4, .cartridgeId = "base_ranger", .targetAmount = 3},
                                     .throughDonationId = 9,
                                     .donors = {{"Ann", 1}}};
    Hub::events().dispatch(CLAN_DONATION_NOTIFICATIONS,
                           {{.success = true}, {DonationNotification{}, given, DonationNotification{}}});
    play("wait ClanDonationNotificationAlert");
    const auto* alert = stage().findChild<ClanDonationNotificationAlert>();
    ASSERT_TRUE(alert);
    EXPECT_NE(drive::describeTree(*alert).find("Ann"), std::string::npos);
    play("tap ClanDonationNotificationAlert/@ok\nwait no ClanDonationNotificationAlert\nwait 1s");
    EXPECT_FALSE(stage().findChild<ClanDonationNotificationAlert>());
}

// Under the sanitizers, the level before the lowest, and the span of levels as far apart as they go, would overflow.
TEST_F(UnusableAnswersTest, LevelsAtTheEndsOfTheirRange) {
    enterLobby();
    for (const int level : {std::numeric_limits<int>::min(), 0}) {
        const auto screen = make<CartridgeUpgradeScreen>("shell", level);
        stage().addChild(screen);
        play("wait 1s");
        screen->dispose();
    }
    const auto indicator = make<XPIndicator>();
    indicator->setRange(-1, std::numeric_limits<int>::max());
    indicator->updateValueInstantly(0);
    EXPECT_EQ(indicator->text(), "1/2147483648");
}

}  // namespace
}  // namespace brannoc

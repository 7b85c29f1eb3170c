// Ids that the server may name and that this build has no picture or text of.

#include "client/server/traffic/ClanDonationTraffic.h"
#include "client/ui/menu/LobbyFixture.h"
#include "client/ui/menu/chest/ChestArt.h"
#include "client/ui/menu/clan/ClanDonationNotificationAlert.h"
#include "drive/Screen.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

using UnknownIdsTest = LobbyFixture;

TEST_F(UnknownIdsTest, AChestWithoutArtLooksLikeTheFirst) {
    enterLobby();
    // Zero, a negative and a number past the art all end at the first chest's skeleton, while 2
    // below keeps its own.
    for (const int id : {0, -1, 99})
        EXPECT_EQ(makeChestArt(id)->skeletonName(), "chest1") << id;
    EXPECT_EQ(makeChestArt(2)->skeletonName(), "chest2");
    play("wait 1s");
}

TEST_F(UnknownIdsTest, ADonationForACardWithoutANameNamesNone) {
    enterLobby();
    for (const std::string id : {"", "no_such_card"}) {
        // The alert gets its card only as an id, once empty and once with no entry, beside an
        // ordinary donor.
        const auto alert = make<ClanDonationNotificationAlert>(
            DonationNotification{.request = {.cartridgeId = id, .targetAmount = 3}, .donors = {{"Ann", 1}}});
        stage().addChild(alert);
        play("wait 1s");
        // The bare prefix is searched for, so a key would be found whatever id follows it, even an
        // empty one.
        EXPECT_EQ(drive::describeTree(*alert).find("cartridge_"), std::string::npos) << id;
        alert->dispose();
    }
}

}  // namespace
}  // namespace brannoc

#include "client/ui/menu/screen/weaponry/MenuWeaponryScreen.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/main/Assets.h"
#include "client/server/HubFixture.h"
#include "client/server/traffic/PlayerTraffic.h"
#include "client/ui/menu/component/cartridge/CardStage.h"
#include "client/ui/menu/screen/weaponry/WeaponDeck.h"
#include "platform/controls/Toast.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Stage.h"
#include "protocol/Literature.h"

namespace brannoc {
namespace {

class MenuWeaponryScreenTest : public HubFixture {
protected:
    MenuWeaponryScreenTest() {
        assetsKesh().loadNow("asset/kesh");
        LanguageLoader::instance().init();
        tick(2);
        CardStage::ownEveryCard();
    }

    void refuse() { hub.dispatch(UPDATE_USER_DECKS, {}); }
};

TEST_F(MenuWeaponryScreenTest, ARefusedDeckIsReloadedOnceAndGivesWayToTheServers) {
    const Deck stored{"shell", "dart", "bouncer", "rocket", "drill", "laser"};
    Deck refused = stored;
    refused[0] = "hydra";
    UserData::instance().setDecks({refused});
    const auto screen = stage().addChild(make<MenuWeaponryScreen>());

    refuse();
    EXPECT_EQ(service<Toasts>().current()->message(), TextManager::getString("deck_update_failed"));
    EXPECT_EQ(takeRequests(REQ_GET_USER_DECKS).size(), 1u);
    refuse();
    EXPECT_TRUE(takeRequests(REQ_GET_USER_DECKS).empty());

    DeckUpdate answer;
    answer.success = true;
    answer.decks = {stored};
    hub.dispatch(UPDATE_USER_DECKS, answer);
    const Weak<WeaponDeck> shown = screen->findChild<WeaponDeck>();
    EXPECT_EQ(shown->ids(), stored);
    hub.dispatch(UPDATE_USER_DECKS, answer);
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace brannoc

/*
 * Puts cards and decks straight into the shared UserData, opens the weaponry screen over them, and
 * checks the deck that is shown and the requests that go out. The data has to be applied before
 * the screen is made, since the first deck shown is taken from it. takeRequests removes what it
 * returns, so a later call for the same command sees nothing but what was sent in between.
 */
#include "client/server/model/UserData.h"
#include "client/ui/menu/screen/weaponry/MenuWeaponryScreen.h"

#include "client/lang/TextManager.h"
#include "client/server/traffic/LoadoutTraffic.h"
#include "client/ui/menu/component/cartridge/CardHubFixture.h"
#include "client/ui/menu/screen/weaponry/WeaponDeck.h"
#include "platform/controls/Toast.h"
#include "platform/core/Text.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Player.h"
#include "protocol/PlayerCards.h"

#include <algorithm>

namespace brannoc {
namespace {

class MenuWeaponryScreenTest : public CardHubFixture {
protected:
    // The update carries an empty payload, with no success flag and no decks, and the screen takes
    // that for a refusal.
    void refuse() { hub.dispatch(UPDATE_USER_DECKS, {}); }

    void tapDeckTab(const MenuWeaponryScreen& screen, std::string_view name) {
        tap(*screen.findChild<LayoutGroup>("deck_tabs")->childByName(name));
    }
};

TEST_F(MenuWeaponryScreenTest, APlayerWithoutDecksFillsTheFirstWithHisBestAndCopiesItIntoAnother) {
    std::vector<OwnedCard> cards = UserData::instance().cartridges();
    // Level 5 puts these two ahead of the player's other cards. The result of find is used
    // unchecked, so both ids have to be among his cartridges.
    for (const std::string_view best : {"gatling", "railgun"}) {
        std::ranges::find(cards, best, &OwnedCard::id)->level = 5;
    }
    UserData::instance().applyCards(std::move(cards));
    UserData::instance().applyDecks({});
    const auto screen = stage().addChild(make<MenuWeaponryScreen>());
    const Deck shown = screen->findChild<WeaponDeck>()->ids();
    // Which of the two best cards comes first is left open.
    EXPECT_TRUE(std::ranges::is_permutation(StringArray{shown[0], shown[1]}, StringArray{"gatling", "railgun"}));

    tapDeckTab(*screen, "1");
    const std::vector<TypedObject> copies = takeRequests(REQ_SET_USER_DECKS);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].getInt(KEY_DECK_INDEX), 1);
    EXPECT_EQ(copies[0].getStrings(KEY_DECK), StringArray(shown.begin(), shown.end()));
    ASSERT_EQ(UserData::instance().decks().size(), 2u);
    // Saving at index 1 with no decks stored makes the list two long, and place 0 stays empty.
    EXPECT_FALSE(UserData::instance().decks()[0]);

    // The first tab has no deck of its own yet: it takes the one that is shown, as a new copy.
    tapDeckTab(*screen, "0");
    EXPECT_EQ(takeRequests(REQ_SET_USER_DECKS).at(0).getInt(KEY_DECK_INDEX), 0);
    EXPECT_TRUE(takeRequests(REQ_SELECT_USER_DECK).empty());
}

TEST_F(MenuWeaponryScreenTest, ARefusedDeckIsReloadedOnceAndGivesWayToTheServers) {
    const Deck stored{"shell", "dart", "bouncer", "rocket", "drill", "laser"};
    Deck refused = stored;
    refused[0] = "hydra";
    UserData::instance().applyDecks({refused});
    const auto screen = stage().addChild(make<MenuWeaponryScreen>());

    refuse();
    EXPECT_EQ(service<Toasts>().current()->message(), TextManager::getString("deck_update_failed"));
    EXPECT_EQ(takeRequests(REQ_GET_USER_DECKS).size(), 1u);
    refuse();
    EXPECT_TRUE(takeRequests(REQ_GET_USER_DECKS).empty());

    TypedObject record{{KEY_DECK_INDEX, 0}};
    // The record numbers its slots from 1: stored[0], "shell", goes under "slot1" and stored[5],
    // "laser", under "slot6".
    for (std::size_t slot = 0; slot < stored.size(); ++slot)
        record.put(concat("slot", slot + 1), stored[slot]);
    const TypedObject answer{{KEY_SUCCESS, true}, {KEY_USER_DECKS, TypedArray{record}}};
    respond(CMD_UPDATE_USER_DECKS, answer);
    // The handle is weak, so the last check can tell whether the same answer, coming a second
    // time, left this very deck in place instead of building another.
    const Weak<WeaponDeck> shown = screen->findChild<WeaponDeck>();
    EXPECT_EQ(shown->ids(), stored);
    respond(CMD_UPDATE_USER_DECKS, answer);
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace brannoc

// The garage against answers that the local server would not give: a refused part, and a screen that goes while its
// pop-ups are open.

#include "client/server/model/UserData.h"
#include "client/ui/menu/screen/garage/MenuGarageScreen.h"

#include "client/ui/menu/component/cartridge/CardHubFixture.h"
#include "client/ui/menu/component/cartridge/Cartridge.h"
#include "client/ui/menu/component/cartridge/CartridgeCatalog.h"
#include "client/ui/menu/component/cartridge/CartridgeCollection.h"
#include "client/ui/menu/component/cartridge/SkinSelectionPanel.h"
#include "client/ui/menu/component/cartridge/TankVision.h"
#include "platform/display/Image.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Player.h"
#include "protocol/Rooms.h"

#include <algorithm>

namespace brannoc {
namespace {

// Stands a garage screen on the stage with a known tank and lets each test play the server:
// requests are collected with takeRequests, and answers come only when a test calls respond.
class MenuGarageScreenTest : public CardHubFixture {
protected:
    MenuGarageScreenTest() {
        std::vector<OwnedCard> cards = UserData::instance().cartridges();
        // The base fixture's cards must include base_bulwark, as the search result is used at
        // once.
        std::ranges::find(cards, "base_bulwark", &OwnedCard::id)->ownedSkins.push_back("gold");
        UserData::instance().applyCards(std::move(cards));
        // The equipped parts arrive before the screen is made, so it is built with them already on
        // the tank.
        deliver(wire::Kind::Variables, {{wire::VARIABLES, TypedObject{{USER_VAR_TANK_BASE, "base_ranger"},
                                                                      {USER_VAR_TANK_CANNON, "cannon_trooper"},
                                                                      {USER_VAR_TANK_HERO, "hero_none"}}}});
        screen = stage().addChild(make<MenuGarageScreen>());
        tick();
    }

    /// Picks a card in the grid, and taps one of the options that it offers.
    void choose(std::string_view card, std::string_view option) {
        screen->findChild<CartridgeCollection>()->selectSpecific(card);
        // The chosen card needs time to bring up its options before one can be looked up by name.
        advance(1000);
        const DisplayObject* chosen =
            screen->findChildIf([option](const DisplayObject& each) { return each.name() == option; });
        // A failure here leaves only this helper; the calling test carries on with nothing tapped.
        ASSERT_NE(chosen, nullptr) << option;
        tap(*chosen);
    }

    bool showsBase(std::string_view texture) const {
        return screen->findChild<TankVision>()->findChildIf([&](DisplayObject& part) {
            const auto* image = dynamic_cast<Image*>(&part);
            return image && image->texture().name() == texture;
        });
    }

    /// The cards that say that their part is on the tank.
    std::vector<std::string> marked() const {
        std::vector<std::string> ids;
        for (const Cartridge* card : screen->findChild<CartridgeCollection>()->cartridges()) {
            const DisplayObject* mark =
                card->findChildIf([](const DisplayObject& each) { return each.name() == "in_use_mark"; });
            // A mark can be present but hidden, so finding it is not enough.
            if (mark && mark->isVisible())
                ids.push_back(card->id());
        }
        // Sorted so that the tests need not know the order of the cards in the grid.
        std::ranges::sort(ids);
        return ids;
    }

    Ref<MenuGarageScreen> screen;
};

TEST_F(MenuGarageScreenTest, ARefusedPartGivesWayToTheEquippedOne) {
    using Ids = std::vector<std::string>;
    ASSERT_TRUE(showsBase("base_ranger_default"));
    EXPECT_EQ(marked(), (Ids{"base_ranger", "cannon_trooper"}));
    // The new base and its mark appear as soon as the request is sent, before any answer.
    choose("base_bulwark", "cartridge_option_use_btn");
    EXPECT_EQ(takeRequests(REQ_UPDATE_USER_TANK).size(), 1u);
    EXPECT_TRUE(showsBase("base_bulwark_default"));
    EXPECT_EQ(marked(), (Ids{"base_bulwark", "cannon_trooper"}));

    respond(CMD_UPDATE_USER_TANK, {{KEY_SUCCESS, false}, {KEY_REASON_CODE, "invalid_tank"}});
    EXPECT_TRUE(showsBase("base_ranger_default"));
    // Checked as well as the line above, since both bases drawn at once would satisfy that one
    // alone.
    EXPECT_FALSE(showsBase("base_bulwark_default"));
    EXPECT_EQ(marked(), (Ids{"base_ranger", "cannon_trooper"}));
}

TEST_F(MenuGarageScreenTest, ItsPopUpsEndWithIt) {
    choose("base_bulwark", "cartridge_option_info_btn");
    // A weak reference does not keep the catalogue alive, and it turns false once the catalogue is
    // gone, which is what the test looks for after the tick.
    const Weak<CartridgeCatalog> catalogue = stage().findChild<CartridgeCatalog>();
    ASSERT_TRUE(catalogue);
    screen->dispose();
    tick();
    EXPECT_FALSE(catalogue);

    // The first screen has been disposed of, so the skin panel needs a new one to open from.
    screen = stage().addChild(make<MenuGarageScreen>());
    tick();
    choose("base_bulwark", "cartridge_option_skin_btn");
    const Weak<SkinSelectionPanel> skins = stage().findChild<SkinSelectionPanel>();
    ASSERT_TRUE(skins);
    screen->dispose();
    tick();
    EXPECT_FALSE(skins);
}

}  // namespace
}  // namespace brannoc

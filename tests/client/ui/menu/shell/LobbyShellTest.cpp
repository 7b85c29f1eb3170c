/*
 * Runs a whole lobby by scripted taps and waits, and puts server updates straight on the hub's
 * dispatcher where a test needs a certain answer. Many tests first swap a screen's builder in the
 * menu drawer for ProbeScreen, then open that screen and read what the probe counted. The waits in
 * the scripts belong to the checks: transitions, timers and answers need that time, and several
 * tests look just before and just after a delay runs out.
 */
#include "client/scene/menu/ReadyGate.h"
#include "client/scene/menu/TutorialSkip.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/ClanDonationTraffic.h"
#include "client/server/traffic/EmoteTraffic.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/LobbyFixture.h"
#include "client/ui/menu/clan/ClanDonationNotificationAlert.h"
#include "client/ui/menu/screen/ScreenRoles.h"
#include "client/ui/menu/shell/DockButton.h"
#include "client/ui/menu/shell/FlyingRewards.h"
#include "client/ui/menu/shell/LobbyTable.h"
#include "client/ui/menu/shell/MenuDrawer.h"
#include "client/ui/menu/shell/TopBars.h"
#include "client/ui/text/TextBoxFormat.h"
#include "client/util/SaveTutorial.h"
#include "drive/Screen.h"
#include "platform/controls/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

// Takes the place of whichever screen a test opens and counts the calls that it gets from the
// shell. It derives from ShopTabScreen so that it can stand for the shop too, which is told of
// taps on the dock and on the support button.
class ProbeScreen final : public ShopTabScreen {
public:
    void resizeViewport() override { ++layouts; }
    void onShopDockTriggered() override { ++dockTaps; }
    void onShopChestOpenComplete(int) override {}
    void openSupport() override { ++supportTaps; }
    void setPurchasePendingSuspended(bool) override {}

    int layouts = 0;
    int dockTaps = 0;
    int supportTaps = 0;
};

class LobbyShellTest : public LobbyFixture {
protected:
    // Has to come before the screen is opened, because the drawer calls the builder to make it. An
    // ID not listed here keeps the builder that it had.
    void useProbesFor(std::initializer_list<const char*> screenIDs) {
        for (const char* id : screenIDs) {
            menu().drawer().addScreen(id, [] { return make<ProbeScreen>(); });
        }
    }
    // Bubbles the request from the menu, then waits a second so that the new screen is in place
    // before anything is checked.
    void request(const std::string& id, ScreenProperties properties = {}) {
        menu().bubble(SCREEN_REQUEST, {id, std::move(properties)});
        play("wait 1s");
    }
    // Call this only while a probe is the active screen: activeScreen gives an empty result for
    // any other type, and it is dereferenced here.
    ProbeScreen& probe() { return *menu().activeScreen<ProbeScreen>(); }
    // Gives the name of the selected dock button, or an empty string when none is selected.
    std::string selectedTab() {
        const DisplayObject* tab = menu().findChildIf([](DisplayObject& each) {
            const auto* button = dynamic_cast<DockButton*>(&each);
            return button && button->isSelected();
        });
        return tab ? tab->name() : "";
    }
};

TEST_F(LobbyShellTest, DockAndBarsFollowTheScreen) {
    // An empty tab means that no dock button is selected, which does not depend on the dock being
    // shown: the overall leaderboard has the dock but no tab of its own.
    const struct {
        const char* screenID;
        const char* tab;
        bool dock, leftBar, rightBar, support;
    } cases[] = {
        {SCREEN_ID_KESH_MAP_DECKS, "dock_icon_map", true, true, true, false},
        {SCREEN_ID_BATTLE_PASS, "", false, false, true, false},
        {SCREEN_ID_BATTALION, "dock_icon_battalion", true, false, false, false},
        {SCREEN_ID_SHOP, "dock_icon_shop", true, false, true, true},
        {SCREEN_ID_CHALLENGE, "", false, false, false, false},
        {SCREEN_ID_OVERALL_LEADERBOARD, "", true, true, true, false},
    };
    enterLobby();
    // Set once ahead of the loop, so that the support button differs from case to case by the
    // screen alone.
    menu().topBars().setSupportDesk(true, false);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.screenID);
        useProbesFor({each.screenID});
        request(each.screenID);
        EXPECT_EQ(selectedTab(), each.tab);
        // The sprites are dereferenced in every case, so they have to stay in the tree on screens
        // that do not show them; what changes is whether they take touches.
        EXPECT_EQ(menu().findChild<Sprite>("dock_icon_shop")->canBeTouched(), each.dock);
        EXPECT_EQ(menu().findChild<Sprite>("xp_counter")->canBeTouched(), each.leftBar);
        EXPECT_EQ(menu().findChild<Sprite>("gem_counter")->canBeTouched(), each.rightBar);
        EXPECT_EQ(menu().findChild<Sprite>("hud_support_btn")->canBeTouched(), each.support);
    }
}

TEST_F(LobbyShellTest, AScreenKeepsItsPropertiesAndFollowsTheViewport) {
    enterLobby();
    useProbesFor({SCREEN_ID_SUPPORT, SCREEN_ID_GARAGE});
    request(SCREEN_ID_SUPPORT, {.returnScreenID = SCREEN_ID_SHOP});
    // Asking for the screen that is already up changes nothing: the first properties stay and no
    // second layout runs.
    request(SCREEN_ID_SUPPORT, {.returnScreenID = SCREEN_ID_MAP});
    EXPECT_EQ(probe().properties().returnScreenID, SCREEN_ID_SHOP);
    EXPECT_EQ(probe().layouts, 1);

    // The shade is found by its name, and the shell is expected to keep it at the bottom of the
    // visible canvas when the window changes.
    const Ref<Quad> shade = probe().addChild(make<Quad>(10, 10));
    shade->setName(MenuScreenAbstract::BOTTOM_SHADE);
    play("wait 1s\nwindow 2000x720\nwait 1s");
    // Two more layouts are expected by the end of the resize, from 1 to 3.
    EXPECT_EQ(probe().layouts, 3);
    EXPECT_DOUBLE_EQ(shade->y(), visibleCanvas().bottom());

    // Going away and coming back without properties does not bring back SCREEN_ID_SHOP from the
    // earlier visit; the way back then leads to the battle screen.
    request(SCREEN_ID_GARAGE);
    request(SCREEN_ID_SUPPORT);
    EXPECT_EQ(probe().properties().returnScreenID, SCREEN_ID_BATTLE);
}

TEST_F(LobbyShellTest, TheShopOpensOnlyAfterTheTutorial) {
    enterLobby();
    useProbesFor({SCREEN_ID_SHOP});
    // A single step that is not passed is enough to keep the shop shut. The request, the dock icon
    // and the plus button of the gem counter are each tried, and the battle tab stays selected.
    Value steps = Save::readTutorialSteps();
    steps.edit("tutorialMenu4").set("isPassed", false);
    Save::saveTutorialSteps(steps);
    request(SCREEN_ID_SHOP);
    play("tap dock_icon_shop\nwait @unlocks_after_tutorial\ntap gem_counter/plus_btn\nwait 1s");
    EXPECT_FALSE(menu().activeScreen<ProbeScreen>());
    EXPECT_EQ(selectedTab(), "dock_icon_battle");

    Save::markAllTutorialsPassed();
    menu().topBars().setSupportDesk(true, true);
    // The plus button of the coin counter opens the shop, so the tap on the dock icon finds it
    // open already and goes to the probe, which counts it once.
    play("tap coin_counter/plus_btn\ntap dock_icon_shop\ntap hud_support_btn");
    EXPECT_EQ(selectedTab(), "dock_icon_shop");
    EXPECT_EQ(probe().dockTaps, 1);
    EXPECT_EQ(probe().supportTaps, 1);
}

TEST_F(LobbyShellTest, AScreenThatCannotBeBuiltAsksForANewLobby) {
    enterLobby();
    menu().drawer().addScreen(SCREEN_ID_WEAPONRY, []() -> Ref<Control> { throw std::runtime_error("no arsenal"); });
    EXPECT_FALSE(menu().needsReconnectRebuild());
    // The script has to name the error that it tolerates, since the builder throws it on purpose.
    // The failure raises the rebuild flag, and the alert's retry brings up the menu scene again
    // with the flag down.
    play("tolerate \"no arsenal\"\ntap dock_icon_missile\nwait @server_resp_error");
    EXPECT_TRUE(menu().needsReconnectRebuild());
    const Value context = menu().getErrorDiagnosticContext();
    // The lobby itself had been built in full when the screen failed, and the context says so.
    EXPECT_EQ(context["phase"].asText(), "complete");
    EXPECT_TRUE(context["hasBaseLayer"].asBool());
    EXPECT_TRUE(context["hasTutorialController"].asBool());
    play("tap @retry\nwait 5s\nwait scene SCENE_MENU");
    EXPECT_FALSE(menu().needsReconnectRebuild());
}

TEST_F(LobbyShellTest, AFailedScreenIsReportedAsItselfWhateverTheFailuresListenersDo) {
    enterLobby();
    menu().drawer().addScreen(SCREEN_ID_WEAPONRY, []() -> Ref<Control> { throw std::runtime_error("no arsenal"); });
    // This listener throws while the failure is being announced. The flag has to be raised all the
    // same, and only "no arsenal" is tolerated, so the listener's own error must not take its
    // place.
    menu().listen(menu(), MENU_SCREEN_FAILED, [] { throw std::runtime_error("no alert"); });
    play("tolerate \"no arsenal\"\ntap dock_icon_missile\nwait 1s");
    EXPECT_TRUE(menu().needsReconnectRebuild());
}

TEST_F(LobbyShellTest, TheGateOpensOnceForItsDataOrAfterWaitingLongEnough) {
    enterLobby();
    // "held" has a check that is true from the start, while "late" has none, so only a tick can
    // report it.
    const std::vector<AwaitedData> awaited{{"held", [] { return true; }}, {"late"}};
    int openings = 0;
    ReadyGate answered(awaited, [&] { ++openings; });
    ReadyGate unanswered(awaited, [&] { ++openings; });
    answered.start();
    unanswered.start();
    EXPECT_EQ(openings, 0);

    answered.tick("late");
    // After 11 seconds the count of 1 is the gate that got its tick; the other is still waiting.
    // Two seconds later that one has opened by itself, and the tick that follows must not open it
    // again: the count ends at 2, and its reason names the timeout.
    play("wait 11s");
    EXPECT_EQ(openings, 1);
    play("wait 2s");
    unanswered.tick("late");
    EXPECT_EQ(openings, 2);
    EXPECT_EQ(unanswered.reason(), "timeout fallback");
}

// Of what a purchase brought, new cards and new skins each ask for the card list, and emotes for the emotes.
TEST_F(LobbyShellTest, APurchaseAsksForWhatItBrought) {
    enterLobby();
    int cardLists = 0;
    int emoteLists = 0;
    Owner watch;
    // What is counted are the updates that arrive, not the requests, so the two seconds waited
    // after each purchase have to cover the answers as well.
    watch.listen(Hub::events(), UPDATE_USER_CARTRIDGES, [&] { ++cardLists; });
    watch.listen(Hub::events(), UPDATE_USER_EMOTES, [&] { ++emoteLists; });
    struct Case {
        bool cards, skins, emotes, replayed;
        int cardLists, emoteLists;
    };
    // Cards and skins together bring two card lists. The last case carries the same goods as the
    // first, but as a replayed purchase, and asks for nothing.
    for (const Case& each : {Case{true, true, true, false, 2, 1}, Case{true, false, false, false, 1, 0},
                             Case{false, true, false, false, 1, 0}, Case{true, true, true, true, 0, 0}}) {
        PurchasedPackage purchase{.sku = "pack", .purchaseReplay = each.replayed};
        if (each.cards)
            purchase.newCartridges.push_back({"dart", 3});
        if (each.skins)
            purchase.newSkins.push_back({"base_ranger", 2});
        if (each.emotes)
            purchase.newEmotes.push_back({"emote_wave", "wave"});
        // Cleared before the dispatch, so that each case counts only its own updates.
        cardLists = emoteLists = 0;
        Hub::events().dispatch(PURCHASE_PACKAGE_SUCCESS, purchase);
        play("wait 2s");
        EXPECT_EQ(cardLists, each.cardLists) << each.cards << each.skins << each.replayed;
        EXPECT_EQ(emoteLists, each.emoteLists) << each.cards << each.skins << each.replayed;
    }
}

// A failed emote list is asked for again a second later, once however often it fails meanwhile.
TEST_F(LobbyShellTest, AFailedEmoteListIsAskedForAgainASecondLater) {
    enterLobby();
    EventDispatcher& hub = Hub::events();
    int answers = 0;
    Owner watch;
    // Only successes count, because the failures dispatched below pass through this listener too.
    watch.listen(hub, UPDATE_USER_EMOTES, [&](const EmotesUpdate& update) { answers += update.success ? 1 : 0; });
    for (int failures = 0; failures < 3; ++failures) {
        EmotesUpdate failed;
        failed.success = false;
        hub.dispatch(UPDATE_USER_EMOTES, failed);
    }
    // At 900 ms the retry is not yet due. The 5 seconds after that are long enough to show further
    // answers if each of the three failures had set a retry of its own.
    play("wait 900ms");
    EXPECT_EQ(answers, 0);
    play("wait 5s");
    EXPECT_EQ(answers, 1);
}

TEST_F(LobbyShellTest, WhatABattleWonFliesIntoTheCounters) {
    enterLobby("coins=1200 medals=100");
    const auto data = std::make_shared<MenuSceneData>();
    // The account already holds what was won, so the counter steps back first: 1200 - 300 = 900,
    // then it climbs to 1,200 as the icons land. The 20 medals lost are not replayed, and that
    // counter shows 100, not 120.
    data->addedCoins = 300;
    data->addedMedals = -20;
    menu().bubble(CHANGE_SCENE, {.sceneData = data});
    play(R"(
        wait coin_counter/"900"
        expect medal_counter/"100"
        expect count FlyingIcon 14
        wait coin_counter/"1,200"
        wait no FlyingIcon
    )");
    // The number of icons grows far more slowly than the amount. Zero still gives 3, two billion
    // gives 50, and a loss goes by its size: -100 gives 11, between the 5 for 10 and the 23 for
    // 10'000.
    for (const auto& [amount, icons] : {std::pair{0, 3}, {10, 5}, {-100, 11}, {10'000, 23}, {2'000'000'000, 50}}) {
        EXPECT_EQ(flyingIconCount(amount), icons) << amount;
    }
}

TEST_F(LobbyShellTest, ANewAccountsMedalCounterSaysItHasNone) {
    enterLobby("medals=0");
    // Zero is a known value here and must not be shown as the dashes.
    play(R"(
        wait medal_counter/"0"
        expect no medal_counter/"--"
    )");
}

TEST_F(LobbyShellTest, TheSkipButtonComesAfterAStepHasLastedAWhile) {
    enterLobby();
    TutorialSkip& skip = *menu().feature<TutorialSkip>();
    int skips = 0;
    Owner watcher;
    watcher.listen(menu(), SKIP_ALL_TUTORIALS, [&] { ++skips; });

    // A new step starts the wait afresh: 3 seconds of "menu:1" and 3 of "menu:2" make 6 in all,
    // yet no button appears. Naming the same step again does not: 3 + 1.5 = 4.5 seconds of
    // "menu:2" bring it up, where 1.5 alone would be too short.
    skip.scheduleButton("menu:1");
    play("wait 3s");
    skip.scheduleButton("menu:2");
    play("wait 3s\nexpect no skip_tutorial_btn");
    skip.scheduleButton("menu:2");
    // The tap on the button opens an alert, and it is confirmed before the one skip event is
    // counted.
    play("wait 1.5s\nexpect skip_tutorial_btn\ntap skip_tutorial_btn\ntap Alert/@skip_tutorial_confirm");
    play("expect no skip_tutorial_btn");
    EXPECT_EQ(skips, 1);
}

TEST_F(LobbyShellTest, TheSkipButtonIsALabelWithoutABackground) {
    enterLobby();
    menu().feature<TutorialSkip>()->scheduleButton("menu:1");
    play("wait skip_tutorial_btn 5s");
    const auto* button = menu().findChild<Button>(TutorialSkip::BUTTON_NAME);
    ASSERT_NE(button, nullptr);
    // The button does have a skin, a quad that is fully transparent; a button without any skin
    // would fail here.
    const auto* background = dynamic_cast<const Quad*>(button->currentSkin());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->alpha(), 0);
    const TextFormat label = button->textFormat();
    EXPECT_EQ(label.font, TextBoxFormat::title(18).textFormat().font);
    EXPECT_EQ(label.size, 18);
    EXPECT_EQ(label.color, 0xE5E5E5U);
    EXPECT_EQ(button->textFormat(ControlState::Disabled).color, 0x656565U);
    // Its place over the end of the top bar stays.
    const Rect visible = visibleCanvas();
    // 195 is the width of 180 and a margin of 15, so the button ends 15 short of the visible right
    // edge and starts 15 below the top.
    EXPECT_EQ(button->bounds(), Rect(visible.right() - 195, visible.y + 15, 180, 54));
}

TEST_F(LobbyShellTest, TheReviewWaitsForAnIdlePlayerOnTheBattleTab) {
    enterLobby();
    useProbesFor({SCREEN_ID_GARAGE});
    // The note about new game modes goes at the first touch.
    play("wait 1s\ntap 1500,600\nwait 1s");
    EXPECT_TRUE(menu().canPresentReviewInvitation());

    // Each obstacle is tried by itself: another screen, then the open settings. The check after
    // closing them shows that the invitation becomes possible again.
    request(SCREEN_ID_GARAGE);
    EXPECT_FALSE(menu().canPresentReviewInvitation());
    request(SCREEN_ID_BATTLE);
    play("tap settings_btn\nwait 1s");
    EXPECT_FALSE(menu().canPresentReviewInvitation());
    play("tap close_btn\nwait 1s");
    EXPECT_TRUE(menu().canPresentReviewInvitation());

    // The player is still on the battle tab with nothing open, so it is the chest's button that
    // rules the invitation out.
    play("server chest $me 100 slot=4\nwait level_up_chest_btn");
    EXPECT_FALSE(menu().canPresentReviewInvitation());
}

// A notice is told apart by its request and by how far its donations reach: notice(1, 2, "Cy") is
// a later one for the same request as notice(1, 1, "Ann").
DonationNotification notice(std::int64_t request, std::int64_t through, const char* donor) {
    return DonationNotification{.request = {.id = request, .cartridgeId = "shell", .targetAmount = 5},
                                .throughDonationId = through,
                                .donors = {{donor, 1}}};
}

// Donation notices show one at a time in the order that they came, each answer's after those queued before it, and a
// notice that a later answer brings again is shown again.
TEST_F(LobbyShellTest, DonationNoticesFollowOneAnotherInTheOrderTheyCame) {
    enterLobby();
    Hub::events().dispatch(CLAN_DONATION_NOTIFICATIONS,
                           {{.success = true}, {notice(1, 1, "Ann"), notice(2, 1, "Bob")}});
    play("wait ClanDonationNotificationAlert");
    // Ann's notice for request 1 is on screen when Cy's arrives for the same request. It reaches
    // further, so it is queued as a new one, behind Bob's.
    Hub::events().dispatch(CLAN_DONATION_NOTIFICATIONS, {{.success = true}, {notice(1, 2, "Cy"), notice(3, 1, "Di")}});
    std::vector<std::string> shown;
    for (int each = 0; each < 4; ++each) {
        play("wait ClanDonationNotificationAlert");
        const std::string tree = drive::describeTree(*stage().findChild<ClanDonationNotificationAlert>());
        for (const char* name : {"Ann", "Bob", "Cy", "Di"}) {
            // The quotes make the match a whole text, so a short name such as "Di" is not found
            // inside a longer word.
            if (tree.find(concat("\"", name, "\"")) != std::string::npos)
                shown.emplace_back(name);
        }
        // The next one comes up as soon as this one goes.
        play("tap ClanDonationNotificationAlert/@ok\nwait 500ms");
    }
    play("wait 1s\nexpect no ClanDonationNotificationAlert");
    EXPECT_EQ(shown, (std::vector<std::string>{"Ann", "Bob", "Cy", "Di"}));
}

// Every answer brings each notice again until its acknowledgement has arrived: the one shown, and one that waits, are
// not queued again, but a waiting one gives way to a later one of its request.
TEST_F(LobbyShellTest, ADonationNoticeBroughtAgainIsShownOnce) {
    enterLobby();
    const DonationNotifications first{{.success = true}, {notice(1, 1, "Ann"), notice(2, 1, "Bob")}};
    Hub::events().dispatch(CLAN_DONATION_NOTIFICATIONS, first);
    play("wait ClanDonationNotificationAlert");
    Hub::events().dispatch(CLAN_DONATION_NOTIFICATIONS, first);
    // Bob's notice for request 2 is still waiting, and Cy's reaches donation 2 where his reached
    // 1, so it takes his place and Bob is never shown.
    Hub::events().dispatch(CLAN_DONATION_NOTIFICATIONS, {{.success = true}, {notice(1, 1, "Ann"), notice(2, 2, "Cy")}});
    std::vector<std::string> shown;
    for (int each = 0; each < 3; ++each) {
        // Three rounds leave room for one notice too many. With the expected two the loop ends
        // here, before the missing alert is dereferenced.
        if (stage().findChild<ClanDonationNotificationAlert>() == nullptr)
            break;
        const std::string tree = drive::describeTree(*stage().findChild<ClanDonationNotificationAlert>());
        for (const char* name : {"Ann", "Bob", "Cy"}) {
            if (tree.find(concat("\"", name, "\"")) != std::string::npos)
                shown.emplace_back(name);
        }
        play("tap ClanDonationNotificationAlert/@ok\nwait 500ms");
        // An answer asked before the acknowledgement went out.
        Hub::events().dispatch(CLAN_DONATION_NOTIFICATIONS, first);
    }
    play("wait 1s\nexpect no ClanDonationNotificationAlert");
    EXPECT_EQ(shown, (std::vector<std::string>{"Ann", "Cy"}));
}

}  // namespace
}  // namespace brannoc

/*
 * Drives the lobby's battle tab with scripted taps and checks what its battle, garage, offer and
 * missions buttons, its chest slots and its arena pane show afterwards. Most cases enter the lobby
 * first and then change one thing: a value on the scripted server, a model or panel called
 * directly, or an answer dispatched on the Hub's events by hand. The outcome is read back from the
 * scene by name, from LocalStore or from stage bounds. The waits inside the scripts matter,
 * because many changes appear only some time after the step that causes them.
 */
#include "client/config/ShopConfig.h"
#include "client/main/Root.h"
#include "client/manager/missions/MissionManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/server/traffic/ProgressTraffic.h"
#include "client/server/traffic/RoomTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/general/SmallBadge.h"
#include "client/ui/menu/LobbyFixture.h"
#include "client/ui/menu/screen/battle/BattlePanel.h"
#include "client/ui/menu/screen/battle/ChallengeButton.h"
#include "client/ui/menu/screen/battle/ChestSlots.h"
#include "client/ui/menu/screen/battle/buttons/MissionsButton.h"
#include "client/ui/menu/screen/battle/buttons/SideButtonColumn.h"
#include "client/ui/menu/screen/gamemode/MenuGameModeScreen.h"
#include "client/ui/menu/screen/medalpath/ArenaPane.h"
#include "client/util/ClientErrorDiagnostics.h"
#include "client/util/LocalStore.h"
#include "client/util/SaveTutorial.h"
#include "platform/controls/Button.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/display/text/TextField.h"
#include "protocol/ChestSlots.h"
#include "protocol/Shop.h"

namespace brannoc {
namespace {

using BattleTabTest = LobbyFixture;

TEST_F(BattleTabTest, AFailedTutorialRequestRearmsTheBattleButton) {
    enterLobby();
    Value steps = Save::readTutorialSteps();
    // With this step not passed, a tap on the battle button raises the tutorial event that the
    // listener below counts.
    steps.edit("tutorialBattle2").set("isPassed", false);
    Save::saveTutorialSteps(steps);
    int launches = 0;
    Owner watcher;
    watcher.listen(menu(), TUTORIAL_START_BATTLE, [&] { ++launches; });

    // The silent server leaves the first request pending, so the second tap must not raise the
    // event again: two taps, one launch.
    play("server fault silent\ntap start_battle_btn\ntap start_battle_btn\nwait 1s\nexpect scene SCENE_MENU");
    EXPECT_EQ(launches, 1);
    // The failed join is dispatched by hand in place of the server's answer. It has to release the
    // button, so the next tap takes the count from 1 to 2.
    Hub::events().dispatch(ROOM_JOIN, {.success = false});
    play("tap start_battle_btn");
    EXPECT_EQ(launches, 2);
}

TEST_F(BattleTabTest, ASurrenderBlockExplainsItselfAndRunsOut) {
    enterLobby();
    UserData::instance().applyBattleAccess({.cooldownRemaining = 5});
    // The label goes from locked back to its title without any input once the cooldown of 5 has
    // run out. The last tap has to wait for that title, since a tap during the block only brings
    // up the explanation.
    play(R"(wait start_battle_btn/@battle_locked_button
            tap start_battle_btn
            wait @battle_entry_surrender_cooldown
            wait start_battle_btn/@title_battle
            tap start_battle_btn
            wait scene SCENE_BATTLE_PRELOADER)");
}

TEST_F(BattleTabTest, ANewArenaBringsItsOwnGifts) {
    enterLobby("medals=140");
    // Four gifts can be claimed at 140 medals. Checking that first gives the later absence of any
    // claim label its meaning: the gifts were replaced, not missing from the start.
    play("expect count ArenaPane/@claim_reward 4\nserver set $me medals=160");
    StatsTraffic::instance().requestUserStats();
    play("wait ArenaPane/@arena_02\nexpect no ArenaPane/@claim_reward\nexpect count ArenaPane/@next_reward 1");
}

TEST_F(BattleTabTest, ARefusedUnlockLeavesTheChestLocked) {
    play(R"(player tutorial=done
            server fault legacy-chests
            server chest $me 2
            tap chest_slot0
            server fault silent
            tap chest_catalogue_unlock_btn)");
    // The server was silenced only after the slot had been tapped, so this refusal is what settles
    // the unlock. The catalogue must close, and slot 0 must offer the unlock again and open the
    // catalogue on a new tap.
    Hub::events().dispatch(CHEST_START_OPEN, {.success = false, .slot = 0});
    play("wait no ChestCatalog\nexpect chest_slot0/@chest_action_unlock\ntap chest_slot0\nwait ChestCatalog");
}

// What each slot held is remembered, opened chests too, so that a won chest knows whether it has a place.
TEST_F(BattleTabTest, TheSlotsRememberWhatEachHeld) {
    enterLobby();
    play("wait 1s");
    // The store holds one chest id for each of four slots, with -1 for none. It is seeded after
    // the lobby has settled, because an update of the chests rewrites it.
    LocalStore::saveValue(StoreKey::SavedChests, std::vector{-1, 7, -1, -1});
    const auto chest = [](int slot, int id, ChestState state) {
        return ChestRecord{.slot = slot, .chestId = id, .state = state};
    };
    // The records are out of slot order on purpose. Slot 1 keeps 7, slot 2 takes 5 although that
    // chest is already opened, slot 3 takes 12, and the record for slot 7 lies beyond the four
    // places and leaves no trace, which gives -1, 7, 5, 12.
    const std::vector<ChestRecord> chests{chest(1, 7, ChestState::Received), chest(3, 12, ChestState::Received),
                                          chest(2, 5, ChestState::Opened), chest(7, 9, ChestState::Ready)};
    Hub::events().dispatch(UPDATE_USER_CHESTS, chests);
    EXPECT_EQ(LocalStore::readValue(StoreKey::SavedChests).asInts(), (std::vector{-1, 7, 5, 12}));
    // Remembering and showing differ for an opened chest: slot 2 has 5 in the store but reads as
    // empty on screen.
    play("expect chest_slot1/@chest_action_unlock\nexpect chest_slot2/@chest_action_empty");

    // Nothing new: a chest that the result screen left behind has no slot to go to.
    Root::instance()->bondDisplayContainer().addChild(make<Sprite>());
    Hub::events().dispatch(UPDATE_USER_CHESTS, chests);
    EXPECT_EQ(Root::instance()->bondDisplayContainer().numChildren(), 0);

    // A slot that no record names is cleared and does not keep its former id, so an empty list
    // turns all four back to -1.
    Hub::events().dispatch(UPDATE_USER_CHESTS, std::vector<ChestRecord>{});
    EXPECT_EQ(LocalStore::readValue(StoreKey::SavedChests).asInts(), (std::vector{-1, -1, -1, -1}));
    play("expect count @chest_action_empty 4");
}

TEST_F(BattleTabTest, TheChallengeSharesTheBattleButtonsRowOrTakesIt) {
    enterLobby();
    BattlePanel& panel = *menu().findChild<BattlePanel>();
    panel.showChallenge({.accessible = true, .hot = true, .missingLevel = 6});
    play("tap challenge_button\nwait @unlocks_at_level\nexpect touchable start_battle_btn");
    // Each call passes a whole state, so the hot flag and level 6 of the first one do not carry
    // over into this one.
    panel.showChallenge({.accessible = true, .promoted = true});
    play("expect no start_battle_btn");
}

// The last active offer glows until it is opened, also on a new battle tab; once another has been shown instead, it
// glows again.
// An error report tells how far the tab got: each phase of its building leaves its mark, the offers their own.
TEST_F(BattleTabTest, ItsBuildingMarksEachPhaseInTurn) {
    enterLobby();
    std::vector<std::string> phases;
    for (const Value& step : ClientErrorDiagnostics::snapshot()["steps"].items()) {
        const std::string& point = step["point"].asText();
        // Steps from elsewhere are skipped, and the phase is what follows the last dot:
        // "MenuBattleScreen.initialize.base" gives "base".
        if (point.starts_with("MenuBattleScreen.initialize."))
            phases.push_back(point.substr(point.rfind('.') + 1));
    }
    const std::vector<std::string> expected{"base",   "backgrounds", "tank",   "garage",   "modals",  "arena",
                                            "chests", "buttons",     "offers", "requests", "complete"};
    // This must stop the test when there are too few marks, since stepping back eleven places from
    // the end of a shorter vector would be undefined.
    ASSERT_GE(phases.size(), expected.size());
    // Only the last eleven marks are compared, so marks left by an earlier building of the tab do
    // no harm.
    EXPECT_EQ(std::vector(phases.end() - static_cast<std::ptrdiff_t>(expected.size()), phases.end()), expected);
}

TEST_F(BattleTabTest, AnOfferGlowsUntilItIsOpened) {
    enterLobby();
    // A copy, not a reference: showOffers assigns the page's packs from this vector, and a vector
    // may not be assigned from a range of its own elements.
    const std::vector<PackListing> offers = findShopPage("special_offers")->packs;
    // One offer is taken away below, and at least one must remain for the button to show.
    ASSERT_GE(offers.size(), 2u);
    const auto showOffers = [this, &offers](std::size_t count) {
        editShopPage("special_offers")
            ->packs.assign(offers.begin(), offers.begin() + static_cast<std::ptrdiff_t>(count));
        menu().findChild<SideButtonColumn>()->refresh();
    };

    play(R"(expect special_offer_button/~icon_glow_light1
            tap special_offer_button
            wait SpecialOfferModal
            back
            expect no special_offer_button/~icon_glow_light1
            screen dgarage
            tap dock_icon_battle
            wait special_offer_button
            expect no special_offer_button/~icon_glow_light1)");
    // Without the last offer the one before it becomes the last, and it has not been opened. With
    // three offers, for instance, the second now makes the button glow.
    showOffers(offers.size() - 1);
    play("expect special_offer_button/~icon_glow_light1");
    // The offer opened at the start is last again, yet it glows, because another was shown in
    // between.
    showOffers(offers.size());
    play("expect special_offer_button/~icon_glow_light1");
}

// The missions' button asks for attention until the day's missions have been seen, which is stored in the layout that
// it has always had; a mark stored by an earlier game, its members in another order, still counts.
TEST_F(BattleTabTest, TheMissionsButtonRemembersTheDaysMissionsSeen) {
    enterLobby("level=5");
    play(
        "expect missions_button/~additional_button_notice_red\ntap missions_button\nwait MissionsPanel\n"
        "tap catalogue_close_btn\nexpect no missions_button/~additional_button_notice_red");
    const std::string dayKey = MissionManager::instance().currentMissionDayKey();
    const int userId = UserData::instance().userID();
    // The text is compared whole, so the order of the members counts here as well as their values.
    EXPECT_EQ(toJson(LocalStore::readStoredValue(StoreKey::MissionsButtonViewState)),
              concat(R"({"userId":)", userId, R"(,"missionDayKey":")", dayKey, R"("})"));

    const auto refreshWith = [this](const Value& stored) {
        LocalStore::saveValue(StoreKey::MissionsButtonViewState, stored);
        menu().findChild<MissionsButton>()->refresh();
    };
    refreshWith(Value::object({{"missionDayKey", dayKey}, {"userId", userId}}));
    play("expect no missions_button/~additional_button_notice_red");
    // Each of these must bring the notice back: the right user with another day, the right day
    // with another user, and nothing stored at all.
    for (const Value& stale : {Value::object({{"userId", userId}, {"missionDayKey", "another day"}}),
                               Value::object({{"userId", userId + 1}, {"missionDayKey", dayKey}}), Value(nullptr)}) {
        refreshWith(stale);
        play("expect missions_button/~additional_button_notice_red");
    }
}

TEST(GameModeEntriesTest, ShowsEachKnownModeOnceWithThePreviewsLast) {
    // The second "2v2" and the unknown "tag" are dropped, and the rest keep their order. From the
    // second list, "1v3" becomes a preview, while "1v1" is left out because the first list already
    // has it.
    EXPECT_EQ(MenuGameModeScreen::entriesOf({{"2v2", "1v1", "2v2", "tag"}, {"1v3", "1v1"}}),
              (std::vector<GameModeEntry>{{GameMode::TwoVsTwo}, {GameMode::OneVsOne}, {GameMode::OneVsThree, true}}));
}

// However short its word makes it measure, the stretched garage button keeps its badge on its corner, off the word.
TEST_F(BattleTabTest, TheGarageBadgeStandsOnTheButtonsCorner) {
    play("language ar\nplayer tutorial=done\nserver grant $me base_ranger=40 hero_gunner=40\nwait scene SCENE_MENU");
    play("wait garage_button/SmallBadge");
    const auto* button = menu().findChild<Button>("garage_button");
    const auto* badge = button->findChild<SmallBadge>();
    const auto* word = button->findChild<TextField>();
    ASSERT_TRUE(badge && word);
    const Rect badgeBox = badge->boundsIn(*button);
    EXPECT_NEAR(badgeBox.center().x, button->width(), badgeBox.width);
    EXPECT_LE(word->boundsIn(*button).right(), badgeBox.x);
}

// A right-to-left reader meets the hangar from the right: the side column and the chests change sides, and the tank,
// its garage button and the battle buttons follow. English keeps every place.
class HangarReadingTest : public LobbyFixture, public testing::WithParamInterface<const char*> {};

TEST_P(HangarReadingTest, TheHangarReadsFromWhereTheLanguageStarts) {
    const std::string language = GetParam();
    play("language " + language + "\nplayer tutorial=done\nwait scene SCENE_MENU");
    // The challenge has to be accessible for its button to be there when the order is compared
    // below.
    menu().findChild<BattlePanel>()->showChallenge({.accessible = true});
    play("wait 1s");
    const bool fromTheRight = language != "en";
    const auto part = [this](std::string_view name) {
        DisplayObject* const found = menu().findChildIf([name](DisplayObject& each) { return each.name() == name; });
        // A missing part is reported by name and yields an empty box, so the lookup never reads
        // through a null pointer. A fatal assertion cannot be used here, as the lambda returns a
        // value.
        EXPECT_TRUE(found) << name;
        return found ? found->stageBounds() : Rect{};
    };
    // Compares centres in reading order: with centres at 900 and 300, the first comes before the
    // second in Persian but not in English.
    const auto before = [fromTheRight](const Rect& first, const Rect& second) {
        return fromTheRight ? first.center().x > second.center().x : first.center().x < second.center().x;
    };
    const Rect arena = menu().findChild<ArenaPane>()->stageBounds();
    const Rect chests = menu().findChild<ChestSlots>()->stageBounds();
    const Rect tank = part("tank_preview");
    const Rect side = menu().findChild<SideButtonColumn>()->stageBounds();
    EXPECT_NEAR(arena.center().x, chests.center().x, 1) << "the chests stay under the arena";
    EXPECT_TRUE(before(chests, tank)) << "the chests before the tank";
    EXPECT_TRUE(before(tank, side)) << "the tank before the side column";
    EXPECT_TRUE(before(part("chest_slot0"), part("chest_slot2"))) << "the first chest before the third";

    const Rect panel = part("battle_button_group");
    EXPECT_NEAR(panel.center().x, tank.center().x, 1) << "the battle buttons under the tank";
    EXPECT_TRUE(before(part("start_battle_btn"), part("challenge_button"))) << "the battle before the challenge";
    EXPECT_TRUE(before(part("game_mode_ribbon"), part("game_mode_button"))) << "the mode before its change";
    // The garage button starts where the battle buttons start; its badge may stand out of its corner.
    const auto* garage = menu().findChild<Button>("garage_button");
    // Taken from the button's own edge, its width or 0, and mapped to the stage, because its stage
    // bounds could include the badge.
    const double garageStart = garage->localToGlobal({fromTheRight ? garage->width() : 0, 0}).x;
    EXPECT_NEAR(garageStart, fromTheRight ? panel.right() : panel.x, 1);
}

// English is the left-to-right case against which the two mirrored languages are held.
INSTANTIATE_TEST_SUITE_P(Languages, HangarReadingTest, testing::Values("en", "fa", "ar"));

}  // namespace
}  // namespace brannoc

/*
 * Checks the daily missions from the draw to the chest they earn. Reports bubble up from the menu
 * to the mission manager, which counts them, announces completed missions and stores the day; the
 * tests read its state, the stored record or the screen. Several tests restart the game or move
 * the server's clock to see what lasts. Others hand server answers to the manager or the hub, to
 * check who decides on the claim, the arena and the tier.
 */
#include "client/lang/LanguageLoader.h"
#include "client/manager/missions/MissionManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/ui/menu/LobbyFixture.h"
#include "client/util/LocalStore.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "protocol/Progress.h"
#include "support/TestRuntime.h"

#include <algorithm>
#include <limits>
#include <set>

namespace brannoc {
namespace {

class MissionsTest : public LobbyFixture {
protected:
    // Returns a copy, so a list taken earlier can be compared with the state after later reports.
    static std::vector<Mission> missions() { return MissionManager::instance().missions(); }

    void report(const Mission& mission, int times) {
        // Each report counts as one step for the missions that match its category and key.
        for (int count = 0; count < times; ++count)
            menu().bubble(MISSION_REPORT, {mission.category, mission.key});
    }

    void completeAll() {
        // The loop runs over a copy taken at the start, so progress made by the reports does not
        // disturb it.
        for (const Mission& mission : missions())
            report(mission, mission.goal);
    }
};

TEST_F(MissionsTest, DrawsFourKindsAndNeedsAWeaponToAskForShots) {
    enterLobby();
    // A card without an id is no weapon to fire.
    const std::vector<std::vector<std::string>> hands{{"dart"}, {}, {""}, {"", "dart"}};
    // The draw varies, so it is repeated: 40 draws over 4 hands give each hand 10.
    for (int draw = 0; draw < 40; ++draw) {
        const std::vector<std::string>& hand = hands[draw % hands.size()];
        // Only the first and last hands hold a real weapon. In the last one the card without an id
        // must be passed over, so a shot mission names `dart` and never an empty key.
        const bool armed = std::ranges::count(hand, "dart") > 0;
        std::set<MissionCategory> kinds;
        for (const Mission& mission : drawMissions(hand)) {
            kinds.insert(mission.category);
            EXPECT_EQ(mission.key, mission.category == MissionCategory::FireWeapon ? "dart" : "any");
        }
        // The set drops repeats, so a size of 4 means four different kinds, even for a hand with
        // no weapon.
        EXPECT_EQ(kinds.size(), 4u);
        EXPECT_TRUE(armed || !kinds.contains(MissionCategory::FireWeapon));
    }
}

struct MissionLabelTest : testing::Test, TestRuntime {};

// A stored shot mission whose weapon lost its id names no weapon, rather than a text key that no card has.
TEST_F(MissionLabelTest, CountsItsGoalInThePlayersWordsAndDigits) {
    struct Case {
        const char* language;
        MissionCategory category;
        const char* key;
        int goal;
        const char* label;
    };
    // A goal of 1 has wording of its own, larger ones are grouped as in 1,200, and Persian uses
    // its own digits. An empty key leaves a gap, hence the two spaces side by side in the last two
    // labels.
    const Case cases[] = {
        {"en", MissionCategory::FireWeapon, "dart", 1, "Fire Dart once"},
        {"en", MissionCategory::FireWeapon, "dart", 1200, "Fire Dart 1,200 times"},
        {"de", MissionCategory::FireWeapon, "dart", 1, "Feuere einmal Pfeil ab"},
        {"ru", MissionCategory::WinBattle, "any", 3, "Одержи победы: 3"},
        {"fa", MissionCategory::FireWeapon, "dart", 12, "۱۲ بار با دارت شلیک کن"},
        {"en", MissionCategory::FireWeapon, "", 3, "Fire  3 times"},
        {"fa", MissionCategory::FireWeapon, "", 3, "۳ بار با  شلیک کن"},
    };
    // A mission holds only category, key and goal. Its words are made when `label` is called, so
    // the language has to be set first.
    for (const Case& test : cases) {
        LanguageLoader::instance().changeLanguage(test.language);
        tick();
        const Mission mission{.category = test.category, .key = test.key, .goal = test.goal};
        EXPECT_EQ(mission.label(), test.label) << test.language << " " << test.key << " " << test.goal;
    }
}

TEST_F(MissionsTest, ProgressOutlastsARestartButNotTheDay) {
    enterLobby();
    // A shot from a weapon that no mission asks for must move none of them.
    menu().bubble(MISSION_REPORT, {MissionCategory::FireWeapon, "not_the_weapon"});
    for (const Mission& mission : missions())
        EXPECT_EQ(mission.value, 0);

    // Two reports more than needed: the value stops at the goal.
    report(missions().at(0), missions().at(0).goal + 2);
    const std::vector<Mission> before = missions();
    EXPECT_EQ(before[0].value, before[0].goal);
    play("wait @mission_done*\nwait 3s\nrestart\nwait scene SCENE_MENU");
    EXPECT_EQ(missions(), before);

    // A day later there is a new set of four, and the progress is gone.
    play("server clock 1d\nrestart\nwait scene SCENE_MENU");
    ASSERT_EQ(missions().size(), 4u);
    EXPECT_EQ(missions()[0].value, 0);
}

// The day is stored in the layout that the game has always written: the player, the day under both its keys, whether
// its chest was claimed, and each mission's fields in order.
TEST_F(MissionsTest, TheDayIsStoredAsTheGameHasAlwaysWrittenIt) {
    enterLobby();
    report(missions().at(0), 1);
    const Value stored = LocalStore::readValue(StoreKey::DailyMissions);
    // The day is read from the record itself and then expected under both keys, so the test does
    // not depend on the date it runs on.
    const std::string day = stored["missionDayKey"].asText();
    ASSERT_FALSE(day.empty());
    std::vector<std::string> written;
    for (const Mission& mission : missions()) {
        // The record is compared as text, so the order of the fields counts as well as their
        // values. The category is written as its number.
        written.push_back(concat(R"({"category":)", static_cast<int>(mission.category), R"(,"key":")", mission.key,
                                 R"(","value":)", mission.value, R"(,"goal":)", mission.goal, R"(,"isComplete":)",
                                 mission.isComplete ? "true" : "false", "}"));
    }
    EXPECT_EQ(toJson(stored),
              concat(R"({"userId":)", loggedInUserID(), R"(,"missionDayKey":")", day, R"(","generatedDate":")", day,
                     R"(","hasClaimedReward":false,"missions":[)", join(written, ","), "]}"));
}

// The chest's arena and tier come from the server, or else from the player's medals; the tier stays within the chests'.
TEST_F(MissionsTest, TheChestsArenaAndTierFallBackOnTheMedals) {
    enterLobby("medals=140");
    MissionManager& manager = MissionManager::instance();
    const std::string day = manager.currentMissionDayKey();
    const int playersArena = UserData::instance().currentArena();
    struct Case {
        std::optional<int> arena, tier;
        int expectedArena, expectedTier;
    };
    constexpr int FARTHEST = std::numeric_limits<int>::max();
    // The tier defaults to half of the arena plus one: arena 5 gives (5 + 1) / 2 = 3. An arena or
    // tier of 0 counts as not given, so arena 11 with tier 0 gives 12 / 2 = 6. Tier 9 is cut to 6.
    // Adding one to the largest int would overflow, so that case checks that the tier still comes
    // out as 6.
    for (const Case& each : {Case{5, std::nullopt, 5, 3}, Case{0, 9, playersArena, 6}, Case{11, 0, 11, 6},
                             Case{FARTHEST, std::nullopt, FARTHEST, 6},
                             Case{std::nullopt, std::nullopt, playersArena, (playersArena + 1) / 2}}) {
        // Each status replaces the one before it. The last case, with neither value, must fall
        // back on the medals and not on the arena left by the previous case.
        ASSERT_TRUE(manager.applyServerRewardStatus(
            {.dayKey = day, .rewardClaimedToday = false, .arena = each.arena, .rewardTier = each.tier}));
        EXPECT_EQ(manager.rewardArena(), each.expectedArena);
        EXPECT_EQ(manager.rewardTier(), each.expectedTier);
    }
    // A status without a day is refused as a whole, so its claimed flag is not taken either.
    EXPECT_FALSE(manager.applyServerRewardStatus({.dayKey = "", .rewardClaimedToday = true}));
    EXPECT_FALSE(manager.hasClaimedReward());
}

// The manager takes the answer to a claim itself, whoever asked: the status that it carries holds, and a success
// without one still takes today's reward.
TEST_F(MissionsTest, TheManagerTakesTheAnswerToAClaim) {
    enterLobby();
    MissionManager& manager = MissionManager::instance();
    const std::string day = manager.currentMissionDayKey();
    struct Case {
        MissionsRewardResult result;
        bool claimed;
    };
    // The status outweighs the success flag in both directions: a failed claim whose status says
    // claimed counts as claimed, and a successful one whose status says otherwise does not.
    // Without a status, success alone decides.
    const Case cases[] = {
        {{.success = false}, false},
        {{.success = true}, true},
        {{.success = false, .status = {.dayKey = day, .rewardClaimedToday = true}}, true},
        {{.success = true, .status = {.dayKey = day, .rewardClaimedToday = false}}, false},
    };
    for (const Case& each : cases) {
        // The manager is shared by all the cases, so each starts again from an unclaimed day.
        ASSERT_TRUE(manager.applyServerRewardStatus({.dayKey = day, .rewardClaimedToday = false}));
        Hub::events().dispatch(RECEIVE_MISSIONS_REWARD_RESULT, each.result);
        EXPECT_EQ(manager.hasClaimedReward(), each.claimed) << each.result.success;
    }
}

TEST_F(MissionsTest, TheChestIsClaimedOnceAllAreDone) {
    enterLobby("coins=0");
    // With missions still open, the claim button only asks the player to complete them. Having
    // looked at the panel is enough to clear the red notice.
    play(R"(expect missions_button/~additional_button_notice_red
            tap missions_button
            tap missions_claim_btn
            wait @complete_missions
            tap catalogue_close_btn
            expect no missions_button/~additional_button_notice_red)");
    completeAll();
    // The game starts with no coins, so any coins at all show that the chest was opened and paid.
    // Afterwards the panel shows the time remaining and no claim button.
    play(R"(wait missions_button/~additional_button_notice_reward
            wait 8s
            tap missions_button
            tap missions_claim_btn
            wait @tap_continue
            hold 400,300 1s
            wait 500ms
            tap 400,300
            wait coins > 0
            tap missions_button
            wait @remaining_missions_time*
            expect no missions_claim_btn)");
}

TEST_F(MissionsTest, ALostAnswerNeitherTrapsThePlayerNorTakesAnotherChest) {
    enterLobby();
    completeAll();
    // The answer to the claim is dropped. While the claim is still waiting, tapping close leaves
    // the panel open.
    play(R"(tap missions_button
            server drop cmd_chest_reward
            tap missions_claim_btn
            wait 1s
            tap catalogue_close_btn
            expect MissionsPanel)");
    // A reward for another chest arrives meanwhile. It must not be mistaken for the missions'
    // chest, so no opening screen appears. Once the error is shown, the panel can be closed.
    Hub::events().dispatch(RECEIVED_CHEST_REWARD, {.slot = 7, .id = 2});
    play(R"(wait @server_resp_error
            expect no ChestOpenScreen
            tap catalogue_close_btn
            wait no MissionsPanel)");
}

// A stored mission that reached its goal without being marked is completed and announced by the next report, whatever
// it counts; and a report that counts for nothing is still kept.
TEST_F(MissionsTest, AnyReportCompletesAMissionThatHasReachedItsGoal) {
    enterLobby();
    play("wait 1s");
    const std::vector<Mission> drawn = missions();
    ASSERT_EQ(drawn.size(), 4u);
    const Mission& reached = drawn[1];
    play("wait 3s\nkill");
    // The record is edited while the game is killed, so no running game can write over it. Only
    // the value is raised to the goal; `isComplete` stays false, and the flush puts the change on
    // disk before the start.
    game().editDevice([&] {
        LocalStore::initialize();
        Value record = LocalStore::readValue(StoreKey::DailyMissions);
        record.edit("missions").editItems()[1].set("value", reached.goal);
        LocalStore::saveValue(StoreKey::DailyMissions, record);
        ASSERT_TRUE(LocalStore::flushNow());
    });
    play("start\nwait scene SCENE_MENU");
    // Loading alone does not complete the mission; that is left to the next report.
    ASSERT_FALSE(missions()[1].isComplete);
    ASSERT_EQ(missions()[1].value, reached.goal);

    std::vector<Mission> announced;
    // Declared after the vector that its listener refers to, so it is destroyed first.
    Owner watch;
    watch.listen(MissionManager::instance(), MISSION_COMPLETE, [&](const Mission& done) { announced.push_back(done); });
    // This report matches no mission, yet it completes the one that has reached its goal,
    // announces it once and has the record stored.
    menu().bubble(MISSION_REPORT, {MissionCategory::FireWeapon, "not_the_weapon"});
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].category, reached.category);
    EXPECT_TRUE(missions()[1].isComplete);
    EXPECT_TRUE(LocalStore::readValue(StoreKey::DailyMissions)["missions"][1]["isComplete"].isTrue());
}

}  // namespace
}  // namespace brannoc

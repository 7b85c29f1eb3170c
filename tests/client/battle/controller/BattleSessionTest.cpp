// The battle scene against the real server, where a journey alone cannot reach: broken data, a corrected drive and a
// weapon on which the two ends disagree.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/controller/BattleController.h"
#include "battle/controller/LocalPlayer.h"
#include "battle/controller/ServerSync.h"
#include "battle/util/BattleReaders.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/Driving.h"
#include "client/battle/controller/SnapshotApplier.h"
#include "client/battle/controller/StateTimer.h"
#include "client/battle/controller/WeaponPicker.h"
#include "client/battle/view/console/CommandConsole.h"
#include "client/battle/view/console/WeaponKit.h"
#include "client/ext/FirebaseAnalytics.h"
#include "client/log/GameLog.h"
#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleEvents.h"
#include "client/server/hub/Hub.h"
#include "drive/Journey.h"
#include "drive/RunningBattle.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/host/ExtensionHost.h"

namespace brannoc {
namespace {

using battle::BattleState;

class BattleSessionTest : public ::testing::Test {
protected:
    void play(std::string_view script) { _journey.run(script); }

    /// A phone's, so that analytics hears of the client's issues.
    BattleSession& enterDuel(std::string_view rig = "shoot=off drive=off", std::string_view device = "") {
        play(concat(device, "\nplayer tutorial=done\nserver rig ", rig, R"(
                wait scene SCENE_MENU
                search 1v1
                wait scene SCENE_BATTLE 60s
                await-turn)"));
        return drive::runningBattle();
    }

    /// The reasons of the client issues of this type that analytics was told of.
    static std::string issueReasons(std::string_view type) {
        std::vector<std::string> reasons;
        for (const ExtensionCall& call : ExtensionHost::instance().context(FirebaseAnalytics::EXTENSION_ID)->calls()) {
            if (call.function != "logEvent" || call.arguments.at(0).asText() != "client_issue")
                continue;
            const Value issue = parseJson(call.arguments.at(1).asText());
            if (issue["issue_type"].asText() == type)
                reasons.push_back(issue["reason_code"].asText());
        }
        return join(reasons, " ");
    }

private:
    drive::Journey _journey;
};

TEST_F(BattleSessionTest, ABattleWithoutThePlayerOffersOnlyTheWayBack) {
    const BattleSession& running = enterDuel();
    auto stranger = std::make_shared<BattleData>(running.data());
    for (auto& team : stranger->teamsData) {
        for (BattlePlayer& player : team) {
            if (player.playerID == running.myID())
                player.playerID = 424242;
        }
    }
    Root::instance()->scenes().request({.sceneName = SceneName::Battle, .sceneData = stranger});

    // However the alert is closed, it leads to the lobby.
    play(R"(wait Alert/@server_resp_error
            wait 2s
            expect no scene SCENE_BATTLE
            back
            wait scene SCENE_MENU)");
    EXPECT_EQ(drive::findBattle(), nullptr);
}

TEST_F(BattleSessionTest, ACorrectedDriveEndsWhereTheServerPutTheTank) {
    BattleSession& session = enterDuel();
    const double start = session.me().myPosition();
    // The client has lost track of its tank: it believes it stands far to the left of where it does.
    session.controller().sync().forceUpdateLocations({{session.myID(), start - 150}});

    std::vector<MovementAck> corrections;
    std::optional<double> told;
    std::optional<double> believed;
    Owner watch;
    watch.listen(Hub::events(), BATTLE_MOVEMENT_ACK, [&](const MovementAck& ack) {
        if (ack.corrected)
            corrections.push_back(ack);
    });
    watch.listen(session, SNAPSHOT_ARRIVING, [&](const BattleStatePayload* payload) {
        if (payload->state != BattleState::Aiming || told)
            return;
        told = payload->snapshot.locations.value().at(session.myID());
        believed = session.me().myPosition();
    });

    play("drag move_handle 420,635 1s\nwait 300ms");
    ASSERT_FALSE(corrections.empty());
    EXPECT_EQ(corrections.front().baseline.correctionReason, "speed");
    EXPECT_GT(corrections.front().baseline.generation.value_or(0), 0);
    // The correction put it back, and the finger that was still down drove on from there.
    EXPECT_GT(session.me().myPosition(), corrections.back().location);

    play("wait state aiming 60s");
    ASSERT_TRUE(told.has_value());
    EXPECT_NEAR(*believed, *told, 0.5);
    EXPECT_GT(*told, start);
}

TEST_F(BattleSessionTest, AWeaponOnWhichTheTwoEndsDisagreeIsReported) {
    BattleSession& session = enterDuel("shoot=off drive=off shuffle=off deadlines=off", "device android");
    const auto playTurn = [&] { play("server hurry $me\nwait state aiming\nserver hurry $me\nwait state shooting"); };
    // A pick that the server confirms, and a shooting state that arms the tank with it, are no disagreement; nor is
    // a shooting state that confirms a pick whose answer is still on its way.
    play("tap triple_shot\nwait weapon = triple_shot");
    playTurn();
    play("await-turn\nserver delay cmd_battle_weapon_selected 5s\ntap bouncer\nwait 1s");
    playTurn();
    play("wait 5s");
    EXPECT_EQ(issueReasons("weapon_mismatch"), "");

    // The client believes in another card than the one that the server armed the tank with.
    play("await-turn\ntap heavy_shell\nwait weapon = heavy_shell");
    session.weapons().confirm("shell");
    playTurn();
    EXPECT_EQ(issueReasons("weapon_mismatch"), "state_snapshot");

    // The answer to a pick names another card than the one asked for.
    play("wait 7s\nawait-turn\nserver drop cmd_battle_weapon_selected\ntap dart\nwait 1s");
    ASSERT_TRUE(session.weapons().isPending());
    Hub::events().dispatch(BATTLE_WEAPON_SELECTED, {.success = true, .cartridgeID = "shell"});
    EXPECT_EQ(issueReasons("weapon_mismatch"), "state_snapshot selection_confirmation");
    EXPECT_EQ(session.weapons().confirmedID(), "shell");
}

// A pick whose answer is still on its way when the server moves on to the aim keeps showing: the server may hold it
// already, and a card that dropped back at the switch would look like a lost choice. The answer confirms it; it fires.
TEST_F(BattleSessionTest, APickUnansweredAtTheSwitchToTheAimKeepsShowingAndFires) {
    BattleSession& session = enterDuel("shoot=off drive=off shuffle=off deadlines=off");
    const auto shows = [&](std::string_view id) {
        return session.console().hand().findChild<WeaponKit>(id)->isSelected();
    };
    play("server delay cmd_battle_weapon_selected 3s\ntap bouncer\nwait 500ms\nserver hurry $me\nwait state aiming");
    EXPECT_TRUE(session.weapons().isPending());
    EXPECT_TRUE(shows("bouncer"));
    EXPECT_FALSE(shows("shell"));
    play("wait 3s");
    EXPECT_FALSE(session.weapons().isPending());
    EXPECT_EQ(session.weapons().confirmedID(), "bouncer");
    play("server hurry $me\nwait state shooting\nexpect weapon = bouncer");
}

// A confirmed card or an emote that this battle has no data, picture or sound of changes nothing.
TEST_F(BattleSessionTest, AnUnknownCardOrEmoteFromTheServerChangesNothing) {
    BattleSession& session = enterDuel();
    play("server drop cmd_battle_weapon_selected\ntap dart\nwait 1s");
    ASSERT_TRUE(session.weapons().isPending());
    const std::string armed = session.weapons().confirmedID();
    Hub::events().dispatch(BATTLE_WEAPON_SELECTED, {.success = true, .cartridgeID = "no_such_card"});
    EXPECT_FALSE(session.weapons().isPending());
    EXPECT_EQ(session.weapons().confirmedID(), armed);

    Hub::events().dispatch(RECEIVE_BATTLE_EMOTE, {session.myID(), "no_such_emote"});
    play("wait 2s");
}

// What the developer's log says of a battle, and the state that comes without what it needs: it is left alone, and
// the server hears why.
TEST_F(BattleSessionTest, TheLogFollowsTheStatesAndAStateWithoutItsPartsIsReported) {
    play("player tutorial=done\nserver rig shoot=off drive=off shuffle=off deadlines=off\nwait scene SCENE_MENU");
    GameLog::setVerbose(true);
    std::vector<std::string> lines;
    Owner watch;
    watch.listen(GameLog::lines(), GameLog::LINE_PRINTED, [&](const std::string& line) { lines.push_back(line); });
    const auto logged = [&](std::string_view text) {
        return std::ranges::count_if(lines,
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    play("search 1v1\nwait scene SCENE_BATTLE 60s\nawait-turn");
    BattleSession& session = drive::runningBattle();
    EXPECT_EQ(logged("BATTLE DECK ::: starting deck"), 1);
    EXPECT_GE(logged("state_enter val_battle_state_moving"), 1);

    play("server hurry $me\nwait state aiming");
    EXPECT_GE(logged("state_enter val_battle_state_aiming"), 1);
    EXPECT_GE(logged("client_state_payload_event"), 2);
    int bot = 0;
    for (const auto& team : session.data().teamsData) {
        for (const BattlePlayer& player : team)
            bot = player.playerID < 0 ? player.playerID : bot;
    }
    ASSERT_LT(bot, 0);
    Hub::events().dispatch(UPDATE_BATTLE_POSITIONS_DELTA,
                           {session.driving().epoch(), {session.myID(), bot}, {0, 0}, {300, 400}});
    EXPECT_EQ(logged("bot_delta_during_aiming"), 1);
    const auto decksLogged = logged("BATTLE DECK ::: server deck");
    BattleStatePieces decks;
    decks.world.userDecks = UserDecks{{session.myID(), WeaponPicker::startingDeck(session)}};
    Hub::events().dispatch(UPDATE_BATTLE_STATE, decks);
    EXPECT_EQ(logged("BATTLE DECK ::: server deck"), decksLogged + 1);

    const int turn = session.turn();
    Hub::events().dispatch(UPDATE_BATTLE_STATE,
                           BattleStatePayload{.turn = turn + 5,
                                              .state = BattleState::Moving,
                                              .parts = {StatePart::Turn, StatePart::State, StatePart::Snapshot}});
    EXPECT_EQ(session.state(), BattleState::Aiming);
    EXPECT_EQ(session.turn(), turn);
    play(R"(wait 1s
            expect server "missing keys: duration, actions" events error
            expect server "onServerUpdateStatePayload" events error)");
    GameLog::setVerbose(false);
}

// The player's time ends two seconds before the server's, and is never shorter than two seconds, however long or short
// the server says that the state is.
TEST_F(BattleSessionTest, AStatesDurationOfAnyLengthGivesThePlayerSensibleTime) {
    StateTimer& timer = enterDuel().timer();
    constexpr int LEAST = std::numeric_limits<int>::min();
    constexpr int MOST = std::numeric_limits<int>::max();
    struct Case {
        int seconds, duration, remaining;
    };
    for (const Case& each :
         {Case{LEAST, 2, 0}, Case{-1, 2, 0}, Case{3, 2, 1}, Case{30, 28, 28}, Case{MOST, MOST - 2, MOST - 2}}) {
        timer.setDuration(each.seconds);
        EXPECT_EQ(timer.durationSeconds(), each.duration) << each.seconds;
        timer.setRemainingDuration(each.seconds);
        EXPECT_EQ(timer.durationSeconds(), each.remaining) << each.seconds;
    }
}

// A turret or mine list is applied again only when what counts of it has changed.
TEST(EntitySignatureTest, CountsWhatEachRecordSaysOfItsTurretOrMine) {
    const auto turrets = [](std::string_view json) {
        return SnapshotApplier::buildEntitySnapshotSignature(battle::readTurrets(parseJson(json)));
    };
    const auto mines = [](std::string_view json) {
        return SnapshotApplier::buildEntitySnapshotSignature(battle::readMines(parseJson(json)));
    };
    struct Case {
        std::string first, second;
        bool same;
        std::string_view what;
    };
    const std::string turret = R"("key_object_id": "turretUFO", "key_player_id": 4, "key_x": 100)";
    const std::string mine = R"("key_player_id": 4, "key_x": 100, "key_mine_properties": {"maxDamage": 5})";
    for (const Case& each : {
             Case{turrets(concat(R"({"7": {)", turret, "}}")), turrets(concat(R"({"7": {)", turret, "}}")), true,
                  "a turret without health, twice"},
             Case{turrets(concat(R"({"7": {)", turret, R"(}, "12": {}})")),
                  turrets(concat(R"({"12": {}, "7": {)", turret, "}}")), true, "the same turrets in another order"},
             Case{turrets(concat(R"({"7": {)", turret, "}}")),
                  turrets(concat(R"({"7": {)", turret, R"(, "key_health": 40}})")), false, "a turret's health"},
             Case{turrets(concat(R"({"7": {)", turret, "}}")), turrets(concat(R"({"8": {)", turret, "}}")), false,
                  "another turret of the same kind"},
             Case{turrets("null"), turrets("{}"), true, "no list and an empty one"},
             Case{mines(concat(R"({"3": {)", mine, "}}")), mines(concat(R"({"3": {)", mine, "}}")), true,
                  "a mine, twice"},
             Case{mines(concat(R"({"3": {)", mine, "}}")),
                  mines(R"({"3": {"key_player_id": 4, "key_x": 100, "key_mine_properties": {"maxDamage": 6}}})"), false,
                  "a mine's blast"},
             Case{mines(R"({"3": {"key_x": 100}})"), mines(R"({"3": {"key_x": 100, "key_mine_properties": {}}})"),
                  false, "a mine that cannot explode and one that can"},
         }) {
        EXPECT_EQ(each.first == each.second, each.same) << each.what << ": " << each.first << " / " << each.second;
    }
    battle::ByID<battle::MineModel> triggered = battle::readMines(parseJson(concat(R"({"3": {)", mine, "}}")));
    const std::string before = SnapshotApplier::buildEntitySnapshotSignature(triggered);
    triggered.at(3).predictedTriggered = true;
    EXPECT_EQ(SnapshotApplier::buildEntitySnapshotSignature(triggered), before) << "a trigger foreseen here";
}

}  // namespace
}  // namespace brannoc

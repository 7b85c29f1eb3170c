/*
 * Feeds server responses through the hub and checks which events reach the game, and checks which
 * requests battle calls send. A test registers its collector or trace first, joins a room where
 * the traffic needs one, then responds or calls, and reads the result. Collected lists are held by
 * reference and grow with later events, while takeRequests() hands over what was sent under one
 * name. State messages arrive either whole or in pieces, and the two forms follow different rules
 * about what may be applied. The last tests cover text and files for diagnosis: the connection
 * document, the compressed report and the room log.
 */
#include "client/server/battle/BattleTraffic.h"

#include "battle/model/TerrainModel.h"
#include "client/main/ErrorReporter.h"
#include "client/server/HubFixture.h"
#include "client/server/battle/BattleDiagnosticsTraffic.h"
#include "client/server/battle/BattleEntryTraffic.h"
#include "client/server/battle/BattleEvents.h"
#include "client/server/battle/BattleLogSequence.h"
#include "client/server/battle/BattleSnapshot.h"
#include "client/server/battle/BattleStateLog.h"
#include "client/server/hub/HubDiagnostics.h"
#include "client/server/hub/ResponseRouter.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/core/Zlib.h"
#include "platform/net/ClientNotices.h"
#include "protocol/Account.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Battle.h"
#include "protocol/Diagnostics.h"
#include "protocol/Matchmaking.h"
#include "protocol/PlayerCards.h"
#include "protocol/Rooms.h"
#include "protocol/Telemetry.h"

namespace brannoc {
namespace {

using BattleTrafficTest = HubFixture;

TypedObject message(std::string_view json) {
    return TypedObject::fromValue(parseJson(json));
}

// The smallest opening that is accepted: player 7 on team 0 and bot -1 on team 1, without fuel
// limits, timeouts or levels, so those fall to their defaults. Each call builds a new object, so a
// test can put or merge into it without affecting another.
TypedObject openingData() {
    return message(R"({"key_teams_data": [[{"playerID": 7, "playerName": "Ann"}], [{"playerID": -1}]],
        "key_player_aim_angles": {"7": 0.5}, "key_player_aim_powers": {}, "key_player_locations": {"7": 300},
        "key_player_tank_parts": {"7": [{"key_object_id": "a"}, {}, {}], "-1": []}, "key_current_energies": {},
        "key_player_ids": {}, "key_bot_behaviors": {"-1": {}}, "key_user_decks": {"7": ["shell"]}})");
}

TEST_F(BattleTrafficTest, ControlsNeedABattleRoomAndCarryOnlyWhatIsSet) {
    const auto& rejections = collect(REQUEST_REJECTED);
    // Leaves no rejection behind, since it is sent as best effort. The single rejection counted
    // below belongs to the control.
    BattleTraffic::instance().requestBattleEmote("emote_gg", true);
    BattleTraffic::instance().broadcastControl({.angle = 0.25});
    ASSERT_EQ(rejections.size(), 1);
    EXPECT_EQ(rejections[0].request, REQ_BATTLE_CONTROL);
    EXPECT_EQ(rejections[0].reason, "room_required");

    join("battle-1");
    BattleTraffic::instance().broadcastControl({.angle = 0.25, .weapon = "shell"});
    // Compares whole objects, so an unset field that was sent anyway would fail here. It also
    // shows that the control refused before the join was not kept and sent later.
    EXPECT_EQ(takeRequests(REQ_BATTLE_CONTROL),
              (std::vector{TypedObject{{KEY_CONTROL_ANGLE, 0.25F}, {KEY_CONTROL_WEAPON, LongText{"shell"}}}}));
}

TEST_F(BattleTrafficTest, AnEmoteThatCannotLeaveIsLoggedUnlessItIsTheResultScreensAndNeverThrows) {
    const StringArray& blocked = logLines("Battle request blocked");
    // The text alone fills a whole frame, so the request with its key and framing cannot fit and
    // the send itself fails.
    const std::string oversized(wire::MAX_FRAME_BYTES, 'e');
    // Gives the newest log line, or "-" if the call added none. The count is compared because an
    // earlier line would otherwise pass for this call's.
    const auto attempt = [&](const std::string& emote, bool bestEffort) {
        const std::size_t before = blocked.size();
        EXPECT_NO_THROW(BattleTraffic::instance().requestBattleEmote(emote, bestEffort));
        return blocked.size() == before ? std::string("-") : blocked.back();
    };

    EXPECT_EQ(attempt("emote_gg", true), "-");
    EXPECT_TRUE(contains(attempt("emote_gg", false), "(no battle room): req_battle_emote | lastRoom: Lobby"));
    EXPECT_TRUE(contains(attempt("", false), "(not connected): req_battle_emote"));
    join("battle-1");
    EXPECT_EQ(attempt(oversized, true), "-");
    EXPECT_TRUE(contains(attempt(oversized, false), "(send failed): req_battle_emote | room: battle-1 | error:"));
    EXPECT_EQ(attempt("emote_gg", true), "-");
    // Only the last attempt went out: the ones without a room and both oversized ones left no
    // request.
    EXPECT_EQ(takeRequests(REQ_BATTLE_EMOTE), (std::vector{TypedObject{{KEY_EMOTE_ID, "emote_gg"}}}));
}

TEST_F(BattleTrafficTest, ACoordinatedSearchKeepsItsIdBarsOthersAndNamesItselfAtTheStart) {
    BattleEntryTraffic& entry = BattleEntryTraffic::instance();
    entry.coordinator().configure(BattleEntryCoordinator::PROTOCOL);
    // Three announcements make two requests. The 1v1 search is barred while the 3v3 one is open,
    // but the third counts as the same search: the order of team mates does not matter, nor does
    // the added includeBots. It therefore goes out under the same id.
    entry.announceBattleRequest({.gameMode = "3v3", .teamMates = {"B", "A"}});
    entry.announceBattleRequest({.gameMode = "1v1"});
    entry.announceBattleRequest({.gameMode = "3v3", .includeBots = true, .teamMates = {"A", "B"}});
    const std::string id = entry.coordinator().attemptId();
    const auto requests = takeRequests(REQ_NEW_BATTLE);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[1].getString(KEY_MATCHMAKING_ATTEMPT_ID), id);

    trace(RECEIVE_BATTLE_DATA);
    join("battle-1");
    // The id and room match the open attempt, so the coordinator keeps the data and no event is
    // heard. It has to be taken from there and completed before the battle starts.
    respond(CMD_START_BATTLE, openingData().put(KEY_MATCHMAKING_ATTEMPT_ID, id).put(KEY_ROOM_NAME, "battle-1"));
    EXPECT_TRUE(heard.empty());
    entry.completeBattleEntry(*entry.coordinator().takeData());
    BattleTraffic::instance().requestBattleStart();
    EXPECT_EQ(takeRequests(REQ_START_BATTLE).at(0).getString(KEY_MATCHMAKING_ATTEMPT_ID), id);

    // Surrendering also gives up the entry, which frees the coordinator for another search.
    BattleTraffic::instance().announceBattleSurrender();
    EXPECT_FALSE(entry.coordinator().owns());
}

TEST_F(BattleTrafficTest, OpeningDataTakesItsDefaults) {
    const auto& opened = collect(RECEIVE_BATTLE_DATA);
    // A minimum level without a maximum gives no level range, and a ready timeout alone gives no
    // countdown.
    respond(CMD_START_BATTLE, openingData().put(KEY_BATTLE_READY_TIMEOUT, 20).put(KEY_BATTLE_LEVEL_MIN, 2));
    const BattleData& data = *opened.at(0);
    EXPECT_EQ(data.teamIndexOf(-1), 1);
    // The bot's empty list of parts makes no entry, so only player 7 is counted.
    EXPECT_EQ(data.tankParts.size(), 1);
    EXPECT_EQ(data.world().fuel->maxFuel, 0);
    EXPECT_FALSE(data.countdown || data.world().levelRange || data.isReconnectData);

    const battle::BattleSetup setup = data.buildSetup();
    EXPECT_TRUE(setup.rules.hasFriendlyFire);
    EXPECT_EQ(setup.tanks.at(7).x, 300);
    EXPECT_EQ(setup.botIDs, std::vector{-1});
}

TEST_F(BattleTrafficTest, AwaitedDataResumesTheBattleWhateverItsName) {
    trace(RECEIVE_BATTLE_DATA, RECEIVE_BATTLE_DATA_ON_RECONNECT);
    // The request marks the next opening data as a resumption, and that mark is used up once. The
    // first start is heard as a reconnect, the second as a plain opening, and a reset is a
    // reconnect without any request.
    BattleEntryTraffic::instance().requestBattleReconnect("battle-1");
    join("battle-1");
    respond(CMD_START_BATTLE, openingData());
    respond(CMD_START_BATTLE, openingData());
    respond(CMD_RESET_BATTLE, openingData());
    EXPECT_EQ(heard, (StringArray{"RECEIVE_BATTLE_DATA_ON_RECONNECT", "RECEIVE_BATTLE_DATA",
                                  "RECEIVE_BATTLE_DATA_ON_RECONNECT"}));
}

TEST_F(BattleTrafficTest, BrokenDataIsReportedAndGoesNowhere) {
    service<ErrorReporter>();  // as the game's start makes it
    trace(RECEIVE_BATTLE_DATA);
    // The merge replaces the teams. The empty objects raise no complaint of their own; the number
    // 4, third in the second team, is what the report names, counting from zero.
    const TypedObject broken = openingData().merge(message(R"({"key_teams_data": [[{}], [{}, {}, 4]]})"));
    respond(CMD_START_BATTLE, broken);
    EXPECT_TRUE(heard.empty());
    // The router refuses the answer, and reports it as an error that nothing caught would be, but for the loop.
    EXPECT_EQ(takeUncaughtErrors(), std::vector<std::string>());
    // One failure leaves two records: the first holds the bare detail, the second the same detail
    // behind the name of the command that carried it.
    const std::vector<TypedObject> records = takeRequests(REQ_RECORD_EVENT);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].getJson(KEY_EVENT_VALUE)["detail"].asText(), "team player not object at team 1, index 2");
    EXPECT_EQ(records[1].getJson(KEY_EVENT_VALUE)["message"].asText(),
              "Battle data invalid (cmd_start_battle): team player not object at team 1, index 2");
}

TEST_F(BattleTrafficTest, AWholeChangeOfStateIsOneEvent) {
    const auto& states = collect(UPDATE_BATTLE_STATE);
    // The state sits in its own snapshot object, which makes this the whole form. The ladder
    // payloads are JSON inside a string and are parsed a second time. The first has only a user id
    // and is dropped, while the second is complete and is kept although its success is false.
    respond(CMD_BATTLE_CHANGE_STATE, message(R"({"turn_no": 4, "key_battle_state_name": "val_battle_state_finished",
        "key_battle_state_time": 3, "key_battle_snapshot": {"key_player_healths": {"-1": 0}},
        "key_battle_actions": {"key_battle_winner": 0, "key_added_stats": [{"key_player_id": 7, "key_coin": 30}],
            "key_kesh_map_battle_results": [{"key_kesh_map_ladder_payload": "{\"userId\": 8}"},
                {"key_success": false, "key_kesh_map_ladder_payload":
                 "{\"format\": \"clan_ladder_v1\", \"protocolVersion\": 2, \"userId\": 7, \"admittedTargetCode\": \"B2\"}"}]}})"));
    const auto& payload = std::get<BattleStatePayload>(states.at(0));
    // A time that was not sent reads -1. A health of 0 is a real value and stays in the map, while
    // groups that were not sent remain empty rather than zero.
    EXPECT_EQ(payload.matchRemaining, -1);
    EXPECT_EQ(payload.snapshot.healths, (battle::ByID<double>{{-1, 0}}));
    EXPECT_FALSE(payload.snapshot.turrets || payload.snapshot.fuel || payload.actions.shotPlan);
    EXPECT_EQ(payload.actions.result->addedCoins.at(7), 30);

    const auto& impacts = payload.actions.result->keshMapBattleResults;
    ASSERT_EQ(impacts.size(), 1);
    EXPECT_EQ(impacts[0].sectorCode(), "B2");
    EXPECT_FALSE(impacts[0].success);
}

TEST_F(BattleTrafficTest, AStateInPiecesIsOneMessageOfWhatCanBeApplied) {
    const auto& received = collect(UPDATE_BATTLE_STATE);
    // The fields lie loose in the message with no snapshot around them, so it is read as pieces.
    // Some are deliberately unusable, such as healths that are a number.
    TypedObject loose = message(R"({"key_battle_state_name": "val_battle_state_scoring",
        "key_current_fuels": {}, "key_player_healths": 3, "key_battle_rnd": [0.5], "key_player_aim_angles": {"7": 1},
        "key_battle_level_min": 1, "key_battle_level_max": 3, "key_battle_shot_plan": []})");
    // Terrain needs two numbers for each vertex. The joining function is named with its namespace,
    // because a plain join inside the fixture is the one that enters a room.
    const StringArray heights(static_cast<std::size_t>(battle::TerrainModel::NUM_VERTICES) * 2, "300");
    loose.put(KEY_BATTLE_TERRAIN_DATA, brannoc::join(heights, ","));
    // Holds loose by reference, so fields put into it later take part in the next call. The result
    // is a copy and stays valid while the received list grows; std::get throws if the message came
    // out in the whole form.
    const auto piecesOf = [&](std::string_view response) {
        respond(response, loose);
        return std::get<BattleStatePieces>(received.back());
    };

    const BattleStatePieces change = piecesOf(CMD_BATTLE_CHANGE_STATE);
    EXPECT_EQ(change.actions.randoms, std::vector{0.5});
    EXPECT_TRUE(change.world.terrainData && change.world.angles);
    EXPECT_FALSE(change.world.healths) << "healths that are no map";
    // An empty fuel map still counts as a fuel update, with a maximum of 0.
    EXPECT_EQ(change.world.fuel.value().maxFuel, 0);
    EXPECT_EQ(change.change.value().state, battle::BattleState::Scoring);
    EXPECT_FALSE(change.world.levelRange || change.actions.shotPlan || change.world.randoms)
        << "what only a whole change applies, and the randoms but once";
    // The same message under another name. A refresh takes only the ground and the fuel from it,
    // while state, angles and randoms are left alone.
    const BattleStatePieces refresh = piecesOf(CMD_BATTLE_STATE_REFRESH);
    EXPECT_TRUE(refresh.world.terrainData && refresh.world.fuel);
    EXPECT_FALSE(refresh.actions.randoms || refresh.world.randoms || refresh.world.angles || refresh.change)
        << "what only a new state may change";

    // Loose pieces form a result only with winner, stats and chests together, even if the chests
    // are an empty list. The whole form above accepted a result without chests, and a refresh
    // never yields one here.
    loose.put(KEY_BATTLE_WINNER, 1).put(KEY_ADDED_STATS, TypedArray());
    EXPECT_FALSE(piecesOf(CMD_BATTLE_CHANGE_STATE).actions.result) << "a winner needs the chests";
    loose.put(KEY_BATTLE_CHEST_RESULT, TypedArray());
    EXPECT_EQ(piecesOf(CMD_BATTLE_CHANGE_STATE).actions.result.value().winnerTeamIndex, 1);
    EXPECT_FALSE(piecesOf(CMD_BATTLE_STATE_REFRESH).actions.result);

    // So is ground that the terrain cannot take.
    loose.put(KEY_BATTLE_TERRAIN_DATA, "0,1");
    // Two numbers are far too few for the vertices, so the terrain is left out while the rest of
    // the message still arrives.
    EXPECT_FALSE(piecesOf(CMD_BATTLE_STATE_REFRESH).world.terrainData);
}

TEST_F(BattleTrafficTest, AFuelSyncCarriesItsOwnMovementFiguresBesideTheBaselines) {
    const auto& states = collect(UPDATE_BATTLE_STATE);
    respond(CMD_BATTLE_FUEL_SYNC, message(R"({"key_current_fuels": {"7": 40}, "key_movement_generation": 3,
        "key_movement_driving_ms": 120.5, "key_fuel_remainder": 0.25, "key_fuel_drain_per_second": 12.5,
        "key_aiming_move_amount": 30, "key_aiming_move_remaining": 10})"));
    ASSERT_EQ(states.size(), 1);
    const FuelUpdate& update = std::get<BattleStatePieces>(states[0]).world.fuel.value();
    const FuelBaseline& own = update.own;
    // The fallback of -1 tells a maximum that is missing from one that is present and 0.
    EXPECT_EQ(update.maxFuel.value_or(-1), 0);
    EXPECT_EQ(own.generation, 3);
    EXPECT_EQ(own.drivingMs, 120.5);
    EXPECT_EQ(own.remainder, 0.25);
    EXPECT_EQ(own.drainPerSecond, 12.5);
    EXPECT_EQ(own.aimingMoveAmount, 30);
    EXPECT_EQ(own.aimingMoveRemaining, 10);
    // The figures at the top of the message belong to the player's own tank. Baselines for other
    // players come under a key of their own, which is absent here.
    EXPECT_FALSE(update.baselines);
}

TEST_F(BattleTrafficTest, EchoesWithNothingToApplyAreDropped) {
    const auto& controls = collect(UPDATE_BATTLE_CONTROL);
    const auto& acks = collect(BATTLE_MOVEMENT_ACK);
    // The first echo names no player and the second carries only a weapon, so both are dropped.
    // The third is kept although its success is false, because it names a turn and so tells of a
    // shot.
    respond(CMD_BATTLE_CONTROL_SYNC, {{KEY_CONTROL_ANGLE, 1.0F}});
    respond(CMD_BATTLE_CONTROL_SYNC, {{KEY_DB_USER_ID, 7}, {KEY_CONTROL_WEAPON, "shell"}});
    respond(CMD_BATTLE_CONTROL_SYNC, {{KEY_DB_USER_ID, 7}, {KEY_SUCCESS, false}, {KEY_TURN_NO, 2}});
    ASSERT_EQ(controls.size(), 1);
    EXPECT_EQ(controls[0].fire->turn, 2);
    // An echo that lacks its player is only warned of: the link's responses still count as sound.
    EXPECT_FALSE(HubDiagnostics::instance().isResponseInvalid());

    // An epoch and a sequence alone give nothing to apply, so the first acknowledgement is
    // dropped. Each put changes the same object, so the third still carries the position added for
    // the second.
    TypedObject ack{{KEY_MOVEMENT_EPOCH, 1}, {KEY_MOVEMENT_ACCEPTED_SEQUENCE, 5}};
    respond(CMD_BATTLE_MOVEMENT_ACK, ack);
    respond(CMD_BATTLE_MOVEMENT_ACK, ack.put(KEY_POSITION, 320.0F));
    respond(CMD_BATTLE_MOVEMENT_ACK,
            ack.put(KEY_FUEL_BASELINES, TypedObject{{"8", TypedObject{{KEY_MOVEMENT_DRIVING_MS, 40.0}}}}));
    ASSERT_EQ(acks.size(), 2);
    EXPECT_EQ(acks[0].fuel, -1);
    EXPECT_EQ(acks[0].baseline.acceptedSequence, 5);
    EXPECT_FALSE(acks[0].baselines);
    ASSERT_TRUE(acks[1].baselines);
    // The text key "8" becomes the number 8, and figures that were not sent keep the defaults of
    // FuelBaseline.
    EXPECT_EQ(acks[1].baselines->at(0), (std::pair{8, FuelBaseline{.drivingMs = 40.0}}));
}

// The log keeps its names and their order; what only a connection knows is null without one, and so is a room that
// the client's list holds no more.
TEST_F(BattleTrafficTest, TheConnectionsDiagnosticsAreLoggedUnderTheirOwnNames) {
    NetworkDiagnostics diagnostics{.nowMs = 5, .serverTarget = "server1", .lastCmdKeys = {"key_battle_id"}};
    diagnostics.joinedRooms = {JoinedRoomSummary{.id = 2, .name = "battle_1", .group = "battles", .containsSelf = true},
                               std::nullopt};
    // Compared as text, so a renamed or moved key fails. Ages that were never measured read -1, as
    // does the port, but the age of healthy communication starts at 0.
    EXPECT_EQ(toJson(networkDiagnosticsDocument(diagnostics)),
              R"({"nowMs":5,"connected":false,"currentIp":null,"currentPort":-1,"connectionMode":null,)"
              R"("serverTarget":"server1","serverTargetSource":"","isLoggedIn":false,"lastJoined":null,)"
              R"("joinedRooms":[{"id":2,"name":"battle_1","group":"battles","containsSelf":true},{"name":"null"}],)"
              R"("lastCmd":"","lastCmdKeys":["key_battle_id"],"lastCmdRoom":"","lastCmdAgeMs":-1,)"
              R"("lastClientRequestCmd":"","lastClientRequestRoom":"","lastClientRequestAgeMs":-1,)"
              R"("lastPingPongAgeMs":-1,"lastPingPongLatency":-1,"pingPongCount":0,"lastPingPongTimeoutAgeMs":-1,)"
              R"("pingPongTimeoutCount":0,"healthyCommunicationAgeMs":0,"communicationSilent":false,)"
              R"("communicationHighPing":false})");
}

TEST_F(BattleTrafficTest, ADiagnosticFileIsSentCompressedUnlessItIsTooLarge) {
    const auto& results = collect(BATTLE_DIAGNOSTIC_REPORT_RESULT);
    // Exactly 1 MiB is accepted and one byte more is refused. The limit applies before
    // compression, since a run of one letter would shrink far below it.
    const std::string largest(1'048'576, 'x');
    writeFile(Runtime::current().dataPath("largest.json"), largest);
    writeFile(Runtime::current().dataPath("larger.json"), largest + "x");

    EXPECT_FALSE(BattleDiagnosticsTraffic::instance().requestBattleDiagnosticReport(3, "larger.json"));
    EXPECT_EQ(results.at(0).reason, "invalid_diagnostic_file");
    EXPECT_TRUE(BattleDiagnosticsTraffic::instance().requestBattleDiagnosticReport(3, "largest.json"));
    const ByteArray sent = takeRequests(REQ_BATTLE_DIAGNOSTIC_REPORT).at(0).getBytes(KEY_DIAGNOSTIC_DATA);
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both long texts on a failure.
    EXPECT_TRUE(zlibInflate(std::string(sent.begin(), sent.end()), largest.size()).bytes == largest);
}

TEST_F(BattleTrafficTest, TheRoomLogIsOrderedAndLabelled) {
    const Value state = parseJson(R"({"key_player_locations": {"10": 0.03125, "a": -0.03125, "9": 1.5},
        "key_mine_data": {"2": {"key_player_id": 7, "key_x": 1, "key_weapon_id": "mine"}, "1": null}})");
    // Numeric keys sort by value, 9 before 10, and other names follow them. Halves round upwards:
    // 0.03125 becomes 0.0313 but -0.03125 becomes -0.0312. In a mine, missing names read undefined
    // and missing measures 0.0000, while a null mine stays null.
    EXPECT_EQ(describeBattleState(state, StateLogKind::Refresh),
              (StringArray{"refresh locations {9:1.5000, 10:0.0313, a:-0.0312}",
                           "refresh mines {1:null, 2:owner=7|team=undefined|level=undefined|x=1.0000|y=0.0000"
                           "|radius=0.0000|weapon=mine}"}));

    // A battle that holds its terrain is logged with it in each later state, not in the first, and only while it lives.
    const Value terrain = parseJson(R"({"key_terrain_data": "server"})");
    {
        const Owner battle;
        BattleLogTerrain::hold(battle, [] { return std::string("own"); });
        EXPECT_EQ(describeBattleState(terrain, StateLogKind::Init), StringArray{"init terrain server"});
        EXPECT_EQ(describeBattleState(terrain, StateLogKind::Fresh), StringArray{"fresh terrain own"});
        // Releasing on behalf of a different owner has no effect, so the battle's terrain is still
        // the one logged.
        BattleLogTerrain::release(Owner());
        EXPECT_EQ(describeBattleState(terrain, StateLogKind::Refresh), StringArray{"refresh terrain own"});
    }
    EXPECT_EQ(describeBattleState(terrain, StateLogKind::Refresh), StringArray{"refresh terrain server"});

    BattleLogSequence labels;
    EXPECT_EQ(labels.nextLabel(), "turn=0,idx=1,state=init");
    for (const char* const expected : {"turn=1,idx=1,state=moving", "turn=1,idx=2,state=moving"}) {
        // Entering the moving state opens turn 1 and starts the index again at 1. Repeating the
        // state opens no further turn, so the second label only counts on to 2.
        labels.applyStateTransition("val_battle_state_moving");
        EXPECT_EQ(labels.nextLabel(), expected);
    }
}

}  // namespace
}  // namespace brannoc

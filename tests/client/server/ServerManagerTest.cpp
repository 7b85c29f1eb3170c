/*
 * Plays the server against the client's hub: the tests deliver wire messages or answers, move the
 * time with advance and tick, and check the events, requests, telemetry and stored state that
 * follow. The managers are singletons, so a step builds on what earlier steps of its test left in
 * them. Traced event names gather in heard in the order of their arrival, and collect keeps the
 * payloads of one event. Listeners must therefore be in place before the step that they are to
 * observe.
 */
#include "client/server/HubFixture.h"
#include "client/server/battle/BattleDiagnosticsTraffic.h"
#include "client/server/hub/HubDiagnostics.h"
#include "client/server/hub/HubHooks.h"
#include "client/server/hub/LivenessWatch.h"
#include "client/server/hub/ResponseRouter.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/EmoteTraffic.h"
#include "client/server/traffic/InvitationTraffic.h"
#include "client/server/traffic/LoadoutTraffic.h"
#include "client/server/traffic/RoomTraffic.h"
#include "client/server/traffic/SessionTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/server/traffic/SupportTraffic.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/util/LocalStore.h"
#include "client/util/SaveAuth.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/net/GameServerClient.h"
#include "protocol/Account.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Common.h"
#include "protocol/Diagnostics.h"
#include "protocol/Login.h"
#include "protocol/Matchmaking.h"
#include "protocol/Player.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerStats.h"
#include "protocol/Rooms.h"
#include "protocol/Session.h"
#include "protocol/Support.h"
#include "protocol/Telemetry.h"

#include <algorithm>

namespace brannoc {

struct HubTest : HubFixture {
    // The liveness watch's samples are the test's own.
    HubTest() { answerPings(false); }

    // Sends a credentials answer that lacks none of the required fields; without the success, the
    // user id or the language the account would stay unproven.
    void proveAccount() {
        respond(CMD_VALIDATE_CREDENTIALS, {{KEY_SUCCESS, true},
                                           {KEY_DB_USER_ID, USER_ID},
                                           {KEY_LANGUAGE, "en"},
                                           {KEY_TELEMETRY_SCHEMA, 2},
                                           {KEY_SUPPORT_SCHEMA, 1}});
    }
    // Dispatches the notice on the current client itself, so the watch gets exactly this lag and
    // no real ping is involved.
    void sampleLag(int milliseconds) { ServerManager::instance().client()->dispatch(notice::LAG_SAMPLE, milliseconds); }
};

TEST_F(HubTest, ALossEndsTheWarningBeforeItIsAnnouncedAndAResetIsQuiet) {
    trace(SLOW_CONNECTION, GOOD_CONNECTION, DISCONNECT, CONNECTION);
    // 2600 ms of silence raise SLOW_CONNECTION, which gives the goodbye a warning to end;
    // GOOD_CONNECTION must then come before DISCONNECT.
    advance(2600);
    deliver(wire::Kind::Goodbye, {{wire::REASON, "idle"}});
    EXPECT_FALSE(SessionTraffic::instance().isLoggedIn());

    connect();
    // The reset adds nothing to heard: the list ends with the CONNECTION of the reconnect, even
    // after a tick.
    ServerManager::instance().forceResetConnection();
    tick();
    EXPECT_FALSE(Hub::isConnected());
    EXPECT_EQ(heard, (StringArray{"SLOW_CONNECTION", "GOOD_CONNECTION", "DISCONNECT", "CONNECTION"}));
}

TEST_F(HubTest, WhatTheFeaturesDropAsTheConnectionEndsIsDroppedInTheHubsOrder) {
    // Counts the disconnects that telemetry has recorded so far. Read from within two hooks, it
    // shows where in the teardown the record is made: still 0 at AWAITED_STATE_LOST, 1 at
    // JOURNALS_ENDING.
    const auto disconnects = [] {
        return std::ranges::count_if(telemetryEvents("client_issue"), [](const Value& issue) {
            return issue["issue_type"].asText() == "disconnect" && issue["status"].asText() == "started";
        });
    };
    watcher.listen(hub, hook::AWAITED_STATE_LOST, [&] { EXPECT_EQ(disconnects(), 0) << "telemetry after the map"; });
    watcher.listen(hub, hook::JOURNALS_ENDING, [&] { heard.push_back(concat("told:", disconnects())); });
    // Notes whether the player still counts as signed in when the warning ends, which places the
    // end of the warning before or after the sign-out.
    watcher.listen(hub, GOOD_CONNECTION,
                   [&] { heard.push_back(SessionTraffic::instance().isLoggedIn() ? "in" : "out"); });
    // Traced after the listeners above, so "told:1" lands in heard ahead of the name of the hook
    // in which it was counted.
    trace(hook::ATTEMPTS_ENDING, hook::AWAITED_STATE_LOST, hook::JOURNALS_ENDING, hook::CLAIMS_ENDING,
          hook::SESSION_ENDING, hook::CONNECTION_ENDING, DISCONNECT);
    // The silence raises a warning first; without one there would be no GOOD_CONNECTION, and "in"
    // would be missing from the list.
    advance(2600);
    deliver(wire::Kind::Goodbye, {});
    EXPECT_EQ(brannoc::join(heard, " "),
              "hook.attemptsEnding hook.awaitedStateLost told:1 hook.journalsEnding hook.claimsEnding "
              "in hook.sessionEnding hook.connectionEnding DISCONNECT");

    // A reset on purpose leaves the map, telemetry and the features out, signs out before the watchdog stops, and is
    // quiet.
    connect();
    logIn();
    // The warning is raised before heard is cleared, so only its end, heard as "out", belongs to
    // the reset.
    advance(2600);
    heard.clear();
    ServerManager::instance().forceResetConnection();
    EXPECT_EQ(brannoc::join(heard, " "), "hook.attemptsEnding hook.sessionEnding out hook.connectionEnding");
}

TEST_F(HubTest, ListenersMayReplaceTheClientFromWithinItsNotices) {
    // The new client is made while the old one is still announcing its own end, so the teardown
    // must not touch the replacement once the listeners return.
    watcher.listen(hub, DISCONNECT, [this] { ServerManager::instance().connect(); });
    deliver(wire::Kind::Goodbye, {});
    tick(2);
    EXPECT_TRUE(Hub::isConnected());

    // The reset runs inside the announcement of the sign-in, and whatever follows the listeners
    // must not sign the session in again. The DISCONNECT listener above is still there, but a
    // forced reset does not announce that event, so nothing reconnects.
    watcher.listen(hub, LOGIN, [this] { ServerManager::instance().forceResetConnection(); });
    logIn();
    EXPECT_FALSE(SessionTraffic::instance().isLoggedIn());
}

TEST_F(HubTest, TheWarningFollowsSilenceAndPing) {
    trace(SLOW_CONNECTION, GOOD_CONNECTION, COMMUNICATION_FOREGROUND);
    // Six seconds pass, but healthy communication is noted after each one, so the silence never
    // grows long enough for a warning.
    for (int second = 0; second < 6; ++second) {
        advance(1000);
        LivenessWatch::instance().noteHealthyCommunication();
    }
    // The limit itself is still fine: a lag of 2500 ms stays quiet, and 2501 ms below raises the
    // warning.
    sampleLag(2500);
    EXPECT_TRUE(heard.empty());

    int countedWhenSlow = -1;
    watcher.listen(hub, SLOW_CONNECTION, [&] {
        // The warning comes twice in this test; -1 marks that no count was kept yet, so the second
        // warning does not overwrite the first.
        countedWhenSlow = countedWhenSlow < 0 ? LivenessWatch::instance().record().pingPongCount : countedWhenSlow;
    });
    const int samples = LivenessWatch::instance().record().pingPongCount;
    sampleLag(2501);
    EXPECT_EQ(countedWhenSlow, samples) << "a sample is counted after its warning";
    // Healthy communication does not lift a warning that a slow ping raised. It takes a good
    // sample, the 40 ms below, to end it.
    advance(9000);
    LivenessWatch::instance().noteHealthyCommunication();
    EXPECT_TRUE(LivenessWatch::instance().record().slow);
    EXPECT_EQ(LivenessWatch::instance().record().pingPongTimeoutCount, 1);
    sampleLag(40);
    advance(2600);
    // Leaving the foreground ends the warning that the 2600 ms of silence raised, before the
    // change itself is announced. The 9000 ms that follow add no event, because silence in the
    // background raises no warning.
    LivenessWatch::instance().setCommunicationForeground(false);
    advance(9000);
    EXPECT_EQ(brannoc::join(heard, " "),
              "SLOW_CONNECTION GOOD_CONNECTION SLOW_CONNECTION GOOD_CONNECTION COMMUNICATION_FOREGROUND");
}

TEST_F(HubTest, ALoginWithoutUsableGameDataFails) {
    const auto& logins = collect(LOGIN);
    TypedObject incomplete = loginAnswer();
    incomplete.remove(KEY_APP_VERSIONS);
    connect();
    logIn(incomplete);
    // The key is present here but holds text instead of an object, so this answer fails with an
    // error message of its own rather than as an incomplete one.
    logIn(loginAnswer().put(KEY_BOT_CONFIG_DATA, "text"));
    // Throws only on success, so the failure announced afterwards passes through this same
    // listener without a second throw. The listener behind logins was added earlier and has
    // already kept the success by then.
    watcher.listen(hub, LOGIN, [](const LoginResult& result) {
        if (result.success)
            throw std::runtime_error("broken listener");
    });
    logIn();

    // A listener that throws on the sign-in ends it: everyone hears a failure after it, and the hub stays out.
    ASSERT_EQ(logins.size(), 4u);
    EXPECT_EQ(logins[0].missing, StringArray{KEY_APP_VERSIONS});
    EXPECT_EQ(logins[1].errorMessage, "invalid_login_payload_object");
    EXPECT_TRUE(logins[2].success);
    EXPECT_EQ(logins[3].errorMessage, "invalid_login_payload_exception");
    EXPECT_FALSE(SessionTraffic::instance().isLoggedIn());
    EXPECT_TRUE(takeRequests(REQ_RECORD_EVENT).empty()) << "it was not signed in yet";
}

TEST_F(HubTest, IncompleteNoticesOfTheLoginAreDropped) {
    // One button that is not an object is enough to drop the whole alert, though its title is
    // readable.
    EXPECT_FALSE(readLoginAlert({{KEY_TITLE, "Hi"}, {KEY_BUTTONS, TypedArray{"no object"}}}));
    // A splash that is switched off needs no more than its revision, while the same two fields are
    // too few for one that is switched on.
    EXPECT_EQ(readLiveOpsSplash({{KEY_SPLASH_ENABLED, false}, {KEY_SPLASH_REVISION, 4}})->revision, 4);
    EXPECT_FALSE(readLiveOpsSplash({{KEY_SPLASH_ENABLED, true}, {KEY_SPLASH_REVISION, 4}}));
}

TEST_F(HubTest, ASignupHandsOnTheDigestThatItSent) {
    const auto& signups = collect(SIGNUP);
    SessionTraffic::instance().signup("Guest-1", "en", "1.0.0");
    const TypedObject request = takeRequests(REQ_USER_SIGNUP).at(0);
    EXPECT_EQ(request.getString(KEY_DEVICE_ID).size(), 64u);

    // An answer without success hands on an empty digest, but the digest of the request is kept:
    // the second answer still gets it, although only one signup was sent.
    respond(CMD_CREATE_USER, {});
    respond(CMD_CREATE_USER, {{KEY_SUCCESS, true}, {KEY_DB_USER_ID, 9}});
    EXPECT_EQ(signups.at(0).passwordMd5, "");
    EXPECT_EQ(signups.at(1).passwordMd5, request.getString(KEY_PASSWORD));
    // The signup's answer makes the account known at once. It names no telemetry schema, and
    // telemetry's protocol is not ready after it.
    EXPECT_EQ(SessionTraffic::instance().authenticatedUserId(), 9);
    EXPECT_FALSE(TelemetryManager::instance().protocolReady());
}

TEST_F(HubTest, OnlyACompleteCredentialAnswerProvesTheAccount) {
    trace(SUPPORT_SESSION_RESET, CREDENTIALS_VALIDATION, hook::AFTER_CREDENTIALS_VALIDATION);
    const auto& answers = collect(CREDENTIALS_VALIDATION);
    SessionTraffic::instance().validateCredentials("Ann", hashPassword("secret"));
    respond(CMD_VALIDATE_CREDENTIALS, {});
    respond(CMD_VALIDATE_CREDENTIALS, {{KEY_SUCCESS, true}, {KEY_DB_USER_ID, USER_ID}});
    // The sign-in hears at once that neither answer can be used, and what each lacked.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].missing, (StringArray{KEY_SUCCESS, KEY_DB_USER_ID, KEY_LANGUAGE}));
    EXPECT_EQ(answers[1].missing, StringArray{KEY_LANGUAGE});
    // saysSuccess repeats what the answer claims, while success also needs the answer to be
    // complete. The second answer lacks its language, so it has the first without the second.
    EXPECT_FALSE(answers[0].saysSuccess);
    EXPECT_TRUE(answers[1].saysSuccess);
    EXPECT_FALSE(answers[1].success);
    // Until an account is proven a support request is dropped, not kept for later: after
    // proveAccount exactly one goes out, that of the second call.
    SupportTraffic::instance().requestSupport({});
    EXPECT_TRUE(takeRequests(REQ_SUPPORT).empty());
    EXPECT_FALSE(SessionTraffic::instance().authenticatedUserId());

    proveAccount();
    SupportTraffic::instance().requestSupport({});
    EXPECT_EQ(takeRequests(REQ_SUPPORT).size(), 1u);
    // Only the complete answer is followed by the hook of a proven account.
    EXPECT_EQ(heard, (StringArray{"SUPPORT_SESSION_RESET", "CREDENTIALS_VALIDATION", "CREDENTIALS_VALIDATION",
                                  "CREDENTIALS_VALIDATION", "hook.afterCredentialsValidation"}));

    // An answer that says nothing of its outcome leaves the proven account as it was; any other answer forgets it.
    respond(CMD_VALIDATE_CREDENTIALS, {});
    EXPECT_EQ(SessionTraffic::instance().authenticatedUserId(), USER_ID);
    respond(CMD_VALIDATE_CREDENTIALS, {{KEY_SUCCESS, false}});
    EXPECT_FALSE(SessionTraffic::instance().authenticatedUserId());
}

TEST_F(HubTest, TheBattleRoomIsRememberedUntilSomebodyClearsIt) {
    const auto& joins = collect(ROOM_JOIN);
    // The player is already in the lobby, so the join is announced locally and no message goes to
    // the server.
    RoomTraffic::instance().joinRoom(VAL_LOBBY_ROOM_NAME);
    EXPECT_EQ(joins.size(), 1u);
    EXPECT_TRUE(takeMessages().empty());

    join("battle_1", {{ROOM_VAR_ARENA, 3}});
    EXPECT_EQ(RoomTraffic::instance().getBattleArena(), 3);
    // The player is still in the lobby during a battle, and coming back from it must leave the battle's room.
    takeMessages();
    // With a battle room remembered, the same call now does send a join, and that one message also
    // names battle_1 as the room to leave. ROOM_JOIN is not announced until the server confirms.
    RoomTraffic::instance().joinRoom(VAL_LOBBY_ROOM_NAME);
    const std::vector<wire::Message> sent = takeMessages();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].kind, wire::Kind::Join);
    EXPECT_EQ(sent[0].body.getString(wire::LEAVE), "battle_1");
    EXPECT_EQ(joins.size(), 2u) << "the battle's join alone";
    join(VAL_LOBBY_ROOM_NAME);
    // Back in the lobby the arena reads -1, for none, but the stored name of the last battle room
    // stays.
    EXPECT_EQ(RoomTraffic::instance().getBattleArena(), -1);
    EXPECT_EQ(LocalStore::readValue(StoreKey::LastBattleRoom).asText(), "battle_1");

    deliver(wire::Kind::JoinRefused, {{wire::REASON, "Lobby is full"}});
    EXPECT_EQ(HubDiagnostics::instance().errorContext()["lastJoinResult"].asText(), "error:Lobby is full");
}

TEST_F(HubTest, LobbyRequestsAreDroppedFromOutsideTheLobby) {
    // A reference, not a copy: the list fills as the later calls write to the log.
    const StringArray& blocked = logLines("blocked");
    deliver(wire::Kind::Left, {{wire::NAME, VAL_LOBBY_ROOM_NAME}});
    LoadoutTraffic::instance().requestUserDecks();
    EXPECT_TRUE(takeRequests(REQ_GET_USER_DECKS).empty());
    // The lobby was left before the reset, yet the second line blames the connection, so the
    // connection is checked before the room.
    ServerManager::instance().forceResetConnection();
    LoadoutTraffic::instance().requestUserDecks();
    EXPECT_EQ(blocked,
              (StringArray{"SERVER MAN ::: Request blocked (not joined in room): req_get_user_decks | room: Lobby | "
                           "lastRoom: null ",
                           "SERVER MAN ::: Request blocked (not connected): req_get_user_decks | room: Lobby "}));
}

TEST_F(HubTest, AnInvitationsParametersWinOverItsEnvelope) {
    const auto& friendly = collect(BUDDY_INVITATION);
    const auto& ranked = collect(RANKED_PARTY_INVITATION_RECEIVED);
    TypedObject invitation{{wire::USER, TypedObject{{wire::NAME, "session"}}}, {wire::SECONDS, 30}};
    // Without parameters the invitation counts as a friendly one and takes its name and its 30
    // seconds from the envelope.
    deliver(wire::Kind::Invitation, invitation);
    // put adds the parameters to the same invitation, so both sources are present: Bob and 45 must
    // win over session and 30, and the invite type turns it into a ranked one.
    deliver(wire::Kind::Invitation, invitation.put(wire::PARAMS, TypedObject{{KEY_INVITE_TYPE, "ranked_teamplay"},
                                                                             {KEY_DB_USERNAME, "Bob"},
                                                                             {KEY_INVITE_TIMEOUT, 45}}));
    EXPECT_EQ(concat(friendly.at(0).inviterName, friendly.at(0).inviteTimeout), "session30");
    EXPECT_EQ(concat(ranked.at(0).inviterName, ranked.at(0).inviteTimeout), "Bob45");
}

TEST_F(HubTest, AnIncompleteAnswerIsReportedOnceAndFailsEachTimedRequest) {
    proveAccount();
    const auto& stats = collect(UPDATE_USER_STATS);
    std::size_t reports = 0;
    for (int i = 0; i < 2; ++i) {
        StatsTraffic::instance().requestUserStats();
        // The answer is the request sent back with one stat added, so it carries whatever the
        // request held but lacks the other stats.
        respond(CMD_SET_USER_STATS, takeRequests(REQ_USER_STATS).at(0).put(KEY_GEM, 5));
        // Summed over both rounds: the first incomplete answer is reported, and the second,
        // lacking the same fields, is not.
        reports += takeRequests(REQ_RECORD_EVENT).size();
    }
    // An incomplete answer is still handed on with the fields that it has.
    EXPECT_EQ(stats.at(1).gem, 5);
    EXPECT_EQ(reports, 1u);
    // Index 1 is the second round's entry: unlike the report, the failure of the request is
    // recorded each time.
    EXPECT_EQ(telemetryEvents("request_failure").at(1)["reason_code"].asText(), "invalid_payload");
}

TEST_F(HubTest, ARefusedResponseEndsOnlyItself) {
    trace(UPDATE_USER_CARTRIDGES, UPDATE_USER_EMOTES);
    // The cartridges arrive as JSON text within the answer. This valid list stores one cartridge,
    // which the broken text below must neither clear nor replace.
    respond(CMD_UPDATE_USER_CARTRIDGES,
            {{KEY_SUCCESS, true}, {KEY_USER_CARTRIDGES, concat(R"([{")", KEY_CARTRIDGE_ID, R"(": "shell"}])")}});
    ASSERT_EQ(UserData::instance().cartridges().size(), 1u);
    // Cleared before the broken answer, so the final check of heard also shows that a refused
    // answer announces no update.
    heard.clear();
    respond(CMD_UPDATE_USER_CARTRIDGES, {{KEY_SUCCESS, true}, {KEY_USER_CARTRIDGES, "[{"}});
    EXPECT_EQ(UserData::instance().cartridges().size(), 1u);
    EXPECT_EQ(takeUncaughtErrors(), std::vector<std::string>());

    TypedObject crowded;
    // Forty keys go in and 25 are kept, so the record of the last response is capped. That it
    // still holds them at the end shows that a response without a route is recorded, while the
    // telemetry acknowledgement sent after it is not.
    for (int i = 0; i < 40; ++i)
        crowded.put(concat("key", i), i);
    respond(CMD_UPDATE_USER_EMOTES, {});
    respond("cmd_unheard_of", crowded);
    respond(CMD_TELEMETRY_BATCH, {});
    EXPECT_EQ(heard, StringArray{"UPDATE_USER_EMOTES"});
    EXPECT_EQ(HubDiagnostics::instance().lastResponse().keys.size(), 25u);
}

TEST_F(HubTest, HooksMayRefuseAResponseOrARejection) {
    const auto& rejections = collect(REQUEST_REJECTED);
    const TypedObject conflict{{KEY_REQUEST, REQ_NEW_BATTLE}, {KEY_MATCHMAKING_CONFLICT, true}};
    // One refusal is enough, whoever listened before or after it.
    const auto refusedOnce = [&](const auto& gate) {
        // Both owners live only for this call, and their answers at the gate end with them.
        // Otherwise the third conflict below would be refused as well.
        Owner refusing, admitting;
        gate.answer(refusing, hub, [](const auto&) { return hook::Admission::Refuse; });
        gate.answer(admitting, hub, [](const auto&) { return hook::Admission::Admit; });
        respond(CMD_REQUEST_REJECTED, conflict);
    };
    refusedOnce(hook::RESPONSE_ARRIVING);
    refusedOnce(hook::REJECTION_ARRIVING);
    respond(CMD_REQUEST_REJECTED, conflict);
    ASSERT_EQ(rejections.size(), 1u);
    // The conflict names no block time, so the 30 minutes are the default.
    EXPECT_EQ(rejections[0].battleAccess.surrenderBlockMinutes, 30);
    EXPECT_EQ(toJson(telemetryEvents("request_failure").at(0)),
              R"({"operation":"server_rejection","result":"rejected","reason_code":"server_rejected"})");
}

struct EarlyListenerTest : HubFixture {
    // The trace is passed to the fixture as a callback, so it is set up during the fixture's own
    // construction and not after it. At that point only the base part of the object exists, so the
    // callback may use no member of a derived class.
    EarlyListenerTest() : HubFixture([this] { trace(REQUEST_REJECTED, BATTLE_DIAGNOSTIC_REPORT_RESULT); }) {}
};

TEST_F(EarlyListenerTest, ARejectionEndsItsRequestBeforeItIsAnnounced) {
    // The rejected request gets its own result first, and only then is the general rejection
    // announced, although the trace has been listening for both since the setup.
    respond(CMD_REQUEST_REJECTED, {{KEY_REQUEST, REQ_BATTLE_DIAGNOSTIC_REPORT}, {KEY_REASON, "too_many"}});
    EXPECT_EQ(heard, (StringArray{"BATTLE_DIAGNOSTIC_REPORT_RESULT", "REQUEST_REJECTED"}));
}

}  // namespace brannoc

/*
 * Drives the matchmaking through scripted clients, from the lobby and the queue to the battle that
 * comes of a search. The fixture's contenders send searches, enter their battle and read the
 * messages the server sent them, while advance and playUntil move the time on. The tests follow
 * both ways of giving up a search, a user variable and a request with an attempt's id, and check
 * that messages which cross a match neither start a second battle nor cost the player anything.
 */
#include "localserver/matchmaking/Matchmaking.h"

#include "localserver/battle/BattleFixture.h"
#include "localserver/player/Players.h"
#include "localserver/player/Residents.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Battle.h"
#include "protocol/Matchmaking.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerStats.h"
#include "protocol/Rooms.h"

namespace brannoc::localserver {
namespace {

using battle::BattleState;
using Search = BattleFixture;

// Serves for both the state query and the cancel request, since each is answered with the
// attempt's state.
std::string stateAfter(Contender& person, std::string_view request, std::string_view attempt) {
    return person.client.call(request, {{KEY_MATCHMAKING_ATTEMPT_ID, attempt}}).getString(KEY_MATCHMAKING_STATE);
}

// Gives up the search by clearing the ready variable, without naming an attempt.
void stopSearching(Contender& person) {
    person.client.sendMessage(wire::Kind::SetVariables,
                              {{wire::VARIABLES, TypedObject{{USER_VAR_READY_FOR_MATCH_MAKING, false}}}});
}

TEST_F(Search, WhoeverIsInTheLobbyHearsHowManyAre) {
    const auto heard = [](ScriptedClient& client) {
        int count = -1;
        // Empties the queue of updates and keeps the last count; -1 means that none had come.
        while (const std::optional<TypedObject> update = client.take(CMD_LOBBY_UPDATE_USER_COUNT))
            count = update->getInt(KEY_USER_COUNT);
        return count;
    };
    ScriptedClient& ann = join("Ann");
    ScriptedClient& bob = join("Bob");
    EXPECT_EQ(heard(ann), 2);
    EXPECT_EQ(heard(bob), 2);
    bob.disconnect();
    // The server needs a step of time to notice the disconnect and tell those who remain.
    advance(100);
    EXPECT_EQ(heard(ann), 1);
}

TEST_F(Search, TwoPeopleMeetWaitForEachOtherAndSeeEachOthersMoves) {
    command("rig shuffle=off");
    Contender& ann = contender("Ann");
    Contender& bob = contender("Bob");
    ann.search("1v1", false);
    EXPECT_EQ(ann.client.take(CMD_UPDATE_READY_USER_COUNT).value().getInt(KEY_USER_COUNT), 1);
    bob.search("1v1", false);
    // Bob has already been matched with Ann when this second search, now for bots, arrives.
    bob.search("1v1", true);
    EXPECT_EQ(feature<Battles>().running().size(), 1U) << "the request for bots crossed the match";

    ann.enter();
    advance(5 * SECOND_MS);
    EXPECT_TRUE(ann.client.take(CMD_BATTLE_START_COUNTDOWN));
    // With only Ann in the battle she gets the countdown, but no change of state even after five
    // seconds; the battle waits for Bob.
    EXPECT_FALSE(ann.client.take(CMD_BATTLE_CHANGE_STATE));
    bob.enter();
    playUntil(ann, BattleState::Moving);

    ann.pick("shell");
    ann.drive(ann.own(KEY_PLAYER_LOCATIONS).asDouble() + 10, 200);
    ann.fire("shell", {-1, 0.5});
    ann.send(REQ_BATTLE_EMOTE, {{KEY_EMOTE_ID, "emote_grin"}});
    // Bob is an enemy: he sees Ann's aim, moves and emote, but is not told which weapon she
    // picked.
    EXPECT_EQ(bob.client.take(CMD_BATTLE_CONTROL_SYNC).value().getDouble(KEY_CONTROL_ANGLE), -1);
    EXPECT_TRUE(bob.client.take(CMD_BATTLE_POSITIONS_DELTA));
    EXPECT_TRUE(bob.client.take(CMD_BATTLE_EMOTE));
    EXPECT_FALSE(bob.client.take(CMD_BATTLE_TEAMMATE_WEAPON_CHANGE));
    bob.client.send(REQ_BATTLE_RECONNECT, {{KEY_ROOM_NAME, bob.room}}, bob.room);
    // The answer to a reconnect is a reset with the whole battle's data, which must hide Ann's
    // pick from him as well: her cartridge reads "none".
    bob.enter(CMD_RESET_BATTLE);
    const TypedObject& weapons = bob.data.getObject(KEY_PLAYER_WEAPON_IDS);
    EXPECT_EQ(weapons.getObject(concat(ann.client.user())).getString(KEY_CARTRIDGE_ID), "none");

    bob.send(REQ_BATTLE_SURRENDER);
    playUntil(ann, BattleState::Finished);
    EXPECT_EQ(resultOf(ann).getInt(KEY_MEDAL), 30);
}

TEST_F(Search, ACancelledSearchCostsNothingEvenIfItCrossesTheMatch) {
    Contender& ann = contender("Ann", "medals=100");
    Contender& bob = contender("Bob");
    ann.search("1v1", false);
    stopSearching(ann);
    bob.search("1v1", false);
    // Ann left the queue before Bob came, so he waits alone. He stays queued for the next part.
    EXPECT_TRUE(feature<Battles>().running().empty());

    ann.search("1v1", false);
    // This time Bob was waiting, so the match is made before Ann's withdrawal arrives.
    stopSearching(ann);
    bob.enter();
    playUntil(bob, BattleState::Finished);
    EXPECT_EQ(bob.actions.getInt(KEY_BATTLE_WINNER), 1) << "a bot took the seat, and beat the idle player";
    // Ann keeps her 100 medals and has no battle on record, although the battle she was matched
    // into was played to its end.
    EXPECT_EQ(feature<Players>().get(ann.client.user()).medals, 100);
    EXPECT_EQ(feature<Players>().get(ann.client.user()).battles, 0);
}

TEST_F(Search, AnAttemptIsAnsweredCancelledAndMatchedOnce) {
    Contender& ann = contender("Ann");
    EXPECT_EQ(stateAfter(ann, REQ_MATCHMAKING_STATE, "a"), "none");
    ann.search("2v2", false, "a");
    EXPECT_EQ(ann.client.take(CMD_MATCHMAKING_STATE).value().getString(KEY_MATCHMAKING_STATE), "searching");
    ann.client.send(REQ_MATCHMAKING_CANCEL, {{KEY_MATCHMAKING_ATTEMPT_ID, "a"}});
    // A search that repeats a cancelled attempt's id must not put the player back in the queue.
    ann.search("2v2", true, "a");
    EXPECT_EQ(stateAfter(ann, REQ_MATCHMAKING_STATE, "a"), "canceled");
    EXPECT_FALSE(feature<Matchmaking>().isQueued(ann.client.user()));

    ann.search("2v2", false, "b");
    // A search under a new id replaces the one still waiting, which then reports that it was
    // superseded.
    ann.search("3v3", false, "c");
    EXPECT_EQ(stateAfter(ann, REQ_MATCHMAKING_STATE, "b"), "superseded");
    ann.search("3v3", true, "c");
    // The repeated search finds attempt "c" already matched and must not open a second battle.
    ann.search("3v3", true, "c");
    EXPECT_EQ(feature<Battles>().running().size(), 1U);
    // It is too late to cancel, so the request is answered with the state that stands.
    EXPECT_EQ(stateAfter(ann, REQ_MATCHMAKING_CANCEL, "c"), "matched");

    // A slow load asks for fresh data before the battle has started, and then never says that it is ready.
    ann.client.send(REQ_BATTLE_RECONNECT, {{KEY_ROOM_NAME, ann.client.room()}}, ann.client.room());
    ann.enter(CMD_RESET_BATTLE);
    EXPECT_EQ(ann.data.getString(KEY_MATCHMAKING_ATTEMPT_ID), "c");
    EXPECT_EQ(ann.data.getString(KEY_ROOM_NAME), ann.room);
    advance(SECOND_MS);
    ann.follow();
    EXPECT_EQ(ann.state, BattleState::Moving);
    ann.send(REQ_BATTLE_SURRENDER);
    EXPECT_EQ(stateAfter(ann, REQ_MATCHMAKING_STATE, "c"), "finished");
}

TEST_F(Search, ARejectedAttemptFailsToo) {
    Contender& ann = contender("Ann");
    ann.search("9v9", false, "a");
    advance(100);
    // Two messages are due: the refusal with its reason, and the attempt's own state, so that a
    // client following either learns of the failure.
    EXPECT_EQ(refusalOf(ann.client.take(CMD_REQUEST_REJECTED).value()), "battle_mode_unavailable");
    EXPECT_EQ(ann.client.take(CMD_MATCHMAKING_STATE).value().getString(KEY_MATCHMAKING_STATE), "failed");
}

TEST_F(Search, APartyStaysTogetherAndSharesItsPicks) {
    command("rig shuffle=off");
    Contender& ann = contender("Ann");
    Contender& bob = contender("Bob");
    Contender& cat = contender("Cat");
    const UserId resident = feature<Residents>().all().front();
    // Queues the party directly, inside a server transaction, since a resident has no client to
    // search with.
    server().transact([&] { feature<Matchmaking>().enqueue("3v3", {ann.client.user(), bob.client.user(), resident}); });
    // Cat accepts bots, so the battle can start without two more people; the party of three fills
    // the other team.
    cat.search("3v3", true);
    for (Contender& person : _contenders)
        person.enter();
    playUntil(ann, BattleState::Moving);
    // In the match a resident goes by its negated user id.
    EXPECT_EQ(matchOf(ann).find(-resident)->team, matchOf(ann).find(bob.client.user())->team);

    ann.pick("shell");
    EXPECT_EQ(bob.client.take(CMD_BATTLE_TEAMMATE_WEAPON_CHANGE).value().getString(concat(ann.client.user())), "shell");
    // Cat plays against the party, and picks are shared within a team only.
    EXPECT_FALSE(cat.client.take(CMD_BATTLE_TEAMMATE_WEAPON_CHANGE));
}

}  // namespace
}  // namespace brannoc::localserver

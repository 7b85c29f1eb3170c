/*
 * Drives friend requests, blocks, friendly battles and parties through scripted clients on a local
 * server and checks the refusal codes they bring. Ann and Bob join anew for each test. A test
 * sends its requests with about or lead, lets the server's time pass where an answer or an expiry
 * is due, and then reads what was pushed to a client. Reading with last uses the pushes up, so a
 * second look sees only what has come since.
 */
#include "localserver/friends/Friends.h"

#include "localserver/ServerFixture.h"
#include "localserver/accounts/Accounts.h"
#include "localserver/battle/Battles.h"
#include "localserver/battle/Match.h"
#include "localserver/matchmaking/Matchmaking.h"
#include "protocol/FriendlyBattles.h"
#include "protocol/Friends.h"
#include "protocol/Matchmaking.h"

namespace brannoc::localserver {
namespace {

class FriendsTest : public ServerFixture {
protected:
    // Gives the refusal code of a request that names one player. An empty string means that it
    // went through, so steps that only set up a case drop the result.
    static std::string about(ScriptedClient& client, std::string_view request, const std::string& name) {
        return refusalOf(client.call(request, {{KEY_BUDDY_NAME, name}}));
    }
    // Takes all waiting pushes of one kind and keeps the newest. With none waiting it gives an
    // empty object, so a check must be written to fail on a missing key.
    static TypedObject last(ScriptedClient& client, std::string_view response) {
        TypedObject latest;
        while (const auto next = client.take(response))
            latest = *next;
        return latest;
    }
    // The attempt id is the same each time, so a second call with the same arguments repeats the
    // first attempt.
    static void lead(ScriptedClient& leader, const char* mode, const StringArray& guests) {
        leader.send(REQ_NEW_BATTLE,
                    {{KEY_BATTLE_GAME_MODE, mode}, {KEY_MATCHMAKING_ATTEMPT_ID, "lead"}, {KEY_BUDDY_NAMES, guests}});
    }

    ScriptedClient& ann = join("Ann");
    ScriptedClient& bob = join("Bob");
};

TEST_F(FriendsTest, OnlyTheReceiverCanAcceptAndCrossedRequestsMakeFriends) {
    EXPECT_EQ(about(ann, REQ_FRIEND_REQUEST_SEND, "ann"), "buddy_request_self");
    // This request goes by Bob's tag and the next by his name. Both find the same player, hence
    // the "already sent".
    EXPECT_EQ(about(ann, REQ_FRIEND_REQUEST_SEND, feature<Accounts>().get(bob.user()).tag), "");
    EXPECT_EQ(about(ann, REQ_FRIEND_REQUEST_SEND, "Bob"), "buddy_request_already_sent");
    EXPECT_EQ(about(ann, REQ_FRIEND_REQUEST_ACCEPT, "Bob"), "buddy_request_gone");
    EXPECT_EQ(about(bob, REQ_FRIEND_REQUEST_CANCEL, "Ann"), "buddy_request_gone");
    // Ann's request is still open, so Bob's own request to her makes them friends and clears the
    // pending one.
    EXPECT_EQ(about(bob, REQ_FRIEND_REQUEST_SEND, "Ann"), "");
    EXPECT_EQ(last(ann, CMD_FRIEND_LIST).getArray(KEY_FRIENDS).size(), 1u);
    EXPECT_TRUE(ann.call(REQ_FRIEND_REQUEST_LIST).getArray(KEY_FRIEND_REQUESTS).empty());
}

TEST_F(FriendsTest, AResidentAcceptsEvenAfterARestart) {
    const UserId user = ann.user();
    about(ann, REQ_FRIEND_REQUEST_SEND, "Pebble");
    // No time passes between the request and the restart, so the request itself has to outlive the
    // restart for Pebble to answer it.
    restart();
    advance(3 * SECOND_MS);
    EXPECT_TRUE(feature<Friends>().areFriends(user, feature<Accounts>().byName("Pebble")));
}

TEST_F(FriendsTest, ABlockHidesThePlayerAndStopsRequestsAndInvitations) {
    command("befriend Ann Bob");
    about(ann, REQ_FRIEND_BLOCK, "Bob");
    // The default of true makes the check fail when no presence was pushed at all.
    EXPECT_FALSE(last(bob, CMD_FRIEND_PRESENCE).getBool(KEY_ONLINE, true));
    EXPECT_EQ(about(bob, REQ_BUDDY_BATTLE_INVITE, "Ann"), "buddy_invite_offline");
    about(bob, REQ_FRIEND_REMOVE, "Ann");
    EXPECT_EQ(about(bob, REQ_FRIEND_REQUEST_SEND, "Ann"), "buddy_request_failed");
    about(ann, REQ_FRIEND_UNBLOCK, "Bob");
    // Lifting the block does not bring back the friendship that Bob ended, so the refusal changes
    // from offline to not a friend.
    EXPECT_EQ(about(bob, REQ_BUDDY_BATTLE_INVITE, "Ann"), "buddy_not_a_friend");
    EXPECT_EQ(about(bob, REQ_FRIEND_REQUEST_SEND, "Ann"), "");
}

TEST_F(FriendsTest, AFriendlyBattleWaitsForEveryGuestAndShowsInThePresence) {
    ScriptedClient& cleo = join("Cleo");
    for (const char* const name : {"Bob", "Cleo", "Pebble"})
        command(concat("befriend Ann ", name));
    ann.call(REQ_BUDDY_BATTLE_INVITE, {{KEY_BUDDY_NAMES, StringArray{"Bob", "Pebble"}}});
    advance(3 * SECOND_MS);
    // Bob has not answered yet, so no battle begins however long Pebble has had.
    EXPECT_FALSE(feature<Battles>().matchOf(ann.user()));
    bob.answerInvitation(true);
    advance(100);
    const Match* const match = feature<Battles>().matchOf(ann.user());
    ASSERT_TRUE(match);
    // No mode was asked for; Ann and her two guests make three players, which gives Brawl3.
    EXPECT_EQ(match->plan().mode, brannoc::GameMode::Brawl3);
    EXPECT_TRUE(last(cleo, CMD_FRIEND_PRESENCE).getBool(KEY_IN_BATTLE));
}

TEST_F(FriendsTest, AHostWhoGoesSearchingCallsTheFriendlyBattleOff) {
    command("befriend Ann Bob");
    about(ann, REQ_BUDDY_BATTLE_INVITE, "Bob");
    ann.send(REQ_NEW_BATTLE, {{KEY_BATTLE_GAME_MODE, "1v1"}});
    // Bob accepts only after Ann's search began, so his answer finds an invitation that no longer
    // stands.
    bob.answerInvitation(true);
    EXPECT_EQ(refusalOf(last(bob, CMD_BUDDY_BATTLE_INVITE)), "buddy_invite_called_off");
    EXPECT_FALSE(feature<Battles>().matchOf(bob.user()));
}

TEST_F(FriendsTest, APartyFailsForAllWhoJoinedWhenOneNeverAnswers) {
    join("Cleo");
    command("befriend Ann Bob");
    command("befriend Ann Cleo");
    lead(ann, "3v3", {"Bob", "Cleo"});
    lead(ann, "3v3", {"Bob", "Cleo"});
    ASSERT_TRUE(bob.answerInvitation(true, {{KEY_MATCHMAKING_ATTEMPT_ID, "join"}}));
    EXPECT_FALSE(bob.answerInvitation(true)) << "a repeated request must not invite twice";
    EXPECT_FALSE(feature<Matchmaking>().isQueued(ann.user()));

    // Cleo never answers. After 31 seconds the invitation has expired, and the leader and the
    // guest who had joined learn of it through different messages.
    advance(31 * SECOND_MS);
    EXPECT_EQ(refusalOf(last(ann, CMD_RANKED_TEAM_INVITE)), "buddy_invite_expired");
    EXPECT_EQ(last(bob, CMD_MATCHMAKING_STATE).getString(KEY_MATCHMAKING_STATE), "failed");
}

}  // namespace
}  // namespace brannoc::localserver

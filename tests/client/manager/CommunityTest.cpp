/*
 * Feeds server answers to the friend list and to the reports of usernames, and checks the state
 * they leave and the requests they cause. The fixture's respond() plays the server, takeRequests()
 * shows what the client sent, and advance() moves the clock past the waits. The managers are
 * reached through instance(), and their state builds up within a test, so the order of the answers
 * is part of what is checked.
 */
#include "client/manager/BuddyManager.h"
#include "client/manager/UsernameModerationManager.h"
#include "client/server/HubFixture.h"
#include "platform/core/Text.h"
#include "protocol/Account.h"
#include "protocol/ActionKeys.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Clans.h"
#include "protocol/Friends.h"

namespace brannoc {
namespace {

class BuddyManagerTest : public HubFixture {
protected:
    // Without a revision the record carries none, as opposed to revision 0.
    static TypedObject presence(bool online, std::optional<std::int64_t> revision) {
        return TypedObject{{KEY_DB_USER_ID, 5}, {KEY_ONLINE, online}}.putIf(KEY_PRESENCE_REVISION, revision);
    }
    void list(const TypedObject& record) {
        respond(CMD_FRIEND_LIST, {{KEY_SUCCESS, true}, {KEY_FRIENDS, TypedArray{record}}});
    }
    // User 5 must be in the list already, as the result of the search is dereferenced unchecked.
    bool isOnline() const { return store.getBuddyById(5)->isOnline; }

    BuddyManager& store = BuddyManager::instance();
};

TEST_F(BuddyManagerTest, AListThatIsNotPushedIsAskedForOnceAndThenFails) {
    store.ensureFriendList();
    // The client first waits for the server to push the list. Nothing is sent at 4.9 s, and by 7.1
    // s one request is out; the explicit call that follows must not add a second while that one is
    // unanswered.
    advance(4900);
    EXPECT_TRUE(takeRequests(REQ_FRIEND_LIST).empty());
    advance(2200);
    store.requestFriendList();
    EXPECT_EQ(takeRequests(REQ_FRIEND_LIST).size(), 1u);
    // Ten seconds without an answer turn the request into a failure, which a list that comes later
    // still clears.
    advance(10000);
    store.ensureFriendList();
    EXPECT_TRUE(store.listLoadFailed());

    list(presence(true, 1));
    EXPECT_TRUE(store.isListReady());
    EXPECT_FALSE(store.listLoadFailed());

    // An answer that says it succeeded but brings no list is a failure, and the friends stay.
    store.requestFriendList();
    respond(CMD_FRIEND_LIST, {{KEY_SUCCESS, true}});
    EXPECT_TRUE(store.listLoadFailed());
    EXPECT_EQ(store.buddies().size(), 1u);
}

TEST_F(BuddyManagerTest, TheNewestPresenceWinsInWhateverOrderItComes) {
    // Revision 8 arrives before the friend is even listed and must be remembered, so that the
    // list's older 5 does not undo it.
    respond(CMD_FRIEND_PRESENCE, presence(true, 8));
    list(presence(false, 5));
    EXPECT_TRUE(isOnline()) << "it overtook the list";
    respond(CMD_FRIEND_PRESENCE, presence(false, 7));
    respond(CMD_FRIEND_PRESENCE, presence(false, {}));
    // A record without a revision cannot change the presence, but its other fields are taken over.
    list(presence(false, {}).put(KEY_CLAN_NAME, "Moles"));
    EXPECT_TRUE(isOnline());
    EXPECT_EQ(store.getBuddyById(5)->clanName, "Moles");
    // An equal revision is accepted: 8 replaces 8, whereas 7 was refused above.
    respond(CMD_FRIEND_PRESENCE, presence(false, 8));
    EXPECT_FALSE(isOnline());
}

TEST_F(BuddyManagerTest, RequestsAreKeptOnceAndMatchedWithOrWithoutTheHash) {
    const auto update = [this](const char* action) {
        respond(CMD_FRIEND_REQUEST,
                {{KEY_SUCCESS, true}, {KEY_ACTION, action}, {KEY_DB_USER_ID, 12}, {KEY_PLAYER_TAG, "#AB"}});
    };
    for (const char* const action : {"incoming", "incoming", "sent"})
        update(action);
    EXPECT_EQ(store.incomingRequests().size(), 1u);
    // The request was sent to "#AB" and is found by the tag alone, the id being 0. An empty tag
    // with no id must match nothing.
    EXPECT_TRUE(store.hasOutgoingRequest(0, "AB"));
    EXPECT_FALSE(store.hasOutgoingRequest(0, ""));
    // An accepted request leaves both directions at once, and the list of requests is fetched
    // anew.
    update("accepted");
    EXPECT_TRUE(store.incomingRequests().empty() && store.outgoingRequests().empty());
    EXPECT_EQ(takeRequests(REQ_FRIEND_REQUEST_LIST).size(), 1u);

    // A list may bring the same request twice: a settled one takes the later away.
    const auto request = [](const char* name) { return TypedObject{{KEY_DB_USER_ID, 12}, {KEY_DB_USERNAME, name}}; };
    respond(CMD_FRIEND_REQUEST_LIST,
            {{KEY_SUCCESS, true}, {KEY_FRIEND_REQUESTS, TypedArray{request("Ada"), request("Ada Two")}}});
    // Takes away one entry, not every entry of user 12, so "Ada" remains.
    update("declined");
    ASSERT_EQ(store.incomingRequests().size(), 1u);
    EXPECT_EQ(store.incomingRequests().front().username, "Ada");
}

// Each change of the lists says why, and a change of one user names the user.
TEST_F(BuddyManagerTest, EachChangeOfTheListsSaysWhy) {
    std::vector<std::string> reasons;
    Owner watch;
    watch.listen(store, BUDDY_LIST_UPDATED, [&](const BuddyListChange& change) {
        reasons.push_back(change.userId ? concat(change.reason, " ", change.userId) : change.reason);
    });
    store.requestFriendList();
    list(presence(true, 1));
    respond(CMD_FRIEND_PRESENCE, presence(false, 2));
    // User 6 is no friend, so this presence changes no list and leaves no reason below.
    respond(CMD_FRIEND_PRESENCE, presence(false, 3).put(KEY_DB_USER_ID, 6));
    store.requestFriendList();
    respond(CMD_FRIEND_LIST, {{KEY_SUCCESS, false}});
    respond(CMD_FRIEND_BLOCK_LIST, {{KEY_SUCCESS, true}, {KEY_BLOCKED_USERS, TypedArray{}}});
    EXPECT_EQ(reasons, (std::vector<std::string>{"loading", "friend_list", "presence 5", "loading", "load_failed",
                                                 "blocked_list"}));
}

using ModerationTest = HubFixture;

TEST_F(ModerationTest, AReportIsSentOnceAndABlockForgetsItUntilItEnds) {
    auto& moderation = UsernameModerationManager::instance();
    const ReportTarget target{.playerTag = "#AB"};
    EXPECT_TRUE(moderation.requestUsernameReport(target));
    EXPECT_FALSE(moderation.requestUsernameReport(target));
    // The refusal brings the time until which reports are blocked, here one second ahead. Once it
    // has passed, the same target may be reported again, so the first report no longer counts as
    // sent.
    respond(CMD_REPORT_USERNAME, {{KEY_SUCCESS, false}, {KEY_USERNAME_REPORT_BLOCKED_UNTIL, wallMs() + 1000}});
    EXPECT_FALSE(moderation.canReport(target));
    advance(1100);
    EXPECT_TRUE(moderation.canReport(target));
}

}  // namespace
}  // namespace brannoc

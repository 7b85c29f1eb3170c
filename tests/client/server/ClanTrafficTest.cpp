/*
 * Plays server answers about clans into the client and checks both what the clan data then holds
 * and what listeners are told. Each test first subscribes to hub events, by collecting them or by
 * listening directly, then sends answers through the fixture and compares the results. The order
 * matters, because several tests are about the state of the shared data at the moment an event is
 * heard. Answers without a success flag are sent on purpose to separate what is announced from
 * what is stored.
 */
#include "client/server/HubFixture.h"
#include "client/server/model/ClanData.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/ClanChatTraffic.h"
#include "client/server/traffic/ClanTraffic.h"
#include "client/server/traffic/CommunityTraffic.h"
#include "platform/core/Text.h"
#include "protocol/Account.h"
#include "protocol/ActionKeys.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/Inbox.h"
#include "protocol/PlayerStats.h"

namespace brannoc {

struct ClanTrafficTest : HubFixture {
    static TypedObject joinRequest(std::int64_t id) {
        return {{KEY_CLAN_JOIN_REQUEST_ID, id}, {KEY_DB_USERNAME, concat("player", id)}};
    }
    // Keeps the order of the requests, so the comparisons below check the sequence of a list as
    // well as its contents.
    static std::vector<std::int64_t> idsOf(const std::vector<ClanJoinRequest>& requests) {
        std::vector<std::int64_t> ids;
        for (const ClanJoinRequest& request : requests)
            ids.push_back(request.id);
        return ids;
    }
};

TEST_F(ClanTrafficTest, AJoinRequestListIsKeptAndAnnouncedAlsoBeforeAnyState) {
    const auto& management = collect(CLAN_MANAGEMENT);
    ClanData& data = ClanData::instance();
    respond(CMD_CLAN_JOIN_REQUEST_LIST,
            {{KEY_SUCCESS, true}, {KEY_CLAN_JOIN_REQUESTS, TypedArray{joinRequest(4), joinRequest(5)}}});
    // The list arrives before any clan state exists, so it has to be held outside the state for
    // now.
    EXPECT_FALSE(data.state());
    EXPECT_EQ(idsOf(data.joinRequests()), (std::vector<std::int64_t>{4, 5}));
    ASSERT_EQ(management.size(), 1u);
    EXPECT_EQ(idsOf(management[0].joinRequests), (std::vector<std::int64_t>{4, 5}));
    EXPECT_EQ(management[0].joinRequests[1].applicant.username, "player5");

    // A state brings its own list, and a later list reaches the state too.
    respond(CMD_CLAN_STATE, {{KEY_SUCCESS, true}, {KEY_CLAN_JOIN_REQUESTS, TypedArray{joinRequest(6)}}});
    EXPECT_EQ(idsOf(data.joinRequests()), std::vector<std::int64_t>{6});
    EXPECT_FALSE(data.state()->blacklistCount);
    respond(CMD_CLAN_JOIN_REQUEST_LIST, {{KEY_SUCCESS, true}, {KEY_CLAN_JOIN_REQUESTS, TypedArray{joinRequest(7)}}});
    // Removing an id that is not in the list does nothing. Removing 7 afterwards must empty both
    // the data's own list and the one in the state, which may not drift apart.
    data.removeJoinRequest(8);
    EXPECT_EQ(idsOf(data.state()->joinRequests.value()), std::vector<std::int64_t>{7});
    data.removeJoinRequest(7);
    EXPECT_TRUE(data.joinRequests().empty());
    EXPECT_TRUE(data.state()->joinRequests->empty());

    respond(CMD_CLAN_STATE, {{KEY_SUCCESS, true}, {"blacklistCount", 2}});
    EXPECT_EQ(data.state()->blacklistCount, 2);

    // A failed list changes nothing, and is still announced.
    respond(CMD_CLAN_JOIN_REQUEST_LIST, {{KEY_CLAN_JOIN_REQUESTS, TypedArray{joinRequest(9)}}});
    EXPECT_TRUE(data.joinRequests().empty());
    // The three announcements are the list with 4 and 5, the list with 7 and the failed one.
    // Neither the two state answers nor the local removals add an event here.
    EXPECT_EQ(management.size(), 3u);
}

TEST_F(ClanTrafficTest, AnAnsweredJoinRequestHasLeftTheClanDataWhenItsAnswerIsHeard) {
    const ClanData& data = ClanData::instance();
    StringArray heard;
    watcher.listen(hub, CLAN_MANAGEMENT, [&](const ClanAction& action) {
        // Reads the data inside the listener, not after the answer, so that a removal made only
        // after the announcement would show up as a wrong count. The state is dereferenced here,
        // which is why the state answer has to come before the others.
        heard.push_back(
            concat(action.command, " ", data.joinRequests().size(), " ", data.state()->pendingJoinRequest.has_value()));
    });
    respond(CMD_CLAN_STATE, {{KEY_SUCCESS, true},
                             {KEY_CLAN_JOIN_REQUEST, joinRequest(3)},
                             {KEY_CLAN_JOIN_REQUESTS, TypedArray{joinRequest(4), joinRequest(5)}}});
    // This answer carries no success flag, so request 5 stays and the listener still counts two.
    // The successful one then removes 4 and leaves one, and the cancellation clears the player's
    // own pending request without touching that list.
    respond(CMD_CLAN_JOIN_REQUEST_RESOLVE, {{KEY_CLAN_JOIN_REQUEST, joinRequest(5)}});
    respond(CMD_CLAN_JOIN_REQUEST_RESOLVE, {{KEY_SUCCESS, true}, {KEY_CLAN_JOIN_REQUEST, joinRequest(4)}});
    respond(CMD_CLAN_JOIN_REQUEST_CANCEL, {{KEY_SUCCESS, true}, {KEY_CLAN_JOIN_REQUEST, joinRequest(3)}});
    EXPECT_EQ(heard, (StringArray{concat(CMD_CLAN_JOIN_REQUEST_RESOLVE, " 2 true"),
                                  concat(CMD_CLAN_JOIN_REQUEST_RESOLVE, " 1 true"),
                                  concat(CMD_CLAN_JOIN_REQUEST_CANCEL, " 1 false")}));
}

TEST_F(ClanTrafficTest, ActionAndInvitationAnswersCarryEveryFieldOfTheirRecord) {
    const auto& joins = collect(CLAN_JOIN);
    const auto& sent = collect(CLAN_INVITE_SEND);
    const auto& resolved = collect(CLAN_INVITE_RESOLVE);
    respond(CMD_CLAN_JOIN, {{KEY_SUCCESS, true},
                            {KEY_CLAN_CREATE_COST, 100},
                            {KEY_CLAN_RENAME_COST, 50},
                            {KEY_COOLDOWN_REMAINING, 30},
                            {KEY_CLAN_JOIN_REQUEST, joinRequest(3)}});
    // The record holds two different status values, "open" and "accepted", and the second is
    // expected to win. The gem amount is a real 0, which must stay distinct from an absent one;
    // the -1 used as a fallback below would reveal a lost value.
    const TypedObject invite{{KEY_SUCCESS, true},
                             {KEY_ACTION, "accept"},
                             {KEY_CLAN_INVITE_ID, std::int64_t{11}},
                             {KEY_CAMPAIGN_ID, std::int64_t{12}},
                             {KEY_TARGET_USER_ID, 13},
                             {KEY_GEM, 0},
                             {KEY_CLAN_INVITE, TypedObject{{KEY_CLAN_INVITE_STATUS, "open"},
                                                           {KEY_STATUS, "accepted"},
                                                           {KEY_CLAN_INVITE_ID, std::int64_t{11}},
                                                           {KEY_CLAN_TAG, "#ABC"},
                                                           {KEY_INVITER_USER_ID, 5},
                                                           {KEY_CREATED_AT, std::int64_t{1'000}},
                                                           {KEY_RESOLVED_BY_USER_ID, 13}}}};
    respond(CMD_CLAN_INVITE_SEND, invite);
    respond(CMD_CLAN_INVITE_RESOLVE, invite);

    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(concat(joins[0].createCost, " ", joins[0].renameCost, " ", joins[0].cooldownRemaining), "100 50 30");
    EXPECT_FALSE(joins[0].gem) << "absent is not 0";
    EXPECT_EQ(joins[0].joinRequest->id, 3);
    // Both commands carry the same record, so one set of checks serves both. A braced list needs a
    // single element type, hence the cast on the first entry. Access through at() makes the test
    // fail with an exception if an event was never announced.
    for (const ClanInviteAction& answer : {static_cast<const ClanInviteAction&>(sent.at(0)), resolved.at(0)}) {
        EXPECT_EQ(answer.reply, ClanInviteReply::Accept);
        EXPECT_EQ(concat(answer.inviteId, " ", answer.campaignId, " ", answer.targetUserId, " ",
                         answer.invite->status.value_or(""), " ", answer.gem.value_or(-1)),
                  "11 12 13 accepted 0");
        const ClanInvite& record = *answer.invite;
        EXPECT_EQ(concat(*record.id, " ", *record.clanTag, " ", *record.inviterUserId, " ", *record.createdAt, " ",
                         *record.resolvedByUserId),
                  "11 #ABC 5 1000 13");
        EXPECT_FALSE(record.clanName || record.expiresAt || record.resolvedAt) << "absent is not set";
    }
    EXPECT_EQ(sent[0].command, CMD_CLAN_INVITE_SEND);
    EXPECT_EQ(resolved[0].command, CMD_CLAN_INVITE_RESOLVE);
}

// A listener that came before the chat reads the count that the chat shows: another member's message counts, the
// player's own does not, and any answer to a read mark leaves nothing unread.
TEST_F(ClanTrafficTest, TheUnreadCountIsTheOneThatEveryListenerReads) {
    const ClanData& data = ClanData::instance();
    std::vector<int> heard;
    // Takes no note of the event itself, only of the count at that moment, so the data must be
    // updated before listeners run.
    const auto hear = [&] { heard.push_back(data.unreadCount()); };
    watcher.listen(hub, CLAN_CHAT_MESSAGE, hear);
    watcher.listen(hub, CLAN_CHAT_READ, hear);
    const auto message = [this](std::int64_t id, int sender) {
        respond(CMD_CLAN_CHAT_MESSAGE,
                {{KEY_SUCCESS, true},
                 {KEY_MESSAGE, TypedObject{{KEY_CHAT_MESSAGE_ID, id},
                                           {KEY_SENDER_USER_ID, sender},
                                           {KEY_CHAT_MESSAGE_TYPE, wireName(ChatMessageKind::Text)}}}});
    };
    message(4, 9);
    message(5, 9);
    respond(CMD_CLAN_CHAT_READ, {{KEY_SUCCESS, false}});
    message(6, 9);
    message(7, UserData::instance().userID());
    // Two messages from player 9 give 1 and 2, the failed read answer still resets to 0, the next
    // message gives 1, and the player's own message is announced but leaves the count at 1.
    EXPECT_EQ(heard, (std::vector{1, 2, 0, 1, 1}));

    // Reading marks the newest message once.
    ClanChatTraffic& chat = ClanChatTraffic::instance();
    // The newest id is 7, the player's own message, and the unread count drops at once, before any
    // answer to the mark. The second call already starts from 7, so it returns the same id and
    // sends no further request.
    EXPECT_EQ(chat.readChat(0), 7);
    EXPECT_EQ(data.unreadCount(), 0);
    EXPECT_EQ(chat.readChat(7), 7);
    const auto marks = takeRequests(REQ_CLAN_CHAT_MARK_READ);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].getLong(KEY_CHAT_MESSAGE_ID), 7);
}

}  // namespace brannoc

/*
 * Drives the ClanData singleton through the calls that feed it (whole states, chat messages,
 * donation requests, presence) and checks what the chat and the member list then hold. Chat
 * messages and donation requests arrive apart but meet in one list, tied by the request's
 * chatMessageId, so several tests send the same request by both ways. The last two tests leave the
 * singleton out and check the readers that turn a TypedObject into a request or a message.
 */
#include "client/server/model/ClanData.h"
#include "client/server/model/UserData.h"
#include "platform/net/TypedObject.h"
#include "protocol/ClanChat.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

class ClanDataTest : public testing::Test {
protected:
    static ClanData& data() { return ClanData::instance(); }

    static void enter(std::int64_t clanId) {
        ClanState state;
        state.hasClan = true;
        state.clan = Clan{.id = clanId};
        data().setState(state);
    }

    TestRuntime runtime;
};

TEST_F(ClanDataTest, KeepsFiftyMessagesAndEveryOpenGift) {
    // Trimming must pass over message 1 while its gift can be claimed: of ids 1 to 60 it stays
    // beside the newest fifty, 11 to 60, which makes 51 with id 11 at index 1.
    data().applyChatMessage({.id = 1, .gift = ClanGift{.purchaseId = 9, .canClaim = true}});
    for (int id = 2; id <= 60; ++id)
        data().applyChatMessage({.id = id});
    ASSERT_EQ(data().chatMessages.size(), 51u);
    EXPECT_EQ(data().chatMessages[1].id, 11);

    // A claimed gift loses its exemption. Once 61 has arrived, both 1 and 11 are gone and 12 to 61
    // remain, fifty again.
    data().markClanGiftClaimed(9);
    data().applyChatMessage({.id = 61});
    EXPECT_EQ(data().chatMessages.front().id, 12);
}

TEST_F(ClanDataTest, ShowsAnOpenRequestOnceAndACompletedOneNever) {
    data().chatMessages = {{.id = 1, .createdAt = 10}, {.id = 3, .createdAt = 30}};
    DonationRequest request{.id = 7, .createdAt = 20, .chatMessageId = 2};
    // No message 2 is in the chat yet, so the displayed list has to make one from the request. Its
    // time, 20, and its id both fall between the two neighbours, hence index 1.
    data().upsertDonationRequest(request);
    EXPECT_EQ(data().displayedChatMessages().at(1).id, 2);

    EXPECT_TRUE(data().applyChatMessage({.id = 2, .donation = request}));
    // The message that now arrives takes the place of the one made from the request: three
    // entries, not four.
    EXPECT_EQ(data().displayedChatMessages().size(), 3u);
    request.completed = true;
    // Completion takes effect through the chat message alone, without another upsert: it is turned
    // down with false, and the entry already shown goes too, leaving 1 and 3.
    EXPECT_FALSE(data().applyChatMessage({.id = 2, .donation = request}));
    EXPECT_EQ(data().displayedChatMessages().size(), 2u);
}

TEST_F(ClanDataTest, AnUpdatedRequestGivesItsChatMessageItsTextOnlyWhenItHasOne) {
    data().chatMessages = {{.id = 2, .kind = ChatMessageKind::Donation, .body = "asked"}};
    DonationRequest request{.id = 7, .chatMessageId = 2};
    data().upsertDonationRequest(request);
    // The request has no body yet, and copying that over the message would wipe out "asked".
    EXPECT_EQ(data().chatMessages[0].body, "asked");
    request.body = "3 of 5";
    data().upsertDonationRequest(request);
    EXPECT_EQ(data().chatMessages[0].body, "3 of 5");
    EXPECT_EQ(data().chatMessages[0].donation, request);
}

TEST_F(ClanDataTest, ForgetsAnotherClansOrAccountsChat) {
    enter(1);
    data().applyChatMessage({.id = 1});
    // The same clan id again is a refresh and must keep the chat; a different id, as in enter(2)
    // below, empties it.
    enter(1);
    EXPECT_EQ(data().chatMessages.size(), 1u);
    enter(2);
    EXPECT_TRUE(data().chatMessages.empty());

    data().setUnreadCount(4);
    // The account changes through UserData, with no call on ClanData, so the clan model has to
    // drop its own state when another player enters.
    UserData::instance().enter({.userID = 77, .username = "Bob", .playerTag = "#B"});
    EXPECT_EQ(data().unreadCount(), 0);
    EXPECT_FALSE(data().hasClan());
}

TEST_F(ClanDataTest, PresenceLeavesAMemberWithoutAnIdAlone) {
    ClanState state;
    state.hasClan = true;
    state.clan = Clan{.id = 4, .members = {{.userId = 3, .online = true}, {.userId = 0, .online = true}}};
    data().setState(state);
    // The negative count must come out as 0. The empty list puts member 3 offline, but id 0 cannot
    // be matched against any list, so that member keeps the online flag it had.
    EXPECT_TRUE(data().applyPresence(4, -2, {}));
    EXPECT_EQ(data().clan()->onlineCount, 0);
    EXPECT_FALSE(data().clan()->members[0].online);
    EXPECT_TRUE(data().clan()->members[1].online);
}

// A request that does not say how much it still wants is open.
TEST_F(ClanDataTest, ADonationRequestIsCompletedOnlyByWhatItSays) {
    // Status and remaining amount each complete a request on their own: 0 left does it without a
    // status, and "completed" does it with 3 left. In the first case the amount is absent, which
    // must not be taken for 0.
    const std::pair<TypedObject, bool> cases[] = {
        {TypedObject{{KEY_CLAN_DONATION_ID, 5}, {KEY_CLAN_DONATION_STATUS, "open"}}, false},
        {TypedObject{{KEY_CLAN_DONATION_ID, 5}, {KEY_CLAN_DONATION_REMAINING_AMOUNT, 0}}, true},
        {TypedObject{{KEY_CLAN_DONATION_ID, 5},
                     {KEY_CLAN_DONATION_STATUS, "completed"},
                     {KEY_CLAN_DONATION_REMAINING_AMOUNT, 3}},
         true},
    };
    for (const auto& [answer, completed] : cases)
        EXPECT_EQ(readDonationRequest(answer).completed, completed);
}

// A donation message's payload is read whole, and kept as it was sent.
TEST_F(ClanDataTest, ADonationMessageKeepsItsPayload) {
    const std::string payload =
        R"({"requestId": 9, "ownerUsername": "Ann", "ownerPlayerTag": "#A11", "body": "Need two", "targetAmount": 4,)"
        R"( "remainingAmount": 3, "status": "open"})";
    // The message gets just a type and a payload, so every donation field checked below has to
    // come out of the JSON text.
    const ClanChatMessage message = readClanChatMessage(
        TypedObject{{KEY_CHAT_MESSAGE_TYPE, wireName(ChatMessageKind::Donation)}, {KEY_CHAT_PAYLOAD_JSON, payload}});
    // Compared as text, so writing the parsed JSON out again with other spacing or key order would
    // fail here.
    EXPECT_EQ(message.payloadJson, payload);
    ASSERT_TRUE(message.donation);
    EXPECT_EQ(message.donation->id, 9);
    EXPECT_EQ(message.donation->ownerPlayerTag, "#A11");
    EXPECT_EQ(message.donation->body, "Need two");
    EXPECT_EQ(message.donation->remainingAmount, 3);
    EXPECT_EQ(message.donation->status, DonationStatus::Open);
    EXPECT_FALSE(message.donation->completed);
}

}  // namespace

}  // namespace brannoc

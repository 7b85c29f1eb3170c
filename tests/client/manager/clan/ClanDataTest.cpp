/*
 * Checks what the clan data keeps of a chat, what it shows and when it forgets. The tests write
 * messages, gifts and donation requests to one shared instance, then read back either the stored
 * messages or the displayed list, which also draws on donation requests that have no stored
 * message.
 */
#include "client/manager/UserData.h"
#include "client/manager/clan/ClanData.h"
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
    data().applyChatMessage({.id = 1, .gift = ClanGift{.purchaseId = 9, .canClaim = true}});
    for (int id = 2; id <= 60; ++id)
        data().applyChatMessage({.id = id});
    // Ids 2 to 60 are 59 plain messages, of which the newest 50 (11 to 60) stay. The open gift is
    // kept on top of those, so the count is 51 and index 1 holds id 11.
    ASSERT_EQ(data().chatMessages.size(), 51u);
    EXPECT_EQ(data().chatMessages[1].id, 11);

    data().markClanGiftClaimed(9);
    // Once claimed, the gift loses its exemption, and the next message trims the list to 12 to 61.
    data().applyChatMessage({.id = 61});
    EXPECT_EQ(data().chatMessages.front().id, 12);
}

TEST_F(ClanDataTest, ShowsAnOpenRequestOnceAndACompletedOneNever) {
    data().chatMessages = {{.id = 1, .createdAt = 10}, {.id = 3, .createdAt = 30}};
    DonationRequest request{.id = 7, .createdAt = 20, .chatMessageId = 2};
    // No stored message has id 2, so the displayed list makes an entry for the request and places
    // it by `createdAt`: 20 falls between 10 and 30.
    data().upsertDonationRequest(request);
    EXPECT_EQ(data().displayedChatMessages().at(1).id, 2);

    EXPECT_TRUE(data().applyChatMessage({.id = 2, .donation = request}));
    EXPECT_EQ(data().displayedChatMessages().size(), 3u);
    request.completed = true;
    EXPECT_FALSE(data().applyChatMessage({.id = 2, .donation = request}));
    EXPECT_EQ(data().displayedChatMessages().size(), 2u);
}

TEST_F(ClanDataTest, AnUpdatedRequestGivesItsChatMessageItsTextOnlyWhenItHasOne) {
    data().chatMessages = {{.id = 2, .type = "donation_request", .body = "asked"}};
    DonationRequest request{.id = 7, .chatMessageId = 2};
    data().upsertDonationRequest(request);
    EXPECT_EQ(data().chatMessages[0].body, "asked");
    request.body = "3 of 5";
    data().upsertDonationRequest(request);
    EXPECT_EQ(data().chatMessages[0].body, "3 of 5");
    EXPECT_EQ(data().chatMessages[0].donation, request);
}

TEST_F(ClanDataTest, ForgetsAnotherClansOrAccountsChat) {
    enter(1);
    data().applyChatMessage({.id = 1});
    // Entering the same clan again must not clear its chat; only a different id does.
    enter(1);
    EXPECT_EQ(data().chatMessages.size(), 1u);
    enter(2);
    EXPECT_TRUE(data().chatMessages.empty());

    data().setUnreadCount(4);
    UserData::instance().init(77, "Bob", "#B");
    EXPECT_EQ(data().unreadCount(), 0);
    EXPECT_FALSE(data().hasClan());
}

}  // namespace

}  // namespace brannoc

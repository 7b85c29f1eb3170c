/*
 * Sends each kind of clan chat value through its writer and the matching reader and compares the
 * result with what went in. ASKED and its completed copy from filled() are the samples that the
 * message, request and donation tests share; they are constant or made afresh, so the tests need
 * no order. A round trip cannot show a mistake that writer and reader make alike, so some checks
 * look at the written object itself, for a key's type or its absence. Others feed the readers
 * hand-made objects that the writers would not produce.
 */
#include "platform/core/Json.h"
#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"
#include "protocol/ClanChat.h"

#include <gtest/gtest.h>
#include <tuple>

namespace brannoc {
namespace {

// The amounts agree with one another: 5 wanted less 2 given leaves 3. Both times are beyond the
// 32-bit range, so a time cut short on its way would come back changed. The completed flag is left
// at its default here, and filled() sets it.
const DonationRequest ASKED{.id = 3,
                            .ownerUserId = 8,
                            .ownerUsername = "Ann",
                            .ownerRole = ClanRole::Member,
                            .cartridgeId = "shell",
                            .rarity = battle::Rarity::Rare,
                            .targetAmount = 5,
                            .donatedAmount = 2,
                            .donorDonatedAmount = 1,
                            .remainingAmount = 3,
                            .maxDonationPerMember = 4,
                            .status = DonationStatus::Open,
                            .cooldownEndsAt = 9'000'000'000,
                            .createdAt = 1'700'000'000'000,
                            .chatMessageId = 12};

// Completion touches four fields: 5 of 5 given leaves 0, and the status and the completed flag are
// separate, so both must be set. The rest stays as in ASKED, including the donor's own share of 1.
DonationRequest filled() {
    DonationRequest request = ASKED;
    request.donatedAmount = 5;
    request.remainingAmount = 0;
    request.status = DonationStatus::Completed;
    request.completed = true;
    return request;
}

}  // namespace

// Each kind of message, as the server writes it, reads back whole with what its payload holds; its ids and times stay
// longer numbers on the wire however small they are.
TEST(ClanChatWordsTest, AMessageAsTheServerWritesItReadsBackWhole) {
    const PremiumPassNotice notice{.buyer = "Bob", .gift = {.purchaseId = 4, .coins = 500, .canClaim = true}};
    ClanChatMessage announced{.id = 6, .kind = ChatMessageKind::System, .createdAt = 60};
    // A message holds its payload as JSON text, so the document is turned into text before the
    // message is written.
    announced.payloadJson = toJson(premiumPassPayloadDocument(notice));
    ClanChatMessage asked{.id = 12, .kind = ChatMessageKind::Donation, .senderUserId = 8, .senderUsername = "Ann"};
    asked.payloadJson = toJson(donationPayloadDocument(ASKED));
    const ClanChatMessage said{.id = 4,
                               .kind = ChatMessageKind::Text,
                               .senderUserId = 8,
                               .senderUsername = "Ann",
                               .senderPlayerTag = "#A11",
                               .senderRole = ClanRole::Admin,
                               .body = "hello",
                               .createdAt = 40};
    const ClanChatMessage grinned{.id = 5, .kind = ChatMessageKind::Emote, .senderUserId = 9, .emoteId = "emote_grin"};
    const ClanChatMessage joined{.id = 7, .kind = ChatMessageKind::System, .body = "member_joined:Cem"};

    // The reader unpacks the payload into fields that the written message left unset, so the
    // expected value differs from the one sent. The buyer Bob comes back as the benefactor, and
    // the 500 coins appear both inside the gift and as giftCoins.
    ClanChatMessage announcedRead = announced;
    announcedRead.gift = notice.gift;
    announcedRead.announcesPremiumPass = true;
    announcedRead.benefactor = "Bob";
    announcedRead.giftCoins = 500;
    ClanChatMessage askedRead = asked;
    askedRead.donation = ASKED;
    // Each pair holds what is written and what must be read. The first three carry no payload and
    // so must come back exactly as they went, the system body "member_joined:Cem" included.
    const std::pair<ClanChatMessage, ClanChatMessage> cases[] = {
        {said, said}, {grinned, grinned}, {joined, joined}, {announced, announcedRead}, {asked, askedRead}};
    for (const auto& [message, read] : cases) {
        const TypedObject written = clanChatMessageObject(message);
        EXPECT_EQ(readClanChatMessage(written), read) << message.id;
        // The ids here run from 4 to 12 and would fit a shorter number, so only a check of the
        // type notices a narrower write. It also covers messages that set no createdAt: the key
        // must be there for them too.
        EXPECT_EQ(written[KEY_CHAT_MESSAGE_ID].type(), WireType::Long);
        EXPECT_EQ(written[KEY_CHAT_CREATED_AT].type(), WireType::Long);
    }
    EXPECT_FALSE(clanChatMessageObject(joined).has(KEY_SENDER_USER_ID)) << "a system message has no sender";
}

// A request reads back from its answer's form and from its message's payload alike, a filled one as completed.
TEST(ClanChatWordsTest, ADonationRequestReadsBackFromBothItsForms) {
    for (const DonationRequest& request : {ASKED, filled()}) {
        const TypedObject written = donationRequestObject(request);
        EXPECT_EQ(readDonationRequest(written), request);
        // The payload is a plain document and the answer a typed object, so each form has its own
        // writer and reader. Only the typed object has wire types to check, which the loop below
        // does for the ids and the creation time.
        EXPECT_EQ(readDonationPayload(donationPayloadDocument(request)), request);
        for (const char* key : {KEY_CLAN_DONATION_ID, KEY_CHAT_MESSAGE_ID, KEY_CLAN_DONATION_CREATED_AT})
            EXPECT_EQ(written[key].type(), WireType::Long) << key;
    }
}

TEST(ClanChatWordsTest, TheDonationsAnswersReadBackAsWritten) {
    const DonationBudget budget{.rarity = battle::Rarity::Rare, .weight = 2, .remaining = 30, .cap = 40};
    const DonationStateAnswer state{
        .requests = {ASKED}, .dailyUsage = {budget}, .config = DonationConfig{40, std::vector{budget}}};
    EXPECT_EQ(readDonationState(donationStateObject(state)), state);

    // The three answers fill different parts: a request with a cooldown, a request with an amount
    // and rewards, and a cooldown with no request at all. Together they show that a part left out
    // is read as left out.
    const DonationAnswerParts made{.request = ASKED, .cooldownRemaining = 3600};
    const DonationAnswerParts given{.request = filled(), .amount = 2, .rewardCoin = 10, .rewardXp = 4};
    for (const DonationAnswerParts& answer : {made, given, DonationAnswerParts{.cooldownRemaining = 60}})
        EXPECT_EQ(readDonationAnswer(donationAnswerObject(answer)), answer);
    // An answer without a cooldown must read as having none, which is not the same as a cooldown
    // of zero.
    EXPECT_FALSE(readDonationAnswer(donationAnswerObject(given)).cooldownRemaining);

    // Two donors in one notification show that the nested list survives; Bob's 3 and Cem's 2 make
    // up the 5 given.
    const std::vector<DonationNotification> news{{filled(), 5, {{"Bob", 3, 9}, {"Cem", 2, 10}}}};
    EXPECT_EQ(readDonationNotifications(donationNotificationsObject(news)), news);
}

// The requests read back as the client writes them; a kind of message that the game does not know is refused by the
// server, and drawn as a text by the client.
TEST(ClanChatWordsTest, TheChatsRequestsAndAnswersReadBackAsWritten) {
    const ClanChatSaying text{.kind = ChatMessageKind::Text, .body = "hello"};
    const ClanChatSaying emote{.kind = ChatMessageKind::Emote, .emoteId = "emote_grin"};
    for (const ClanChatSaying& saying : {text, emote}) {
        const ClanChatSaying read = readClanChatSaying(clanChatSayingObject(saying));
        // Only these three fields are compared, so the body must stay empty for an emote and the
        // emote's id empty for a text.
        EXPECT_EQ(std::tie(read.kind, read.body, read.emoteId), std::tie(saying.kind, saying.body, saying.emoteId));
    }
    EXPECT_FALSE(readClanChatSaying({{KEY_CHAT_MESSAGE_TYPE, "shout"}}).kind);
    EXPECT_TRUE(readClanChatMessage({{KEY_CHAT_MESSAGE_TYPE, "shout"}}).isSpoken());
    // An id above the 32-bit range shows that the mark is not narrowed on either side.
    EXPECT_EQ(readClanChatMark(clanChatMarkObject({5'000'000'000})).messageId, 5'000'000'000);

    const ClanChatHistory history{{.restricted = true, .unreadCount = 2, .lastReadMessageId = 4},
                                  {ClanChatMessage{.id = 5, .kind = ChatMessageKind::Text, .body = "hi"}}};
    EXPECT_EQ(readClanChatHistory(clanChatHistoryObject(history)), history);
    // The answer to a post and a pushed message have different writers but share this reader,
    // which yields nothing when the object holds no message.
    EXPECT_EQ(readClanChatPost(clanChatPostObject(history.messages[0])), history.messages[0]);
    EXPECT_FALSE(readClanChatPost({}));
    const TypedObject pushed = clanChatPushObject(history.messages[0]);
    EXPECT_TRUE(pushed.getBool(KEY_SUCCESS)) << "it reaches no router that would add it";
    EXPECT_EQ(readClanChatPost(pushed), history.messages[0]);
    EXPECT_EQ(readClanChatStatus({{KEY_CHAT_UNREAD_COUNT, "2"}}).unreadCount, std::nullopt)
        << "a count that is no number leaves the one held";
}

}  // namespace brannoc

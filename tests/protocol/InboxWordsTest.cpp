#include "platform/net/TypedObject.h"
#include "protocol/ActionKeys.h"
#include "protocol/ClanAdmissions.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/Inbox.h"
#include "support/WireLayout.h"
#include "support/WireNameChecks.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

const InboxEntry MESSAGE{.campaignId = 12,
                         .title = "Spring",
                         .body = "Gifts for all",
                         .linkUrl = "https://example.org/spring",
                         .linkLabel = "Read",
                         .language = "fa",
                         .rewardCoin = 100,
                         .rewardGem = 5,
                         .rewardChestId = 3,
                         .receivedAt = 1'700'000'000'500,
                         .startAt = 1'700'000'000'100,
                         .createdAt = 1'700'000'000'000,
                         .expiresAt = 1'800'000'000'000,
                         .readAt = 1'700'000'001'000,
                         .claimedAt = 1'700'000'002'000};

}  // namespace

// Clients have always been sent a campaign's message with its ids and times as 64-bit numbers and its rewards as 32-bit
// ones, in this order, and without a kind; a claim's answer carries it whole.
TEST(InboxWordsTest, ACampaignsMessageIsWrittenAsTheWireHoldsItAndReadsBackWhole) {
    const TypedObject fields = inboxEntryFields(MESSAGE);
    EXPECT_EQ(layoutOf(fields),
              "key_campaign_id:5 key_title:8 key_body:8 key_language:8 key_link_url:8 key_link_label:8 "
              "key_reward_coin:4 key_reward_gem:4 key_reward_chest_id:4 created_at:5 key_start_at:5 key_expires_at:5 "
              "key_received_at:5 key_read_at:5 key_claimed_at:5");
    EXPECT_EQ(readInboxEntry(fields), MESSAGE);
    // An item that is no object is left out.
    EXPECT_EQ(readInboxSync(inboxSyncFields({fields, TypedValue(7)})), std::vector{MESSAGE});

    TypedObject claimed = inboxClaimFields(MESSAGE);
    claimed.put(KEY_CAMPAIGN_ID, std::int64_t{12});
    EXPECT_EQ(readInboxMessageUpdate(claimed), (InboxMessageUpdate{12, MESSAGE}));
    EXPECT_EQ(readInboxMessageUpdate({{KEY_CAMPAIGN_ID, std::int64_t{12}}}), (InboxMessageUpdate{12, std::nullopt}));
    EXPECT_EQ(layoutOf(inboxMessageReferenceFields({12})), "key_campaign_id:5");
    EXPECT_EQ(readInboxMessageReference(inboxMessageReferenceFields({12})).campaignId, 12);
}

// A message is read loosely: its lines end in line feeds alone, a negative number is none, one that never reached the
// player counts from its writing, and only an invitation's kind reads its invitation, pending where it names no status.
TEST(InboxWordsTest, AMessageReadsLoosely) {
    const InboxEntry read = readInboxEntry({{KEY_TITLE, "a\r\nb"},
                                            {KEY_BODY, "c\rd"},
                                            {KEY_REWARD_COIN, -4},
                                            {KEY_CAMPAIGN_ID, std::int64_t{-1}},
                                            {KEY_CREATED_AT, std::int64_t{90}},
                                            {KEY_MESSAGE_TYPE, "notice"}});
    EXPECT_EQ(read, (InboxEntry{.title = "a\nb", .body = "c\nd", .receivedAt = 90, .createdAt = 90}));

    const ClanInvite invite{.clanName = "Gunners", .id = 8, .campaignId = 1'000'000'008};
    InboxInvite expected{.id = 8, .clanName = "Gunners"};
    EXPECT_EQ(readInboxEntry(clanInviteFields(invite)).clanInvite, expected);
    const struct {
        const char* status;
        std::optional<ClanInviteStatus> read;
    } statuses[] = {{"accepted", ClanInviteStatus::Accepted}, {"", ClanInviteStatus::Pending}, {"lost", std::nullopt}};
    for (const auto& [status, wanted] : statuses) {
        SCOPED_TRACE(status);
        TypedObject fields = clanInviteFields(invite);
        fields.put(KEY_CLAN_INVITE_STATUS, status).put(KEY_CAN_ACCEPT, false);
        expected.status = wanted;
        expected.canAccept = false;
        EXPECT_EQ(readInboxEntry(fields).clanInvite, expected);
    }
    expectWireNames<InboxMessageKind>(
        {{InboxMessageKind::Campaign, "campaign"}, {InboxMessageKind::ClanInvite, "clan_invite"}});
    expectWireNames<InboxRefusal>({{InboxRefusal::InvalidCampaign, "inbox_invalid_campaign"},
                                   {InboxRefusal::NotFound, "inbox_not_found"},
                                   {InboxRefusal::Expired, "inbox_expired"},
                                   {InboxRefusal::AlreadyClaimed, "inbox_already_claimed"},
                                   {InboxRefusal::NothingToClaim, "inbox_claim_failed"}});
}

// A preview sends its audience alone; a creation sends the whole campaign after it, its rewards as 32-bit numbers and
// its times as 64-bit ones. The answer's action is the request's, echoed.
TEST(InboxWordsTest, ACampaignRequestIsWrittenAsTheWireHoldsItAndReadsBack) {
    CampaignRequest preview{.action = CampaignAction::Preview,
                            .audience = CampaignAudience::Users,
                            .criteria = campaignUsersDocument({{4}, {"#P4"}})};
    EXPECT_EQ(layoutOf(campaignRequestFields(preview)), "key_action:8 key_target_type:8 key_target:16");
    EXPECT_EQ(readCampaignRequest(campaignRequestFields(preview)), preview);

    const CampaignRequest creation{.action = CampaignAction::Create,
                                   .audience = CampaignAudience::All,
                                   .criteria = Value::object(),
                                   .content = {{"en", {"Hi", "There", "https://example.org", "Go"}}},
                                   .defaultLanguage = "en",
                                   .rewardCoin = 10,
                                   .rewardGem = 1,
                                   .rewardChestId = 2,
                                   .startAt = 1'700'000'000'000,
                                   .expiresAt = 1'700'000'060'000};
    const TypedObject fields = campaignRequestFields(creation);
    EXPECT_EQ(layoutOf(fields),
              "key_action:8 key_target_type:8 key_target:16 key_content:16 key_default_language:8 key_reward_coin:4 "
              "key_reward_gem:4 key_reward_chest_id:4 key_start_at:5 key_expires_at:5");
    EXPECT_EQ(readCampaignRequest(fields), creation);
    const CampaignRequest unknown = readCampaignRequest({{KEY_ACTION, "send"}, {KEY_TARGET_TYPE, "friends"}});
    EXPECT_FALSE(unknown.action || unknown.audience);

    TypedObject answer = campaignAnswerFields({.matchCount = 3, .campaignId = 9});
    EXPECT_EQ(layoutOf(answer), "key_match_count:4 key_campaign_id:5");
    answer.put(KEY_ACTION, "create");
    EXPECT_EQ(readCampaignAnswer(answer), (CampaignAnswer{CampaignAction::Create, 3, 9}));
}

}  // namespace brannoc

#include "protocol/ActionKeys.h"
#include "protocol/AnswerKeys.h"
#include "protocol/ClanAnswers.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/PlayerStats.h"

#include "support/WireLayout.h"

#include <gtest/gtest.h>

namespace brannoc {

// A decision on a request to join is told as the success's reason, after the request; a refused join carries its
// cooldown; the gems that a founding leaves are the balances' to write, and read back with the rest.
TEST(ClanAnswersTest, AnOutcomeWritesWhatItHoldsAsTheWireHoldsItAndReadsBackWhole) {
    const ClanOutcome decided{.joinRequest = ClanJoinRequest{.id = 3, .expiresAt = 9},
                              .verdict = ClanJoinVerdict::Admitted,
                              .cooldownRemaining = 30,
                              .createCost = 100,
                              .renameCost = 50};
    TypedObject fields = clanOutcomeFields(decided);
    EXPECT_EQ(layoutOf(fields),
              "key_clan_join_request:16 key_reason_code:8 key_cooldown_remaining:4 "
              "key_clan_create_cost:4 key_clan_rename_cost:4");
    EXPECT_EQ(fields.getString(KEY_REASON_CODE), "ok");
    fields.put(KEY_GEM, 7);
    ClanOutcome read = readClanOutcome(fields);
    EXPECT_EQ(read.gems, 7);
    read.gems.reset();
    EXPECT_EQ(read, decided);

    EXPECT_EQ(layoutOf(clanOutcomeFields({.verdict = ClanJoinVerdict::Pending})), "key_reason_code:8");
    EXPECT_EQ(readClanOutcome({{KEY_REASON_CODE, "clan_join_request_declined"}}).verdict, ClanJoinVerdict::Declined);
    EXPECT_EQ(readClanOutcome({{KEY_REASON_CODE, "clan_full"}}), ClanOutcome{}) << "a refusal's reason is no verdict";
    EXPECT_EQ(layoutOf(clanOutcomeFields({})), "");
}

// The server pushes the clan state and the leaders' list of requests unasked, so each says its own success first.
TEST(ClanAnswersTest, WhatThePlayerIsToldUnaskedSaysItsOwnSuccess) {
    const TypedObject standing = clanStandingFields({.unlocked = true, .blacklistCount = 2});
    EXPECT_EQ(layoutOf(standing),
              "key_success:1 key_unlocked:1 key_has_clan:1 key_required_level:4 key_clan_create_cost:4 "
              "key_clan_rename_cost:4 key_cooldown_remaining:4 blacklistCount:4");
    EXPECT_EQ(readClanStanding(standing), (ClanStanding{.unlocked = true, .blacklistCount = 2}));

    const TypedObject pushed = clanJoinRequestPushFields({ClanJoinRequest{.id = 4}});
    EXPECT_EQ(layoutOf(pushed), "key_success:1 key_clan_join_requests:15");
    EXPECT_EQ(readClanOutcome(pushed).joinRequests.value().at(0).id, 4);
}

// The action of a blacklist's answer and the reply of an answered invitation are the requests' own, which the server
// echoes: the records read them, and never write them.
TEST(ClanAnswersTest, EchoedActionsAreReadWithTheirAnswerAndLeftToTheEcho) {
    TypedObject page = clanBlacklistPageFields({.clanId = 5, .entries = std::vector<ClanBlacklistPage::Entry>{}});
    EXPECT_EQ(layoutOf(page), "key_clan_id:5 entries:15");
    EXPECT_EQ(readClanBlacklistPage(page).action, std::nullopt);
    EXPECT_EQ(readClanBlacklistPage(page.put(KEY_ACTION, "lookup")).action, BlacklistAction::Lookup);
    EXPECT_EQ(readClanBlacklistPage(page.put(KEY_ACTION, "ban")).action, std::nullopt);

    TypedObject invite = clanInviteOutcomeFields({.campaignId = 12, .reply = ClanInviteReply::Reject});
    EXPECT_EQ(layoutOf(invite), "key_campaign_id:5");
    EXPECT_EQ(readClanInviteOutcome(invite.put(KEY_ACTION, "reject")).reply, ClanInviteReply::Reject);
}

}  // namespace brannoc

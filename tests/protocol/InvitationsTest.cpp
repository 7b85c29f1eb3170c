/*
 * Checks that friendly battle requests, battle offers, party standings, guests' answers and party
 * failures turn into wire fields and back. Most tests build a record, compare the layout of its
 * written fields with a pinned string that names the keys in order, then read the same fields back
 * and expect an equal record. Further checks read hand-made fields, to pin what an absent or
 * unusable value becomes. No state passes between the tests.
 */
#include "protocol/AnswerKeys.h"
#include "protocol/Invitations.h"
#include "protocol/Matchmaking.h"
#include "support/WireLayout.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

TEST(InvitationsTest, AFriendlyBattleIsAskedForWithOneNameAloneAndSeveralAsAList) {
    const FriendlyBattleRequest one{.gameMode = "1v1", .buddyNames = {"Bob"}, .inviteTimeout = 20};
    EXPECT_EQ(layoutOf(friendlyBattleRequestFields(one)), "key_game_mode:9 key_buddy_name:8 key_invite_timeout:4");
    EXPECT_EQ(readFriendlyBattleRequest(friendlyBattleRequestFields(one)), one);

    // With no mode or timeout set, neither key is written, and two names go under key_buddy_names
    // where a lone one went under key_buddy_name.
    const FriendlyBattleRequest several{.buddyNames = {"Bob", "Cy"}};
    EXPECT_EQ(layoutOf(friendlyBattleRequestFields(several)), "key_buddy_names:14");
    EXPECT_EQ(readFriendlyBattleRequest(friendlyBattleRequestFields(several)), several);
    // Empty fields give one empty name and not an empty list.
    EXPECT_EQ(readFriendlyBattleRequest({}).buddyNames, std::vector<std::string>{""});
}

// A friendly battle's offer names no type; a party's does. A type that the set lacks is a friendly battle's.
TEST(InvitationsTest, AnOfferNamesItsTypeOnlyForAPartyAndReadsBack) {
    BattleOffer offer{.inviterName = "Ann",
                      .gameMode = "3v3",
                      .inviteTimeout = 30,
                      .inviteToken = "t",
                      .partyToken = "t",
                      .buddyNames = {"Cy"}};
    // The type is still the default here, so the layout holds no key_invite_type.
    EXPECT_EQ(layoutOf(battleOfferFields(offer)),
              "key_db_username:8 key_game_mode:8 key_invite_timeout:4 key_invite_token:8 key_party_token:8 "
              "key_buddy_names:14");
    EXPECT_EQ(readBattleOffer(battleOfferFields(offer)), offer);
    offer.type = InvitationType::RankedParty;
    EXPECT_EQ(battleOfferFields(offer).getString(KEY_INVITE_TYPE), "ranked_teamplay");
    EXPECT_EQ(readBattleOffer(battleOfferFields(offer)), offer);
    EXPECT_EQ(readBattleOffer({{KEY_INVITE_TYPE, "tournament"}}).type, InvitationType::FriendlyBattle);
    // A timeout that comes as text reads as absent.
    EXPECT_EQ(readBattleOffer({{KEY_INVITE_TIMEOUT, "soon"}}).inviteTimeout, std::nullopt);
}

TEST(InvitationsTest, APartysStandingAndAGuestsAnswerKeepTheirWire) {
    const PartyStanding standing{.action = PartyAction::Queued,
                                 .gameMode = "2v2",
                                 .partyToken = "p",
                                 .inviteTimeout = 30,
                                 .attemptId = "a1",
                                 .locked = true};
    EXPECT_EQ(layoutOf(partyStandingFields(standing)),
              "key_success:1 key_action:8 key_game_mode:8 key_party_token:8 key_invite_timeout:4 "
              "key_matchmaking_attempt_id:8 key_matchmaking_locked:1");
    EXPECT_EQ(readPartyStanding(partyStandingFields(standing)), standing);

    const InvitationAnswer declined{.reason = "ranked_party_target_busy", .attemptId = "a2"};
    // One reason is written twice, under key_reason and key_reason_code, and this layout has no
    // key_success.
    EXPECT_EQ(layoutOf(invitationAnswerFields(declined)),
              "key_reason:8 key_reason_code:8 key_matchmaking_attempt_id:8");
    EXPECT_EQ(readInvitationAnswer(invitationAnswerFields(declined)), declined);
    // With neither a reason nor an attempt to tell, nothing is written.
    EXPECT_TRUE(invitationAnswerFields({}).empty());
}

// A party's failure is the host's answer too; only one that says it succeeded reads as none.
TEST(InvitationsTest, APartysFailureKeepsItsWireAndOnlyASuccessReadsAsNone) {
    const PartyFailure failure{.reason = "buddy_invite_declined", .attemptId = "a1"};
    EXPECT_EQ(layoutOf(partyFailureFields(failure)),
              "key_success:1 key_message_id:8 key_reason_code:8 key_matchmaking_attempt_id:8");
    // The reason also travels as the message id.
    EXPECT_EQ(partyFailureFields(failure).getString(KEY_MESSAGE_ID), "buddy_invite_declined");
    EXPECT_EQ(readPartyFailure(partyFailureFields(failure)), failure);
    EXPECT_EQ(readPartyFailure(partyStandingFields({})), std::nullopt);
    // Without key_success the fields still count as a failure, here one with no reason and only
    // the attempt.
    EXPECT_EQ(readPartyFailure({{KEY_MATCHMAKING_ATTEMPT_ID, "a2"}}), (PartyFailure{.attemptId = "a2"}));
}

}  // namespace
}  // namespace brannoc

/*
 * Pins how account requests and answers travel: a record goes through its writer, the result is
 * compared with a typed object spelled out by hand, and the reader must turn it into the same
 * record again. The spelled-out object matters because a key or type changed in writer and reader
 * alike would still survive a round trip. Purposes and refusals are pinned as words through tables
 * of enumerator and name. The tests share no state, so their order is free.
 */
#include "protocol/Account.h"
#include "protocol/AccountRequests.h"
#include "protocol/ActionKeys.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Common.h"
#include "protocol/PlayerStats.h"
#include "support/WireNameChecks.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// Each request as the client has always worded it, key by key in this order and under its wire type; each reads back
// as the record that wrote it.
TEST(AccountRequestsTest, EachRequestIsWrittenAsTheWireHasItAndReadBack) {
    // The braces fill the record by position. Both values are text, so two members that changed
    // places would still compile; the different values make the swap show up here.
    const RenameRequest rename{"Bea", "f00d"};
    EXPECT_EQ(renameParams(rename), (TypedObject{{KEY_DB_USERNAME, "Bea"}, {KEY_PASSWORD, "f00d"}}));
    EXPECT_EQ(readRenameRequest(renameParams(rename)), rename);

    // The record holds the purpose as an enumerator, while the wire holds a word, here "recover".
    const EmailSubmission submission{"a@b.c", EmailPurpose::Recover};
    EXPECT_EQ(emailSubmissionParams(submission), (TypedObject{{KEY_EMAIL, "a@b.c"}, {KEY_PURPOSE, "recover"}}));
    EXPECT_EQ(readEmailSubmission(emailSubmissionParams(submission)), submission);
    // A word that names no purpose reads as none instead of falling back to one of the known
    // purposes, and the missing email does not stop the read.
    EXPECT_EQ(readEmailSubmission({{KEY_PURPOSE, "forget"}}).purpose, std::nullopt);

    // The two differ only in the password. When it is unset its key is left out altogether, not
    // sent as an empty text, and the loop below checks that the reader keeps that difference.
    const EmailVerification binding{.code = 1234, .email = "a@b.c"};
    const EmailVerification recovery{.code = 1234, .email = "a@b.c", .passwordMd5 = "beef"};
    EXPECT_EQ(emailVerificationParams(binding), (TypedObject{{KEY_VERIFICATION_CODE, 1234}, {KEY_EMAIL, "a@b.c"}}));
    EXPECT_EQ(emailVerificationParams(recovery),
              (TypedObject{{KEY_VERIFICATION_CODE, 1234}, {KEY_EMAIL, "a@b.c"}, {KEY_PASSWORD, "beef"}}));
    for (const EmailVerification& verification : {binding, recovery})
        EXPECT_EQ(readEmailVerification(emailVerificationParams(verification)), verification);

    // The present password comes first and the new one second, each under its own key; different
    // values keep an exchange of the two from passing.
    const PasswordChangeRequest change{"f00d", "beef"};
    EXPECT_EQ(passwordChangeParams(change), (TypedObject{{KEY_PASSWORD, "f00d"}, {KEY_PASSWORD_NEW, "beef"}}));
    EXPECT_EQ(readPasswordChangeRequest(passwordChangeParams(change)), change);
    const PasswordRecoveryRequest proof{"Bea", "f00d"};
    EXPECT_EQ(readPasswordRecoveryRequest(passwordRecoveryParams(proof)), proof);

    // The words cannot be derived from the enumerators: many refusals start with "account_", but
    // "admin_required", "choose_name_not_enough_gems" and "invalid_language" do not, so a new
    // refusal needs its own row.
    expectWireNames<EmailPurpose>({{EmailPurpose::Bind, "bind"}, {EmailPurpose::Recover, "recover"}});
    expectWireNames<AccountRefusal>({{AccountRefusal::PlayerNotFound, "player_not_found"},
                                     {AccountRefusal::AdminRequired, "admin_required"},
                                     {AccountRefusal::NameInvalid, "account_name_invalid"},
                                     {AccountRefusal::NameNotEnoughGems, "choose_name_not_enough_gems"},
                                     {AccountRefusal::PasswordInvalid, "account_password_invalid"},
                                     {AccountRefusal::PasswordWrong, "account_password_wrong"},
                                     {AccountRefusal::TooManyAttempts, "account_too_many_attempts"},
                                     {AccountRefusal::EmailInvalid, "account_email_invalid"},
                                     {AccountRefusal::EmailUnknown, "account_email_unknown"},
                                     {AccountRefusal::EmailTaken, "account_email_taken"},
                                     {AccountRefusal::CodeExpired, "account_code_expired"},
                                     {AccountRefusal::CodeWrong, "account_code_wrong"},
                                     {AccountRefusal::ReportInvalid, "account_report_invalid"},
                                     {AccountRefusal::LanguageInvalid, "invalid_language"}});
}

// A report names its player by id, else by tag, and leaves out what it does not know; one that names nobody is no
// request at all.
TEST(AccountRequestsTest, AReportLeavesOutWhatItDoesNotKnow) {
    // The writer returns an optional, since a report may come to nothing. Here the id is enough,
    // and neither a tag nor a name is written.
    EXPECT_EQ(nameReportParams({.targetUserId = 7, .reasonCode = "rude"}),
              (TypedObject{{KEY_TARGET_USER_ID, 7}, {KEY_REASON_CODE, "rude"}}));
    EXPECT_EQ(nameReportParams({.targetPlayerTag = "#A1", .reportedUsername = "Ann"}),
              (TypedObject{{KEY_TARGET_PLAYER_TAG, "#A1"}, {KEY_REPORTED_USERNAME, "Ann"}}));
    // An id of -1 counts as no id, and the reported name alone does not say which player is meant,
    // so the result is no object at all, not one with the name in it.
    EXPECT_EQ(nameReportParams({.targetUserId = -1, .reportedUsername = "Ann"}), std::nullopt);
}

TEST(AccountRequestsTest, AnswersAreWrittenAsTheWireHasThemAndReadBack) {
    // With 6 changes used against a free limit of 5, none remain free, and this change was charged
    // 50.
    const NameChangeAnswer renamed{.username = "Bea",
                                   .gems = 10,
                                   .chargedGems = 50,
                                   .quota = NameChangeQuota{.used = 6, .freeLimit = 5, .freeRemaining = 0}};
    // The writer flattens the quota into the answer's own keys and adds a message id that the
    // record does not carry. The cost of 50 is also on the wire although the quota above does not
    // spell one out.
    const TypedObject renamedWire{{KEY_NAME_CHANGES_USED, 6},
                                  {KEY_NAME_CHANGE_FREE_LIMIT, 5},
                                  {KEY_NAME_CHANGE_FREE_REMAINING, 0},
                                  {KEY_NAME_CHANGE_GEM_COST, 50},
                                  {KEY_DB_USERNAME, "Bea"},
                                  {KEY_GEM, 10},
                                  {KEY_NAME_CHANGE_CHARGED_GEMS, 50},
                                  {KEY_MESSAGE_ID, "account_name_changed"}};
    EXPECT_EQ(nameChangeAnswerParams(renamed), renamedWire);
    EXPECT_EQ(readNameChangeAnswer(renamedWire), renamed);
    // A quota that lacks a number is none.
    EXPECT_EQ(readNameChangeQuota({{KEY_NAME_CHANGES_USED, 1}}), std::nullopt);

    // The moment is beyond the 32-bit range, which ends at 2,147,483,647, so it needs a 64-bit
    // field at both ends.
    const NameReportAnswer report{.targetUserId = 7,
                                  .targetPlayerTag = "#A1",
                                  .reportedUsername = "Ann",
                                  .reportId = 3,
                                  .status = "open",
                                  .blockedUntil = 1'767'000'000'000};
    TypedObject reportWire{{KEY_TARGET_USER_ID, 7},
                           {KEY_TARGET_PLAYER_TAG, "#A1"},
                           {KEY_REPORTED_USERNAME, "Ann"},
                           {KEY_REPORT_ID, 3},
                           {KEY_REPORT_STATUS, "open"}};
    // Put in separately so that the field gets the 64-bit wire type by name, unlike the small
    // numbers above.
    reportWire.putLong(KEY_USERNAME_REPORT_BLOCKED_UNTIL, 1'767'000'000'000);
    EXPECT_EQ(nameReportAnswerParams(report), reportWire);
    EXPECT_EQ(readNameReportAnswer(reportWire), report);

    const RecoveredIdentity identity{7, "Ann", "#A1"};
    EXPECT_EQ(recoveredIdentityParams(identity), (TypedObject{{KEY_DB_USER_ID, 7},
                                                              {KEY_DB_USERNAME, "Ann"},
                                                              {KEY_PLAYER_TAG, "#A1"},
                                                              {KEY_MESSAGE_ID, "account_recovered"}}));
    EXPECT_EQ(readRecoveredIdentity(recoveredIdentityParams(identity)), identity);
    // The type is checked by itself because the number read back on the next line does not tell
    // which wire type carried it.
    EXPECT_EQ(serverClockParams(1'767'000'000'000)[KEY_TIMESTAMP].type(), WireType::Long);
    EXPECT_EQ(readServerClock(serverClockParams(1'767'000'000'000)), 1'767'000'000'000);
}

}  // namespace
}  // namespace brannoc

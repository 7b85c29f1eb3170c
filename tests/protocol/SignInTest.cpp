/*
 * Checks the sign-in messages against wire objects spelled out by hand: sign-up, proof of
 * credentials, zone login, the answer to a proof, and a ban. Records go through their writer and
 * must equal the expected object, then that object goes through the reader and must give the
 * record back. The check of a proof's answer is driven by a table of cases instead, and the
 * refusal codes by a list of enumerators and texts. The tests share only one constant device, so
 * they can run in any order.
 */
#include "platform/core/Text.h"
#include "protocol/Account.h"
#include "protocol/ActionKeys.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Common.h"
#include "protocol/Matchmaking.h"
#include "protocol/PlayerCards.h"
#include "protocol/Session.h"
#include "protocol/SignIn.h"
#include "protocol/ZoneLogin.h"
#include "support/WireNameChecks.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// Both account requests carry this device, and the writers spread its four fields flat among the
// message's own keys rather than nesting an object.
const SignInDevice DEVICE{.matchmakingProtocol = 2, .store = "web", .deviceId = "d-1", .description = "Linux x86"};

// The messages as both ends have always worded them, key by key in this order and each under its wire type: the
// writers write them so, and the readers give back the records.
TEST(SignInTest, RequestsAreWrittenAsTheWireHasThemAndReadBack) {
    // No email is set here, yet the expected wire below has KEY_EMAIL, so the sign-up writer puts
    // that key in regardless.
    const SignUpRequest signUp{
        .username = "Guest-AB", .passwordMd5 = "f00d", .language = "fa", .version = "1.4.0", .device = DEVICE};
    const TypedObject signUpWire{{KEY_DB_USERNAME, "Guest-AB"}, {KEY_PASSWORD, "f00d"}, {KEY_EMAIL, ""},
                                 {KEY_LANGUAGE, "fa"},          {KEY_VERSION, "1.4.0"}, {KEY_MATCHMAKING_PROTOCOL, 2},
                                 {KEY_STORE_NAME, "web"},       {KEY_DEVICE_ID, "d-1"}, {KEY_DEVICE_STR, "Linux x86"}};
    // Writer and reader are each held to the same hand-made object. A round trip alone would still
    // pass if both used the same wrong key.
    EXPECT_EQ(signUpParams(signUp), signUpWire);
    EXPECT_EQ(readSignUpRequest(signUpWire), signUp);

    // The same account and device as the sign-up, but a proof carries neither email nor language.
    const CredentialsRequest proof{.username = "Guest-AB", .passwordMd5 = "f00d", .version = "1.4.0", .device = DEVICE};
    const TypedObject proofWire{{KEY_DB_USERNAME, "Guest-AB"}, {KEY_PASSWORD, "f00d"},  {KEY_VERSION, "1.4.0"},
                                {KEY_MATCHMAKING_PROTOCOL, 2}, {KEY_STORE_NAME, "web"}, {KEY_DEVICE_ID, "d-1"},
                                {KEY_DEVICE_STR, "Linux x86"}};
    EXPECT_EQ(credentialsParams(proof), proofWire);
    EXPECT_EQ(readCredentialsRequest(proofWire), proof);

    // A language that is no text is none, so that the server takes its own.
    EXPECT_EQ(readSignUpRequest({{KEY_LANGUAGE, 7}}).language, std::nullopt);

    // Zone login has no device record: its store is a field of its own, though it travels under
    // the same KEY_STORE_NAME.
    const ZoneLoginRequest zone{.platform = "LNX", .version = "1.4.0", .store = "web", .language = "fa"};
    const TypedObject zoneWire{
        {KEY_APP_PLATFORM, "LNX"}, {KEY_VERSION, "1.4.0"}, {KEY_STORE_NAME, "web"}, {KEY_LANGUAGE, "fa"}};
    EXPECT_EQ(zoneLoginParams(zone), zoneWire);
    EXPECT_EQ(readZoneLoginRequest(zoneWire), zone);
}

// An answer to a proof that cannot be used stops at what it lacks first, and tells every key that it lacks.
TEST(SignInTest, AProofsAnswerIsCheckedForWhatItMustHold) {
    struct Case {
        TypedObject answer;
        // Tells whether KEY_SUCCESS is there, not what it holds: an answer with false in it still
        // counts as saying.
        bool saysSuccess;
        // What stops the sign-in: KEY_SUCCESS alone when that is absent, otherwise the id and
        // language that a success needs.
        StringArray lacking;
        // Each absent key in the order success, id, language, even past the point where the check
        // stops. A plain failure needs no more than its flag, so nothing is missing there.
        StringArray missing;
    };
    // With only the id 7, lacking is just KEY_SUCCESS, while missing also names KEY_LANGUAGE. With
    // only a true flag, both lists name the id and the language.
    const Case cases[] = {
        {{{KEY_SUCCESS, true}, {KEY_DB_USER_ID, 7}, {KEY_LANGUAGE, "en"}}, true, {}, {}},
        {{{KEY_SUCCESS, false}}, true, {}, {}},
        {{{KEY_SUCCESS, true}, {KEY_DB_USER_ID, 7}}, true, {KEY_LANGUAGE}, {KEY_LANGUAGE}},
        {{{KEY_SUCCESS, true}}, true, {KEY_DB_USER_ID, KEY_LANGUAGE}, {KEY_DB_USER_ID, KEY_LANGUAGE}},
        {{{KEY_DB_USER_ID, 7}}, false, {KEY_SUCCESS}, {KEY_SUCCESS, KEY_LANGUAGE}},
        {{}, false, {KEY_SUCCESS}, {KEY_SUCCESS, KEY_DB_USER_ID, KEY_LANGUAGE}},
    };
    for (const Case& tried : cases) {
        // The trace labels a failure with the keys of its case; an answer without keys would leave
        // the label blank, hence the word.
        SCOPED_TRACE(tried.answer.keys().empty() ? "empty" : join(tried.answer.keys(), ","));
        const CredentialsCheck check = checkCredentialsAnswer(tried.answer);
        EXPECT_EQ(check.saysSuccess, tried.saysSuccess);
        EXPECT_EQ(check.lacking, tried.lacking);
        EXPECT_EQ(check.missing, tried.missing);
    }
}

TEST(SignInTest, TheAnswerToAProofThatDemandsANewNameIsWrittenAsTheWireHasIt) {
    // Telemetry and rename are nested records here but flat keys on the wire, so the reader has to
    // regroup them.
    const SignInAnswer answer{
        .language = "en",
        .isAdmin = false,
        .isTestUser = true,
        .tutorialFinished = true,
        .matchmakingProtocol = 2,
        .supportSchema = 1,
        .userId = 10'000'042,
        .username = "Ann",
        .playerTag = "#A1",
        .supportLink = "http://127.0.0.1/support",
        .telemetry = SignInTelemetry{.schema = 2, .accountId = "local-10000042", .environment = "development"},
        .usernameReportBlockedUntil = 1'767'000'000'000,
        .deck = StringArray{"shell", "dart"},
        .tank = StringArray{"base", "cannon", "hero"},
        .requiresRename = true,
        .rename = RenameDemand{.enforcementId = 4,
                               .reasonCode = "offensive_username",
                               .requiredAt = "2026-12-30T10:00:00Z",
                               .status = "active",
                               .reportedUsername = "Ann",
                               .targetPlayerTag = "#A1"}};
    TypedObject wire{{KEY_LANGUAGE, "en"},
                     {KEY_IS_ADMIN, false},
                     {KEY_IS_TEST_USER, true},
                     {KEY_TUTORIAL_FINISHED, true},
                     {KEY_MATCHMAKING_PROTOCOL, 2},
                     {KEY_SUPPORT_SCHEMA, 1},
                     {KEY_DB_USER_ID, 10'000'042},
                     {KEY_DB_USERNAME, "Ann"},
                     {KEY_PLAYER_TAG, "#A1"},
                     {KEY_SUPPORT_LINK, "http://127.0.0.1/support"},
                     {KEY_TELEMETRY_SCHEMA, 2},
                     {KEY_TELEMETRY_ACCOUNT_ID, "local-10000042"},
                     {KEY_TELEMETRY_ENVIRONMENT, "development"}};
    // The time in milliseconds is beyond 32 bits and goes in through putLong; the user id
    // 10'000'042 fits an int and is put as one. The wire type is part of what is compared.
    wire.putLong(KEY_USERNAME_REPORT_BLOCKED_UNTIL, 1'767'000'000'000)
        .put(KEY_DECK, StringArray{"shell", "dart"})
        .put(KEY_TANK, StringArray{"base", "cannon", "hero"})
        .put(KEY_REQUIRES_RENAME, true)
        .put(KEY_ENFORCEMENT_ID, 4)
        .put(KEY_RENAME_REASON_CODE, "offensive_username")
        .put(KEY_RENAME_REQUIRED_AT, "2026-12-30T10:00:00Z")
        .put(KEY_ENFORCEMENT_STATUS, "active")
        .put(KEY_REPORTED_USERNAME, "Ann")
        .put(KEY_TARGET_PLAYER_TAG, "#A1");
    EXPECT_EQ(signInAnswerParams(answer), wire);
    EXPECT_EQ(readSignInAnswer(wire), answer);

    // What the other features add is absent where they are not there to add it.
    const SignInAnswer bare = readSignInAnswer({{KEY_DB_USER_ID, 5}, {KEY_LANGUAGE, "en"}});
    // These are tested for presence, so a default filled in by the reader for an absent key would
    // fail here.
    EXPECT_FALSE(bare.telemetry || bare.usernameReportBlockedUntil || bare.deck || bare.tank || bare.requiresRename ||
                 bare.rename || bare.supportLink);
    // The full answer above has 23 keys. Without the support link, three telemetry keys, the
    // report block, deck, tank, the rename flag and six rename keys, 9 remain. They are written
    // even though only two of them were read.
    EXPECT_EQ(signInAnswerParams(bare).keys().size(), 9U);
}

TEST(SignInTest, ABanIsToldBesideTheRefusalAsTheWireHasIt) {
    // SignInRefused holds the details of a ban; SignInRefusal, further down, is the code that says
    // why a sign-in failed.
    const SignInRefused ban{.enforcementId = 3,
                            .banReason = "cheating",
                            .expiresAt = 1'767'000'000'000,
                            .durationMinutes = 60,
                            .supportLink = "http://127.0.0.1/support"};
    // The ban's reason has KEY_REASON_CODE, apart from the rename's KEY_RENAME_REASON_CODE, while
    // both messages use KEY_ENFORCEMENT_ID.
    TypedObject wire{{KEY_REASON_CODE, "cheating"}, {KEY_ENFORCEMENT_ID, 3}};
    wire.putLong(KEY_EXPIRES_AT, 1'767'000'000'000)
        .put(KEY_DURATION_MINUTES, 60)
        .put(KEY_SUPPORT_LINK, "http://127.0.0.1/support");
    EXPECT_EQ(signInRefusedParams(ban), wire);
    EXPECT_EQ(readSignInRefused(wire), ban);

    // The texts do not follow from the enumerators' names: ServerFault is "auth_server_error". An
    // enumerator can be renamed freely, but a changed text changes the protocol for both ends.
    expectWireNames<SignInRefusal>({{SignInRefusal::SignupFailed, "signup_failure"},
                                    {SignInRefusal::NameTaken, "account_name_taken"},
                                    {SignInRefusal::Banned, "auth_banned"},
                                    {SignInRefusal::WrongCredentials, "auth_wrong_credentials"},
                                    {SignInRefusal::ServerFault, "auth_server_error"},
                                    {SignInRefusal::ValidationFailed, "validation_failure"},
                                    {SignInRefusal::NameUnchanged, "account_name_unchanged"}});
}

}  // namespace
}  // namespace brannoc

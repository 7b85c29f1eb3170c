/*
 * Drives the account rules of a local server through scripted clients: sign-up and sign-in, bans,
 * renames, mailed codes, passwords, reports, review prompts and telemetry. A request's answer goes
 * through refusalOf(), which gives an empty string when the request was granted. Between requests
 * the tests issue server commands and move the clock, so limits that last minutes or days are
 * reached at once. The order of calls matters within a test, because the server keeps count of
 * failed guesses, free renames, codes and reports from one request to the next.
 */
#include "localserver/accounts/Accounts.h"

#include "localserver/ServerFixture.h"
#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "protocol/Account.h"
#include "protocol/AccountRequests.h"
#include "protocol/ActionKeys.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Common.h"
#include "protocol/Player.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerStats.h"
#include "protocol/Review.h"
#include "protocol/Rooms.h"
#include "protocol/Telemetry.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

constexpr char ADDRESS[] = "ann@example.org";

class AccountsTest : public ServerFixture {
protected:
    // The default password is the one that accounts made by join() have, so a caller names one
    // just to have it refused. Passwords travel as the MD5 hex of their text.
    static TypedObject rename(ScriptedClient& client, const std::string& name, const char* password = "secret") {
        return client.call(REQ_CHANGE_USER_NAME, {{KEY_DB_USERNAME, name}, {KEY_PASSWORD, md5Hex(password)}});
    }

    static std::string submit(ScriptedClient& client, EmailPurpose purpose, const char* address = ADDRESS) {
        return refusalOf(
            client.call(REQ_SUBMIT_EMAIL_ADDRESS, {{KEY_EMAIL, address}, {KEY_PURPOSE, wireName(purpose)}}));
    }

    // Asks the server for the code mailed to ADDRESS at the moment of the call, so a later call
    // may carry a newer code. A nonzero error shifts the number and makes it wrong. The new
    // password rides along so that the same parameters fit both binding an address and recovering
    // an account.
    TypedObject mailedCode(int error = 0) {
        return {{KEY_EMAIL, ADDRESS},
                {KEY_VERIFICATION_CODE, std::stoi(command(concat("mail-code ", ADDRESS))) + error},
                {KEY_PASSWORD, md5Hex("fresh")}};
    }
};

TEST_F(AccountsTest, AGuestIsKnownAgainAfterARestart) {
    const TypedObject created = connect().signUp("Guest-ABC");
    EXPECT_GE(created.getInt(KEY_DB_USER_ID), Accounts::FIRST_ID);
    EXPECT_EQ(created.getStrings(KEY_DECK).size(), 6U);
    EXPECT_EQ(refusalOf(connect().signUp("guest-abc")), "account_name_taken");
    // Recent writes sit in SQLite's write-ahead log, so a password hash stored just as the client
    // sent it would be readable there.
    EXPECT_FALSE(contains(readFile(server().options().dataFolder + "/server.db-wal"), md5Hex("secret")));

    // From here on the account has to come back from the data folder, not from memory.
    restart();
    EXPECT_EQ(refusalOf(connect().signIn("Guest-ABC", "wrong")), "auth_wrong_credentials");
    EXPECT_EQ(refusalOf(connect().signIn("Pebble", "")), "auth_wrong_credentials") << "a resident";
    ScriptedClient& first = connect();
    EXPECT_EQ(first.signIn("Guest-ABC").getInt(KEY_DB_USER_ID), created.getInt(KEY_DB_USER_ID));
    EXPECT_EQ(first.room(), VAL_LOBBY_ROOM_NAME);

    // An account has one session at a time: the newer sign-in closes the older one.
    connect().signIn("Guest-ABC");
    EXPECT_FALSE(first.isConnected());
}

// A device that lost the answer to its sign-up asks again, as it was, and is given the account that the first one made;
// the same name with anything else is taken, and a wrong password costs as much as at a sign-in.
TEST_F(AccountsTest, ASignUpWhoseAnswerWasLostCanBeAskedAgain) {
    const TypedObject created = connect().signUp("Guest-ABC");
    // Counted after the first sign-up, so the equal counts further down show that no repeat made a
    // second account.
    const std::size_t accounts = feature<Accounts>().all().size();
    ScriptedClient& again = connect();
    const TypedObject repeated = again.signUp("Guest-ABC");
    EXPECT_EQ(repeated.getInt(KEY_DB_USER_ID), created.getInt(KEY_DB_USER_ID));
    EXPECT_EQ(repeated.getString(KEY_PLAYER_TAG), created.getString(KEY_PLAYER_TAG));
    EXPECT_EQ(repeated.getStrings(KEY_DECK), created.getStrings(KEY_DECK));
    EXPECT_EQ(again.room(), VAL_LOBBY_ROOM_NAME);
    EXPECT_EQ(again.signUp("Guest-ABC").getInt(KEY_DB_USER_ID), created.getInt(KEY_DB_USER_ID)) << "on its own link";
    // This link is already signed in as Guest-ABC, so asking for a different name fails as a
    // sign-up and not as a taken name.
    EXPECT_EQ(refusalOf(again.signUp("Guest-DEF")), "signup_failure");
    EXPECT_EQ(feature<Accounts>().all().size(), accounts);

    // Uses a new connection for each try, so what is remembered between tries belongs to the
    // account and not to the link.
    const auto signUp = [&](const char* password, const char* language) {
        return refusalOf(connect().call(
            REQ_USER_SIGNUP,
            {{KEY_DB_USERNAME, "Guest-ABC"}, {KEY_PASSWORD, md5Hex(password)}, {KEY_LANGUAGE, language}}));
    };
    // The password is right, but the language differs from the first request, so this is no repeat
    // of it.
    EXPECT_EQ(signUp("secret", "fa"), "account_name_taken");
    // A wrong password gets the same answer as a taken name until the free failures are used up.
    // After that even the right password is turned away until the wait has passed.
    for (int wrong = 0; wrong < Guesses::FREE_FAILURES; ++wrong)
        EXPECT_EQ(signUp("guess", "en"), "account_name_taken");
    EXPECT_EQ(signUp("secret", "en"), "account_too_many_attempts");
    advance(Guesses::FIRST_WAIT, SECOND_MS);
    EXPECT_EQ(signUp("secret", "en"), "");

    command("clock 1d");
    EXPECT_EQ(signUp("secret", "en"), "account_name_taken");
    EXPECT_EQ(feature<Accounts>().all().size(), accounts);
}

TEST_F(AccountsTest, ABanEndsTheSessionAndRunsOut) {
    ScriptedClient& ann = join("Ann");
    command("ban Ann 2h");
    EXPECT_FALSE(ann.isConnected());
    const TypedObject refused = connect().signIn("Ann");
    EXPECT_EQ(refused.getString(KEY_MESSAGE_ID), "auth_banned");
    EXPECT_EQ(refused.getString(KEY_REASON_CODE), "moderation_ban");
    // Exact equality works because the clock does not move between the ban and the refused
    // sign-in.
    EXPECT_EQ(refused.getLong(KEY_EXPIRES_AT), server().now() + 2 * HOUR_MS);
    command("clock 2h");
    EXPECT_EQ(refusalOf(connect().signIn("Ann")), "");
}

TEST_F(AccountsTest, AForcedRenameGatesTheAccount) {
    command("create Rude secret");
    command("force-rename Rude");
    // This connection never signed in, so there is no account whose rename could be due.
    EXPECT_EQ(refusalOf(connect().call(REQ_FORCE_RENAME, {{KEY_DB_USERNAME, "Thief"}})), "validation_failure");

    ScriptedClient& rude = connect();
    EXPECT_TRUE(rude.signIn("Rude").getBool(KEY_REQUIRES_RENAME));
    // The sign-in succeeded, yet ordinary requests are refused as if it had not until the new name
    // is accepted.
    EXPECT_EQ(refusalOf(rude.call(REQ_USER_STATS)), "auth_required");
    // Names are compared without regard to case, so a change of capitals does not count as a new
    // name.
    EXPECT_EQ(refusalOf(rude.call(REQ_FORCE_RENAME, {{KEY_DB_USERNAME, "RUDE"}})), "account_name_unchanged");
    EXPECT_EQ(refusalOf(rude.call(REQ_FORCE_RENAME, {{KEY_DB_USERNAME, "Polite"}})), "");
    EXPECT_EQ(refusalOf(rude.call(REQ_USER_STATS)), "");
}

TEST_F(AccountsTest, RenamesAreCheckedAndThenCharged) {
    ScriptedClient& ann = join("Ann", "gems=60");
    EXPECT_EQ(refusalOf(rename(ann, "Anna", "wrong")), "account_password_wrong");
    EXPECT_EQ(refusalOf(rename(ann, "pebble")), "account_name_taken");
    // The second name has 16 characters, one more than the 15 that generated guest names use.
    for (const char* unfit : {" ab ", "0123456789abcdef", "#ABCDEFG", "two\nlines"})
        EXPECT_EQ(refusalOf(rename(ann, unfit)), "account_name_invalid") << unfit;

    // The refusals above used up no free change: the first success still leaves 4 of 5.
    for (int change = 1; change <= 5; ++change)
        EXPECT_EQ(rename(ann, concat("Ann", change)).getInt(KEY_NAME_CHANGE_FREE_REMAINING), 5 - change);
    // The sixth change is the first one charged: 60 gems become 10, so it costs 50, and the 10
    // left cannot pay for a seventh.
    EXPECT_EQ(rename(ann, "Ann6").getInt(KEY_GEM), 10);
    EXPECT_EQ(refusalOf(rename(ann, "Ann7")), "choose_name_not_enough_gems");
    // The name just given up still signs in to the account.
    EXPECT_EQ(refusalOf(connect().signIn("Ann5")), "") << "a device that missed the last answer";
}

TEST_F(AccountsTest, AnAddressBindsAndRecovers) {
    ScriptedClient& ann = join("Ann");
    ScriptedClient& guest = join("Guest");
    // A line break inside an address would let the text after it become a mail header of its own.
    EXPECT_EQ(submit(ann, EmailPurpose::Bind, "a@b.c\nBcc: x"), "account_email_invalid");
    EXPECT_EQ(submit(guest, EmailPurpose::Recover), "account_email_unknown");
    EXPECT_EQ(submit(ann, EmailPurpose::Bind), "");
    // The code is the right one, but it was asked for by Ann, and a code works just for the player
    // who requested it.
    EXPECT_EQ(refusalOf(guest.call(REQ_BIND_EMAIL_VERIFY, mailedCode())), "account_code_expired");
    EXPECT_EQ(refusalOf(ann.call(REQ_BIND_EMAIL_VERIFY, mailedCode())), "");
    // A code is spent by its first success; a second use looks the same as an expired one.
    EXPECT_EQ(refusalOf(ann.call(REQ_BIND_EMAIL_VERIFY, mailedCode())), "account_code_expired");
    EXPECT_EQ(submit(guest, EmailPurpose::Bind), "account_email_taken");

    EXPECT_EQ(submit(guest, EmailPurpose::Recover), "");
    // The guest is told Ann's id, and the password carried by mailedCode() replaces hers. That is
    // why her session closes and "secret" stops working while "fresh" signs in.
    EXPECT_EQ(guest.call(REQ_RECOVER_ACCOUNT, mailedCode()).getInt(KEY_DB_USER_ID), ann.user());
    EXPECT_FALSE(ann.isConnected());
    EXPECT_NE(refusalOf(connect().signIn("Ann")), "");
    EXPECT_EQ(refusalOf(connect().signIn("Ann", "fresh")), "");
}

// A device that lost the answer asks again, with the same code and the same new password, and hears of the same
// account; the code does nothing more, for anyone.
TEST_F(AccountsTest, ARecoveryWhoseAnswerWasLostCanBeAskedAgain) {
    ScriptedClient& ann = join("Ann");
    submit(ann, EmailPurpose::Bind);
    ann.call(REQ_BIND_EMAIL_VERIFY, mailedCode());
    ScriptedClient& guest = join("Guest");
    ScriptedClient& bob = join("Bob");
    submit(guest, EmailPurpose::Recover);
    // Kept so that the later repeats send exactly the same code and password.
    const TypedObject asked = mailedCode();
    ASSERT_EQ(guest.call(REQ_RECOVER_ACCOUNT, asked).getInt(KEY_DB_USER_ID), ann.user());

    const TypedObject answer = guest.call(REQ_RECOVER_ACCOUNT, asked);
    EXPECT_EQ(answer.getInt(KEY_DB_USER_ID), ann.user());
    EXPECT_EQ(answer.getString(KEY_DB_USERNAME), "Ann");
    // Each row changes one thing about the request: the new password, the code, or the player who
    // asks. The put() works on a copy, so the kept request stays as it was.
    for (const auto& [client, params] : {std::pair{&guest, TypedObject(asked).put(KEY_PASSWORD, md5Hex("other"))},
                                         {&guest, mailedCode(1)},
                                         {&bob, asked}})
        EXPECT_EQ(refusalOf(client->call(REQ_RECOVER_ACCOUNT, params)), "account_code_expired");
    // The refused repeat with another password must not have set it.
    EXPECT_EQ(refusalOf(connect().signIn("Ann", "other")), "auth_wrong_credentials");

    // Not once the account has a password of its own again, nor a day later.
    ScriptedClient& again = connect();
    again.signIn("Ann", "fresh");
    again.joinLobby();
    again.call(REQ_SET_PASSWORD, {{KEY_PASSWORD, md5Hex("fresh")}, {KEY_PASSWORD_NEW, md5Hex("newer")}});
    EXPECT_EQ(refusalOf(guest.call(REQ_RECOVER_ACCOUNT, asked)), "account_code_expired");
    // Setting the password back to "fresh" makes the repeat valid again, so what decides is
    // whether the account's present password is the one the recovery gave it.
    again.call(REQ_SET_PASSWORD, {{KEY_PASSWORD, md5Hex("newer")}, {KEY_PASSWORD_NEW, md5Hex("fresh")}});
    EXPECT_EQ(guest.call(REQ_RECOVER_ACCOUNT, asked).getInt(KEY_DB_USER_ID), ann.user());
    command("clock 1d");
    EXPECT_EQ(refusalOf(guest.call(REQ_RECOVER_ACCOUNT, asked)), "account_code_expired");
}

TEST_F(AccountsTest, CodesExpireAndCannotBeGuessed) {
    ScriptedClient& ann = join("Ann");
    submit(ann, EmailPurpose::Bind);
    // Adding 1 to 5 to the true code gives five different wrong ones. They use up the tries for
    // this code, so the right one is then refused too.
    for (int guess = 1; guess <= 5; ++guess)
        EXPECT_EQ(refusalOf(ann.call(REQ_BIND_EMAIL_VERIFY, mailedCode(guess))), "account_code_wrong");
    EXPECT_EQ(refusalOf(ann.call(REQ_BIND_EMAIL_VERIFY, mailedCode())), "account_too_many_attempts");

    // The first code was sent at the top of the test, so these are the second to the fifth, and
    // the next request goes over the limit.
    for (int code = 2; code <= 5; ++code)
        EXPECT_EQ(submit(ann, EmailPurpose::Bind), "");
    EXPECT_EQ(submit(ann, EmailPurpose::Bind), "account_too_many_attempts");
    command("clock 10m");
    // The answer is "expired" and no longer "too many attempts": the newer code did not inherit
    // the guesses made against the first.
    EXPECT_EQ(refusalOf(ann.call(REQ_BIND_EMAIL_VERIFY, mailedCode())), "account_code_expired");
}

TEST_F(AccountsTest, APasswordChangesOnlyWithTheOldOne) {
    ScriptedClient& ann = join("Ann");
    EXPECT_EQ(refusalOf(ann.call(REQ_SET_PASSWORD, {{KEY_PASSWORD, ""}, {KEY_PASSWORD_NEW, md5Hex("new")}})),
              "account_password_wrong");
    EXPECT_EQ(
        refusalOf(ann.call(REQ_SET_PASSWORD, {{KEY_PASSWORD, md5Hex("secret")}, {KEY_PASSWORD_NEW, md5Hex("new")}})),
        "");
    ScriptedClient& guest = join("Guest");
    // The name is given in lower case and the answer carries it as the account spells it. A wrong
    // password yields an answer without a user id.
    const auto recover = [&](const char* password) {
        return guest.call(REQ_RECOVER_ACCOUNT_PASSWORD, {{KEY_DB_USERNAME, "ann"}, {KEY_PASSWORD, md5Hex(password)}});
    };
    EXPECT_FALSE(recover("secret").has(KEY_DB_USER_ID));
    EXPECT_EQ(recover("new").getString(KEY_DB_USERNAME), "Ann");
}

// A signed-in player's password, asked before it changes or the name does, can be guessed no faster than at a sign-in.
TEST_F(AccountsTest, TheOldPasswordIsGuessedNoFasterThanAtASignIn) {
    ScriptedClient& ann = join("Ann");
    const auto change = [&](const char* password) {
        return refusalOf(
            ann.call(REQ_SET_PASSWORD, {{KEY_PASSWORD, md5Hex(password)}, {KEY_PASSWORD_NEW, md5Hex("new")}}));
    };
    int judged = 0;
    // Sixty wrong guesses, one a second, taking turns between a rename on even seconds and a
    // password change on odd ones. Both draw on one tally, so switching between them gains no
    // extra tries.
    for (Millis waited = 0; waited < MINUTE_MS; waited += SECOND_MS) {
        // Counts the guesses whose password was really compared; those turned away for coming too
        // soon add nothing.
        judged += (waited % (2 * SECOND_MS) ? change("guess") : refusalOf(rename(ann, "Annie", "guess"))) ==
                  "account_password_wrong";
        advance(SECOND_MS, SECOND_MS);
    }
    EXPECT_LE(judged, 10);
    EXPECT_EQ(change("secret"), "account_too_many_attempts");
    advance(Guesses::LONGEST_WAIT, SECOND_MS);
    EXPECT_EQ(change("secret"), "");
    EXPECT_EQ(refusalOf(connect().signIn("Ann", "new")), "") << "sign-ins are counted apart";
}

TEST_F(AccountsTest, FiveReportsADayAreTheLimit) {
    ScriptedClient& ann = join("Ann");
    // The answer's blocked-until time is 0 while more reports are allowed.
    const auto report = [&](UserId target) { return ann.call(REQ_REPORT_USERNAME, {{KEY_TARGET_USER_ID, target}}); };
    EXPECT_EQ(refusalOf(report(ann.user())), "account_report_invalid");
    // Offset 0 comes twice, and the repeat is answered but not counted: these five calls are four
    // reports. The next target is therefore the fifth, which starts the block of a day. The
    // default of -1 tells a missing time from a time of 0.
    for (const int offset : {0, 0, 1, 2, 3})
        EXPECT_EQ(report(Accounts::FIRST_ID + offset).getLong(KEY_USERNAME_REPORT_BLOCKED_UNTIL, -1), 0);
    EXPECT_EQ(report(Accounts::FIRST_ID + 4).getLong(KEY_USERNAME_REPORT_BLOCKED_UNTIL), server().now() + DAY_MS);
    EXPECT_EQ(refusalOf(report(Accounts::FIRST_ID + 5)), "account_too_many_attempts");
}

TEST_F(AccountsTest, ReviewPromptsAreSpacedUntilOneIsAccepted) {
    ScriptedClient& ann = join("Ann");
    int requests = 0;
    // Gives every request an id of its own, so none is taken for a repeat of an earlier one.
    const auto act = [&](const char* action, const char* prompt) {
        const TypedObject state =
            ann.call(REQ_REVIEW_STATE, {{"action", action}, {"promptId", prompt}, {"requestId", concat(++requests)}})
                .getObject(KEY_REVIEW_STATE);
        return concat(state.getString("choice"), " ", state.getString("promptId"));
    };
    EXPECT_EQ(act("shown", "a"), "unanswered a");
    EXPECT_EQ(act("later", "a"), "later a");
    // Too soon after "later": the new prompt is not recorded and the old state comes back. Seven
    // days on, a prompt can be shown again.
    EXPECT_EQ(act("shown", "b"), "later a");
    command("clock 7d");
    EXPECT_EQ(act("shown", "c"), "unanswered c");
    EXPECT_EQ(act("accepted", "c"), "accepted c");
    // Acceptance is final; a "later" that follows does not undo it.
    EXPECT_EQ(act("later", "c"), "accepted c");
}

TEST_F(AccountsTest, TelemetryIsStoredOnceAndOnlyForItsOwner) {
    ScriptedClient& ann = join("Ann");
    const auto sendBatch = [&](UserId owner) {
        return ann.call(REQ_TELEMETRY_BATCH, {{"batch", concat(R"({"batch_id":"b","owner_user_id":)", owner,
                                                               R"(,"events":[{"event_id":"e","property":"lag"}]})")}});
    };
    // The batch names another owner than the signed-in player. The refusal is marked permanent,
    // because sending the same batch again could not succeed.
    EXPECT_TRUE(sendBatch(ann.user() + 1).getBool("permanent"));
    // The second round gets the same event ids as the first, so a client that lost the answer can
    // drop its copy.
    for (int repeat = 0; repeat < 2; ++repeat)
        EXPECT_EQ(sendBatch(ann.user()).getStrings("event_ids"), StringArray{"e"});
    const TypedObject event{{KEY_EVENT_PROPERTY, "error"}, {KEY_EVENT_VALUE, "null"}};
    EXPECT_EQ(refusalOf(connect().call(REQ_RECORD_EVENT, event)), "auth_required");
    ann.send(REQ_RECORD_EVENT, event);
    // Two lines: the batch's event, stored once although it was sent twice, and the event recorded
    // by Ann. The other owner's batch and the signed-out request left nothing.
    EXPECT_EQ(std::ranges::count(command("events"), '\n'), 2);
}

}  // namespace
}  // namespace brannoc::localserver

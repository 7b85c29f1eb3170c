/*
 * Drives the lobby's account panels from end to end: binding an email, recovering by email or
 * password, setting a password and renaming. Most tests bubble an event on the menu to open a
 * panel, type through submit, then wait on text keys or lobby controls and read the saved data
 * through Save. Server commands create accounts, hold back or drop answers and hand out the mailed
 * code, while game().editDevice changes what the device has stored. Several tests end with a
 * restart, which proves that the stored credentials still open the expected account.
 */
#include "client/lang/TextManager.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/menu/AccountEvents.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/LobbyFixture.h"
#include "client/util/Save.h"
#include "client/util/SaveAuth.h"
#include "localserver/Server.h"
#include "platform/controls/PopUps.h"
#include "platform/controls/Toast.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

class AccountDialogsTest : public LobbyFixture {
protected:
    // Clears the field before typing, so that a refused entry or a suggested name does not run
    // into the new text. A text such as $code is filled in by the script from an earlier remember.
    void submit(const std::string& text) {
        play("tap TextInput\nkey clear\ntype \"" + text + "\"\ntap InputPanel/@confirm");
    }
    void submitMailedCode() {
        play("wait @enter_verification\nremember code server mail-code ann@example.org");
        submit("$code");
    }
    /// As a player whose keyboard writes Arabic-Indic digits.
    void submitMailedCodeInLocalDigits() {
        play("wait @enter_verification");
        // U+0660 is the Arabic-Indic zero. The code is fetched here rather than with remember, so
        // that its digits can be converted before they are typed.
        submit(typedInDigits(trim(game().server().command("mail-code ann@example.org")), U'\u0660'));
    }
    // The restarted game signs in from what the device has stored, so the right name shows that
    // the server accepts those credentials.
    void expectSignInAfterRestart(const std::string& name) {
        play("wait 3s\nrestart\nwait scene SCENE_MENU\nexpect name = " + name);
    }
    static std::string boundEmail() { return Save::readAuxValue(Save::AUX_EMAIL).asText(); }
};

TEST_F(AccountDialogsTest, ABoundAddressRecoversTheAccountOnAnotherDevice) {
    enterLobby("gems=777");
    menu().bubble(BIND_EMAIL);
    submit("ann@nowhere");
    play("wait @enter_email_criteria");
    submit(" ann@EXAMPLE.org ");
    submitMailedCode();
    play("wait no InputPanel");
    EXPECT_EQ(boundEmail(), "ann@example.org");

    // The wipe stands for a second device: the server keeps Ann's account with its 777 gems, while
    // the device starts over as a guest.
    play("kill\nwipe\nplayer name=Guest tutorial=done\nstart\nwait scene SCENE_MENU");
    // Set here so that finding it false after the recovery shows a reset, not a value that was
    // never written.
    Save::saveAuxValue(Save::AUX_RETENTION_FINISHED, true);
    const auto guest = Save::readAuthObject();
    menu().bubble(RESTORE_ACCOUNT);
    submit("ann@example.org");
    play("wait @enter_verification");
    // A wrong code must leave the guest's sign-in data as it was, and the same panel must then
    // take the right code.
    submit("0000");
    play("wait @account_code_wrong");
    EXPECT_EQ(Save::readAuthObject(), guest);

    submitMailedCodeInLocalDigits();
    play("wait ProfileIndicator/\"Ann\"\nwait gems = 777");
    EXPECT_EQ(boundEmail(), "ann@example.org");
    EXPECT_FALSE(Save::readAuxValue(Save::AUX_RETENTION_FINISHED).asBool());
    expectSignInAfterRestart("Ann");
}

TEST_F(AccountDialogsTest, RecoveringByPasswordForgetsThePreviousAccountsAddress) {
    play("server create Bob hunter2 tutorial=done");
    enterLobby();
    // Written straight to the save, as this test binds no address. It must outlast the wrong
    // password and go once Bob's account is in place.
    Save::saveAuxValue(Save::AUX_EMAIL, "ann@example.org");
    menu().bubble(RECOVER_ACCOUNT_PASSWORD_ATTEMPT);
    submit("Bob");
    submit("hunter3");
    play("wait @account_password_wrong\nexpect name = Ann");
    EXPECT_EQ(boundEmail(), "ann@example.org");

    // Bob's name is not typed again: after a wrong password the panel still asks for the password.
    submit("hunter2");
    play("wait ProfileIndicator/\"Bob\"");
    EXPECT_EQ(boundEmail(), "");
    expectSignInAfterRestart("Bob");
}

TEST_F(AccountDialogsTest, APasswordThatTheServerTookIsKeptThoughThePlayerCancelled) {
    enterLobby();
    // With the answer held back for 3 s, the cancel and the change of scene both come first. The
    // wait of 5 s then outlasts the delay, so the digest must be stored although the panel is
    // gone.
    play("server delay cmd_set_password 3s");
    menu().bubble(SET_PASSWORD_ATTEMPT);
    submit("open sesame");
    play("tap InputPanel/@cancel");
    menu().bubble(CHANGE_SCENE, {});
    play("wait 5s");
    EXPECT_EQ(Save::readAuthObject()->passwordMd5, hashPassword("open sesame"));
    expectSignInAfterRestart("Ann");
}

// The link breaks just as the code is sent: the connection alert opens under the toast, which stands clear of it.
TEST_F(AccountDialogsTest, TheToastOfASentCodeLeavesTheConnectionAlertReadable) {
    play("server create Bob hunter2 tutorial=done email=bob@example.org");
    enterLobby();
    menu().bubble(RESTORE_ACCOUNT);
    submit("bob@example.org");
    play("wait @account_code_sent\nlink cut\nwait GateAlert\nwait 100ms");
    const Toast* toast = service<Toasts>().current();
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->stageBounds().intersects(popUps().top()->stageBounds()));
}

// The server takes the new password, and the device never hears so: the next sign-in, after a reconnection or a
// restart, still proves the account, and the digest it proved becomes the stored one.
TEST_F(AccountDialogsTest, APasswordWhoseAnswerWasLostStillSignsIn) {
    enterLobby();
    // The digest that was sent is kept as pending beside the old one, since the device cannot tell
    // which of them the server now holds.
    const auto setPasswordAndLoseTheAnswer = [&](const std::string& password) {
        play("server drop cmd_set_password");
        menu().bubble(SET_PASSWORD_ATTEMPT);
        submit(password);
        play("wait 2s");
        EXPECT_EQ(Save::readAuthObject()->pendingPasswordMd5, hashPassword(password));
    };
    // A sign-in that proves the pending digest moves it to passwordMd5 and empties the pending
    // field. The last check makes sure that the password itself is not in the file as plain text.
    const auto expectStored = [&](const std::string& password) {
        EXPECT_EQ(Save::readAuthObject()->passwordMd5, hashPassword(password));
        EXPECT_EQ(Save::readAuthObject()->pendingPasswordMd5, "");
        EXPECT_FALSE(contains(readFile(Runtime::current().dataPath("authData.json")), password));
    };

    setPasswordAndLoseTheAnswer("open sesame");
    play("link cut\ntap @retry\nwait no Alert\nwait 3s\nexpect no GateAlert\ntap InputPanel/@cancel");
    expectStored("open sesame");

    // Now "open sesame" is the stored digest and "close sesame" the pending one, and the restart
    // must settle on the second.
    setPasswordAndLoseTheAnswer("close sesame");
    expectSignInAfterRestart("Ann");
    play("expect no GateAlert");
    expectStored("close sesame");
}

// The server gives the recovered account a password that only this device knows, and the device never hears so: it
// asks again once it is back in the lobby, after a reconnection or a restart, and the account is its own. The second
// time, the device is a guest's whose player must recover an account before anything else.
TEST_F(AccountDialogsTest, ARecoveryByEmailWhoseAnswerWasLostStillRecovers) {
    play("server create Bob hunter2 tutorial=done email=bob@example.org");
    play("server create Cyd hunter2 tutorial=done email=cyd@example.org");
    enterLobby();
    // Stops where the server has recovered the account but the device still shows its panel, with
    // the address, the code and the new digest kept for asking again.
    const auto loseTheAnswerTo = [&](const std::string& address) {
        play("server drop cmd_recover_account");
        submit(address);
        play("wait @enter_verification\nremember code server mail-code " + address);
        submit("$code");
        play("wait 2s\nexpect InputPanel");
        const auto kept = Save::readAuthObject()->unansweredRecovery;
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(kept->email, address);
    };

    menu().bubble(RESTORE_ACCOUNT);
    loseTheAnswerTo("bob@example.org");
    play("expect name = Ann\nlink cut\ntap @retry\nwait ProfileIndicator/\"Bob\"\nexpect no InputPanel");
    EXPECT_FALSE(Save::readAuthObject()->unansweredRecovery.has_value());
    EXPECT_EQ(boundEmail(), "bob@example.org");

    play("kill");
    // The outdated digest makes the next sign-in fail, which brings up the GateAlert that leads to
    // the recovery.
    game().editDevice([] { Save::saveAuthFields({.passwordMd5 = hashPassword("outdated")}); });
    play("start\ntap GateAlert/@restore_account\ntap Alert/@recover_by_email");
    loseTheAnswerTo("cyd@example.org");
    play("restart\nwait ProfileIndicator/\"Cyd\"\nwait touchable settings_btn\nexpect no Alert\nexpect no GateAlert");
    EXPECT_FALSE(Save::hasPendingAccountRecoveryForSelectedTarget());
    expectSignInAfterRestart("Cyd");

    // The account that the device stands for is the one recovered: the sign-in of the reconnection proves it.
    menu().bubble(RESTORE_ACCOUNT);
    loseTheAnswerTo("cyd@example.org");
    // Read before the link is cut, because the reconnection clears the record. The same digest
    // must then be the stored password.
    const std::string madeDigest = Save::readAuthObject()->unansweredRecovery->passwordMd5;
    play("link cut\ntap @retry\nwait no Alert\nwait 3s\nexpect no GateAlert\nexpect name = Cyd");
    EXPECT_EQ(Save::readAuthObject()->passwordMd5, madeDigest);
    EXPECT_FALSE(Save::readAuthObject()->unansweredRecovery.has_value());
    expectSignInAfterRestart("Cyd");
}

// A stored recovery that the server never took, whose code has run out by the next start, is refused: the device
// forgets it without troubling the player, who did not ask for it again.
TEST_F(AccountDialogsTest, ARepeatedRecoveryThatIsRefusedIsForgottenQuietly) {
    play("server create Bob hunter2 tutorial=done email=bob@example.org");
    enterLobby();
    play("kill");
    // The record holds the address, the mailed code and the digest of the new password, as a lost
    // recovery would have left them. Repeating it must fail and leave Ann signed in.
    game().editDevice([] {
        Save::saveAuthFields(
            {.unansweredRecovery = UnansweredRecovery{"bob@example.org", "1234", hashPassword("made")}});
    });
    play(
        "start\nwait scene SCENE_MENU\nwait 1s\nexpect no @account_code_expired\nexpect no InputPanel\nexpect name = "
        "Ann");
    EXPECT_FALSE(Save::readAuthObject()->unansweredRecovery.has_value());
}

// Going back on the chooser leaves it as the single Alert, while going back on the email page
// returns to it, so that the password can be tried instead. The settings button stays out of reach
// until Bob's sign-in succeeds.
TEST_F(AccountDialogsTest, AMandatoryRecoveryStepsBackToItsChooserAndEndsOnlyInSuccess) {
    play("server create Bob hunter2 tutorial=done\nplayer tutorial=done");
    game().editDevice([] { Save::saveAuthFields({.passwordMd5 = hashPassword("outdated")}); });
    play(R"(
        tap GateAlert/@restore_account
        wait @recover_account_choose_method
        expect no touchable settings_btn
        back
        expect count Alert 1
        tap Alert/@recover_by_email
        wait @enter_email_desc
        back
        tap Alert/@recover_by_password
    )");
    submit("Bob");
    play("wait @recover_with_password_password_desc\nback\nwait @recover_with_password_username_desc");
    // The step back went from the password to the user name, so both are given again.
    submit("Bob");
    submit("hunter2");
    play("wait ProfileIndicator/\"Bob\"\nwait touchable settings_btn\nexpect no Alert");
    EXPECT_FALSE(Save::hasPendingAccountRecoveryForSelectedTarget());
}

TEST_F(AccountDialogsTest, RenamingIsFreeAtFirstAndThenCostsGems) {
    enterLobby("gems=60");
    // Five renames leave the 60 gems untouched; the sixth is the first to be paid for.
    for (const std::string name : {"One", "Two", "Three", "Four", "Five"}) {
        menu().bubble(CHANGE_USERNAME, {});
        play("wait @choose_name_desc_free");
        submit(" " + name + " ");
        play("wait no InputPanel\nexpect ProfileIndicator/\"" + name + "\"\nexpect gems = 60");
    }
    menu().bubble(CHANGE_USERNAME, {});
    play("wait @choose_name_desc_paid");
    // Six characters as typed but two once trimmed, so the criteria must judge the trimmed name.
    submit("  Al  ");
    play("wait @choose_name_criteria");
    submit("Paid");
    play("wait gem_counter/\"10\"");

    // The paid name took 50 of the 60 gems, and the 10 left do not cover another.
    menu().bubble(CHANGE_USERNAME, {});
    submit("Broke");
    play("wait @choose_name_not_enough_gems\ntap InputPanel/@cancel");
    expectSignInAfterRestart("Paid");
}

TEST_F(AccountDialogsTest, ConfirmingTheSuggestedNameOrAnEmptiedFieldClosesThePanelAndKeepsTheName) {
    enterLobby();
    int closings = 0;
    Owner watcher;
    watcher.listen(menu(), TUTORIAL_NAME_INPUT_CLOSE, [&] { ++closings; });
    // The empty text leaves the field cleared, and "Ann" repeats the suggestion. Both must count
    // as a confirmation without a rename: the panel closes, sends its closing event once and shows
    // no toast.
    for (const std::string typed : {"", "Ann"}) {
        menu().bubble(CHANGE_USERNAME, {.isForce = true, .defaultName = "Ann", .descriptionKey = "choose_name_desc"});
        play("wait @choose_name_desc\nexpect no InputPanel/@cancel");
        submit(typed);
        play("wait no InputPanel\nexpect no Toast\nexpect name = Ann");
    }
    EXPECT_EQ(closings, 2);
}

}  // namespace
}  // namespace brannoc

/*
 * Checks how accounts are kept in authData.json: one record for each server target under
 * "accounts", the selected one mirrored at the top level, and accounts set aside and unanswered
 * sign-ups in members of their own. The tests put a file in place or save through the API, restart
 * where the stored state must be read anew, and then compare both what the API gives and what the
 * file holds. In the file, "server1" is the Regional target and "server2" the Global one. Much of
 * this is about damaged or older content, which must neither be lost nor pass for a good account.
 */
#include "client/util/SaveAuth.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace brannoc::Save {

struct SaveAuthTest : testing::Test, TestRuntime {
    // The restart has to follow the write, so that the game reads this text and not what it held
    // before.
    void startWith(std::string_view text) {
        writeFile(path, text);
        restart();
    }
    Value file() const { return parseJson(readFile(path)); }

    // The runtime is a base class and so is ready before this member asks it for the path.
    const std::string path = runtime().dataPath("authData.json");
    const AccountRecord ann{"Ann", hashPassword("secret"), "#ANN", 12};
    const AccountRecord guest{"Guest-1", hashPassword("other"), "#G1", 13};
};

TEST_F(SaveAuthTest, AnOlderBuildsFileIsMigratedWithoutItsClearPassword) {
    startWith(R"({"username":"Ann","password":"secret","playerTag":"#ANN","userID":"12"})");
    // These four checks must come before readAuthObject, which migrates the file. Until then the
    // flat account counts as Regional and no target is selected.
    EXPECT_TRUE(hasFlatAuthData());
    EXPECT_TRUE(hasAuthDataForServerTarget(ServerTarget::Regional));
    EXPECT_FALSE(hasAuthDataForServerTarget(ServerTarget::Global));
    EXPECT_FALSE(readSelectedServerTarget());

    // Reading rewrites the file: the account moves under its target, the target becomes the
    // selected one, and the digest takes the place of the password.
    EXPECT_EQ(readAuthObject(), ann);
    EXPECT_EQ(readSelectedServerTarget(), ServerTarget::Regional);
    EXPECT_EQ(file()["passwordMd5"].asText(), "5eb65d433a752f20d1da4eb86c784c8a");
    EXPECT_FALSE(contains(readFile(path), "secret"));

    // Clear passwords must also go from a file that already has "accounts", both at its top level
    // and in a record set aside under another target's name.
    startWith(R"({"accounts":{},"password":"secret","recoveryAccounts":{"test":{"password":"secret"}}})");
    EXPECT_FALSE(readAuthObject());
    EXPECT_FALSE(contains(readFile(path), "secret"));
    EXPECT_TRUE(hasAnyAuthData());
}

TEST_F(SaveAuthTest, AnInvalidRecordIsPresentButNeitherReadNorWritten) {
    // Neither "x" as a digest nor "abc" as a user id is valid. The record cannot be read, yet it
    // counts as present, so that it is not taken for having no account.
    startWith(
        R"({"accounts":{"server1":{"username":"Ann","passwordMd5":"x","playerTag":"#ANN","userID":"abc"}},"selectedServerTarget":"server1"})");
    EXPECT_FALSE(readAuthObject());
    EXPECT_TRUE(hasAuthDataForSelectedServerTarget());

    saveAuthObject(ann);
    // The refused change must leave the stored record alone: after the restart the name is still
    // "Ann".
    EXPECT_THROW(saveAuthFields({.username = ""}), std::invalid_argument);
    // Only the fields named here change; the others keep their stored values.
    saveAuthFields({.isAdmin = true});
    restart();
    EXPECT_EQ(readAuthObject()->username, "Ann");
    EXPECT_TRUE(readAuthObject()->isAdmin);
}

TEST_F(SaveAuthTest, APendingPasswordWaitsBesideTheCurrentOne) {
    saveAuthObject(ann);
    saveAuthFields({.pendingPasswordMd5 = hashPassword("new")});
    restart();
    EXPECT_EQ(readAuthObject()->passwordMd5, ann.passwordMd5);
    EXPECT_EQ(readAuthObject()->pendingPasswordMd5, hashPassword("new"));
    // Older builds read the current digest, from the record or from the top level.
    EXPECT_EQ(file()["accounts"]["server1"]["passwordMd5"].asText(), ann.passwordMd5);
    EXPECT_EQ(file()["passwordMd5"].asText(), ann.passwordMd5);

    // An empty text removes the pending digest, from the record and from its mirror at the top
    // level. A field left out of the call would stay as it is.
    saveAuthFields({.pendingPasswordMd5 = ""});
    EXPECT_EQ(readAuthObject(), ann);
    EXPECT_FALSE(file()["accounts"]["server1"].has("pendingPasswordMd5"));
    EXPECT_FALSE(file().has("pendingPasswordMd5"));
}

TEST_F(SaveAuthTest, ARecoveryWaitsInTheAccountThatSentIt) {
    saveAuthObject(ann);
    const UnansweredRecovery recovery{"bob@example.org", "1234", hashPassword("made")};
    saveAuthFields({.unansweredRecovery = recovery});
    restart();
    EXPECT_EQ(readAuthObject()->unansweredRecovery, recovery);
    EXPECT_EQ(readAuthObject()->passwordMd5, ann.passwordMd5);

    // An empty recovery takes the stored one away, as an empty text does for the pending password.
    saveAuthFields({.unansweredRecovery = UnansweredRecovery()});
    EXPECT_EQ(readAuthObject(), ann);
    EXPECT_FALSE(file()["accounts"]["server1"].has("unansweredRecovery"));
    // A damaged one is none.
    startWith(R"({"accounts":{"server1":{"username":"Ann","passwordMd5":"5ebe2294ecd0e0f08eab7690d2a6ee69",
                  "playerTag":"#ANN","userID":12,"unansweredRecovery":["bob@example.org", "1234"]}}})");
    EXPECT_EQ(readAuthObject(), ann);
}

// No account yet: it must not pass for unreadable credentials, and an account stored for its target settles it.
TEST_F(SaveAuthTest, AnUnansweredSignUpWaitsApartUntilAnAccountIsStored) {
    const UnansweredSignup signup{"Guest-1", guest.passwordMd5, "fa"};
    saveUnansweredSignup(signup);
    restart();
    EXPECT_EQ(readUnansweredSignup(), signup);
    EXPECT_FALSE(hasAnyAuthData());
    EXPECT_FALSE(hasAuthDataForSelectedServerTarget());
    EXPECT_FALSE(readAuthObject());
    // Sign-ups are kept by target, so the one saved under Regional does not show under Global.
    saveSelectedServerTarget(ServerTarget::Global);
    EXPECT_FALSE(readUnansweredSignup());

    saveAuthObject(guest);
    saveSelectedServerTarget(ServerTarget::Regional);
    EXPECT_EQ(readUnansweredSignup(), signup) << "another target's account";
    // Now the account is stored for the sign-up's own target, and this removes the sign-up.
    saveAuthObject(guest);
    EXPECT_FALSE(readUnansweredSignup());

    saveUnansweredSignup(signup);
    // Saving nothing clears the sign-up and leaves the account beside it untouched.
    saveUnansweredSignup(std::nullopt);
    EXPECT_FALSE(readUnansweredSignup());
    EXPECT_EQ(readAuthObject(), guest);
}

TEST_F(SaveAuthTest, EachTargetHasItsOwnAccount) {
    saveAuthObject(ann);
    saveSelectedServerTarget(ServerTarget::Global);
    EXPECT_FALSE(readAuthObject());
    // The top level mirrors the selected target alone. Global has no account yet, so Ann's name
    // must leave it, though her record stays under "accounts".
    EXPECT_FALSE(file().has("username"));
    saveAuthObject(guest);
    saveSelectedServerTarget(ServerTarget::Regional);
    EXPECT_EQ(readAuthObject(), ann);
    EXPECT_EQ(file()["username"].asText(), "Ann");
}

TEST_F(SaveAuthTest, TheFirstAccountSetAsideWaitsForItsRecovery) {
    saveAuthObject(ann);
    EXPECT_TRUE(prepareSelectedAccountRecovery());
    // The account has already been set aside, so there is nothing left to prepare.
    EXPECT_FALSE(prepareSelectedAccountRecovery());
    EXPECT_FALSE(hasAuthDataForSelectedServerTarget());
    // Asked about a target by name, the account set aside still counts; asked about the selected
    // target, it does not.
    EXPECT_TRUE(hasAuthDataForServerTarget(ServerTarget::Regional));

    saveAuthObject(guest);
    // The guest is set aside too, but the place is taken: Ann, who was first, stays in it until
    // the recovery is completed.
    EXPECT_TRUE(prepareSelectedAccountRecovery());
    EXPECT_EQ(file()["recoveryAccounts"]["server1"]["username"].asText(), "Ann");
    EXPECT_TRUE(hasPendingAccountRecoveryForSelectedTarget());
    completeSelectedAccountRecovery();
    EXPECT_FALSE(hasPendingAccountRecoveryForSelectedTarget());
}

TEST_F(SaveAuthTest, AnUnreadableFileIsKeptForARescue) {
    for (const char* damaged : {R"({"accounts":{"server1":{"username":"An)", "second"}) {
        startWith(damaged);
        EXPECT_FALSE(hasAnyAuthData());
        // Saving moves the unreadable file aside before it writes a new one. The second round must
        // take another name, ".damaged2", or it would destroy the first copy.
        saveAuthObject(guest);
    }
    EXPECT_TRUE(contains(readFile(path + ".damaged"), "An"));
    EXPECT_EQ(readFile(path + ".damaged2"), "second");
    using std::filesystem::perms;
    // The file holds password digests, so only its owner may read or write it.
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(SaveAuthTest, AFileWhoseOnlyAccountIsGarbledIsKeptButAnEmptyOneIsNot) {
    // This parses as JSON, but its only account has a number for a tag, no digest and an id that
    // is no number. Its bytes are kept all the same.
    const char* garbled = R"({"accounts":{"server1":{"username":"Ann","playerTag":7,"userID":"x"}}})";
    startWith(garbled);
    saveAuthObject(guest);
    EXPECT_EQ(readFile(path + ".damaged"), garbled);
    EXPECT_EQ(readAuthObject()->username, "Guest-1");

    startWith(R"({"accounts":{}})");
    saveAuthObject(guest);
    // The first copy still has the name ".damaged", so a further one would show up as ".damaged2".
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged2"));
}

TEST_F(SaveAuthTest, AnUnreadableFileThatCannotBeSetAsideIsNotWrittenOver) {
    // A folder so deep that a path names the file, but no longer the copy beside it.
    const std::string name = "/authData.json";
    std::string deep = dataFolder();
    // With a PATH_MAX of 4096 the loop ends at 4077 or 4078 characters. The file's path then has
    // 4091 or 4092, within the 4095 that fit before the closing null, but ".damaged" brings it to
    // 4099 or 4100. Each folder name stays at 200 characters or fewer, as file systems commonly
    // allow 255.
    while (deep.size() < PATH_MAX - 1 - name.size() - 4)
        deep += "/" + std::string(std::min<std::size_t>(200, PATH_MAX - 1 - name.size() - 4 - deep.size()), 'd');
    ASSERT_TRUE(makeFolders(deep));
    const std::string garbled = R"({"accounts":{"server1":{"username":"An)";
    const std::filesystem::path before = std::filesystem::current_path();
    // The working directory belongs to the whole process, so it is put back as soon as the file is
    // written.
    std::filesystem::current_path(deep);
    std::ofstream(name.substr(1)) << garbled;
    std::filesystem::current_path(before);

    // From here on the game uses the deep folder, while the fixture's path still names the file in
    // the first one.
    runtime().device().dataFolder = deep;
    // When the old bytes cannot be set aside, a save must throw and not replace them; choosing a
    // target writes the file too and is held to the same rule.
    EXPECT_THROW(saveAuthObject(guest), FileError);
    EXPECT_THROW(saveSelectedServerTarget(ServerTarget::Global), FileError);
    std::filesystem::current_path(deep);
    std::stringstream kept;
    kept << std::ifstream(name.substr(1)).rdbuf();
    std::filesystem::current_path(before);
    EXPECT_EQ(kept.str(), garbled);
}

// The file's layout, which older builds read too: the selected account mirrored at the top level, each record's fields
// in one order, and what the game does not know (a later build's member, another target's record) kept as it came.
TEST_F(SaveAuthTest, TheFileKeepsTheLayoutThatEveryBuildReads) {
    // The expected text is parsed and printed again with an indent of 4, so it can be written
    // compactly here, while the comparison still covers each byte, the order of members included.
    const auto expectFile = [&](std::string_view compact) { EXPECT_EQ(readFile(path), toJson(parseJson(compact), 4)); };
    startWith(
        R"({"schemaVersion":2,"laterBuild":{"x":1},"accounts":{"server9":{"username":"Zed","extra":1,"userID":"7"}},)"
        R"("selectedServerTarget":"server1"})");
    saveAuthObject(ann);
    saveAuthFields({.pendingPasswordMd5 = hashPassword("new"),
                    .unansweredRecovery = UnansweredRecovery{"bob@example.org", "1234", hashPassword("made")}});
    saveSelectedServerTarget(ServerTarget::Global);
    saveUnansweredSignup(UnansweredSignup{"Guest-1", guest.passwordMd5, "fa"});
    const std::string annRecord =
        R"({"username":"Ann","passwordMd5":"5ebe2294ecd0e0f08eab7690d2a6ee69","playerTag":"#ANN","userID":12,)"
        R"("isAdmin":false,"isTestUser":false,"pendingPasswordMd5":"22af645d1859cb5ca6da0c484f1f37ea",)"
        R"("unansweredRecovery":{"email":"bob@example.org","code":"1234","passwordMd5":"4ab8710d781ba5b13aaf561cafd896b7"}})";
    const std::string signups =
        R"("unansweredSignups":{"server2":{"username":"Guest-1","passwordMd5":"795f3202b17cb6bc3d4b771d8c6c9eaf","language":"fa"}})";
    // The record of "server9" keeps its id as the text "7" and loses only "extra". Global is
    // selected and has no account, so no account fields stand at the top level.
    expectFile(
        concat(R"({"schemaVersion":2,"laterBuild":{"x":1},"accounts":{"server9":{"username":"Zed","userID":"7"},)",
               R"("server1":)", annRecord, R"(},"selectedServerTarget":"server2",)", signups, "}"));

    saveSelectedServerTarget(ServerTarget::Regional);
    ASSERT_TRUE(prepareSelectedAccountRecovery());
    saveAuthObject(guest);
    const std::string guestFields =
        R"("username":"Guest-1","passwordMd5":"795f3202b17cb6bc3d4b771d8c6c9eaf","playerTag":"#G1","userID":13,)"
        R"("isAdmin":false,"isTestUser":false)";
    // Ann's whole record, pending password and recovery included, has moved to "recoveryAccounts".
    // The guest has her place and the mirror, and the sign-up stays, being Global's.
    expectFile(
        concat(R"({"schemaVersion":2,"laterBuild":{"x":1},"accounts":{"server9":{"username":"Zed","userID":"7"},)",
               R"("server1":{)", guestFields, R"(}},"selectedServerTarget":"server1",)", signups,
               R"(,"recoveryAccounts":{"server1":)", annRecord, "},", guestFields, "}"));
}

// A file of an older build, or one edited by hand, keeps each field that the game knows as it came, until the game
// writes that field anew; a clear password becomes its digest.
TEST_F(SaveAuthTest, AnOlderFilesFieldsAreKeptAsTheyCame) {
    startWith(R"({"username":"Ann","password":"secret","playerTag":"#ANN","userID":"12","isAdmin":1,"isTestUser":null,)"
              R"("pendingPasswordMd5":"","other":3})");
    // The id "12" is read as 12, the 1 in "isAdmin" is not taken for true, and the empty pending
    // digest is none.
    EXPECT_EQ(readAuthObject(), ann);
    const std::string flat = R"("username":"Ann","passwordMd5":"5ebe2294ecd0e0f08eab7690d2a6ee69","playerTag":"#ANN",)"
                             R"("userID":"12","isAdmin":1,"isTestUser":null)";
    // The id stays a text and the flags stay 1 and null, but the empty pending digest and "other"
    // are gone.
    EXPECT_EQ(readFile(path),
              toJson(parseJson(concat(R"({"accounts":{"server1":{)", flat,
                                      R"(}},"schemaVersion":2,"selectedServerTarget":"server1",)", flat, "}")),
                     4));

    startWith(R"({"accounts":{"server1":{"username":"Ann","password":"secret","playerTag":"#ANN","userID":12.0,)"
              R"("isAdmin":"yes","unansweredRecovery":{"email":"e","code":5,"passwordMd5":"d","x":1}}}})");
    EXPECT_EQ(readAuthObject()->unansweredRecovery, (UnansweredRecovery{"e", "5", "d"}));
    // The id 12.0 is written as 12 and the code 5 as the text "5", and "x" is dropped. The digest
    // made from the password goes to the end of the record, but to its usual place in the mirror.
    const std::string record = R"("username":"Ann","playerTag":"#ANN","userID":12,"isAdmin":"yes",)"
                               R"("unansweredRecovery":{"email":"e","code":"5","passwordMd5":"d"})";
    const std::string digest = R"("passwordMd5":"5ebe2294ecd0e0f08eab7690d2a6ee69")";
    EXPECT_EQ(readFile(path), toJson(parseJson(concat(R"({"accounts":{"server1":{)", record, ",", digest,
                                                      R"(}},"schemaVersion":2,"selectedServerTarget":"server1",)",
                                                      R"("username":"Ann",)", digest, R"(,"playerTag":"#ANN",)",
                                                      R"("userID":12,"isAdmin":"yes","unansweredRecovery":)",
                                                      R"({"email":"e","code":"5","passwordMd5":"d"}})")),
                                     4));
}

}  // namespace brannoc::Save

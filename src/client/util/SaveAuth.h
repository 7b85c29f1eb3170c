#pragma once

// "authData.json": the account of each server target, accounts waiting for recovery, and the selected target.
// A password is only ever stored as its digest. Whatever writes throws FileError when it cannot.

#include "client/util/ServerTarget.h"

#include <optional>
#include <string>

namespace brannoc {

/// A recovery by e-mail code whose answer has not come: the server may already have given the recovered account this
/// password, which nobody else knows. It goes out again, unchanged, until an answer settles it.
struct UnansweredRecovery {
    std::string email;
    std::string code;
    std::string passwordMd5;

    bool operator==(const UnansweredRecovery&) const = default;
};

/// A guest sign-up whose answer has not come: the server may have made the account already. It goes out again,
/// unchanged, until an answer settles it, for the server answers a repeat of it with the same account.
struct UnansweredSignup {
    std::string username;
    std::string passwordMd5;
    std::string language;

    bool operator==(const UnansweredSignup&) const = default;
};

struct AccountRecord {
    std::string username;
    std::string passwordMd5;
    std::string playerTag;
    int userID = 0;
    bool isAdmin = false;
    bool isTestUser = false;
    /// A new password sent to the server whose answer has not come yet: the server may hold either one.
    std::string pendingPasswordMd5 = {};
    /// Sent by this account, for another one or for itself.
    std::optional<UnansweredRecovery> unansweredRecovery = {};

    bool operator==(const AccountRecord&) const = default;
};

/// A change to an account record: what is not set stays.
struct AccountFields {
    std::optional<std::string> username;
    std::optional<std::string> passwordMd5;
    std::optional<std::string> playerTag;
    std::optional<int> userID;
    std::optional<bool> isAdmin;
    std::optional<bool> isTestUser;
    /// An empty digest removes the pending one.
    std::optional<std::string> pendingPasswordMd5 = {};
    /// Likewise.
    std::optional<UnansweredRecovery> unansweredRecovery = {};
};

/// The form in which a password is stored and sent.
std::string hashPassword(std::string_view password);

namespace Save {

/// The selected target's account, if its record is valid. Files of older builds are brought up to date.
std::optional<AccountRecord> readAuthObject();
/// Both throw std::invalid_argument, writing nothing, unless the result has a name, a tag, an id and a digest. An
/// account stored for the selected target settles its unanswered sign-up.
void saveAuthObject(const AccountRecord& account);
void saveAuthFields(const AccountFields& fields);
/// The selected target's account, where there is one, goes by the name that the server has given it; an empty name
/// changes nothing.
void renameAuthObject(std::string_view username);

/// The selected target's sign-up that waits for its answer. It is no account: the presence tests below ignore it.
std::optional<UnansweredSignup> readUnansweredSignup();
/// None removes it.
void saveUnansweredSignup(const std::optional<UnansweredSignup>& signup);

/// Sets the selected target's account aside, so that a guest can sign up and recover it. False when there is none.
bool prepareSelectedAccountRecovery();
void completeSelectedAccountRecovery();

std::optional<ServerTarget> readSelectedServerTarget();
void saveSelectedServerTarget(ServerTarget target);

// These count any record, valid or not: an unusable one calls for an alert, where none at all calls for a sign-up.
bool hasPendingAccountRecoveryForSelectedTarget();
bool hasAuthDataForSelectedServerTarget();
bool hasAuthDataForServerTarget(ServerTarget target);
bool hasAnyAuthData();
/// The file is the single record of an older build.
bool hasFlatAuthData();
bool isAuthFileSaved();

}  // namespace Save
}  // namespace brannoc

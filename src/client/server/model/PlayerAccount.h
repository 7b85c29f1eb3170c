#pragma once

// Who the signed-in player is and what its name allows, read from `UserData` by code that needs nothing else of the
// player, so that it does not rebuild with every change to the model; the id alone is in LoggedInUser.h.

#include <string>

namespace brannoc {

struct NameChangeQuota;

namespace PlayerAccount {

const std::string& username();
const std::string& playerTag();
bool isAdmin();
bool isTestUser();
const NameChangeQuota& nameChanges();

}  // namespace PlayerAccount
}  // namespace brannoc

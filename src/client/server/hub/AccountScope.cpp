/*
 * Reads the logged-in user's id afresh on each call, so both answers follow the current account.
 */
#include "client/server/hub/AccountScope.h"

#include "client/server/hub/Hub.h"
#include "client/server/model/LoggedInUser.h"
#include "platform/core/Text.h"

namespace brannoc {

bool hasAccount() {
    return loggedInUserID() > 0;
}

std::string accountScope() {
    return concat(Hub::serverTargetName(), "_", loggedInUserID());
}

}  // namespace brannoc

#pragma once

// The outcome of the zone login, which brings the game data and the server's notices.

#include "client/config/LoginConfigs.h"
#include "protocol/Login.h"

namespace brannoc {

struct LoginResult {
    bool success = false;

    // On success:
    /// The session's id and name, not the account's.
    int playerID = 0;
    std::string playerName;
    int userID = -1;
    std::string username;
    LoginConfigs configs;
    AppVersions appVersions;
    std::optional<LoginAlert> loginAlert;
    std::optional<LiveOpsSplashManifest> liveOpsSplash;

    // On failure:
    std::string errorMessage;
    /// Only when it was the server that refused.
    std::optional<int> errorCode;
    std::vector<std::string> missing;
};

/// Reads the answer to a login that the server accepted. It fails if the answer is absent, or lacks game data, and
/// throws for game data that contradicts itself.
LoginResult readLoginResult(const TypedObject* answer);

}  // namespace brannoc

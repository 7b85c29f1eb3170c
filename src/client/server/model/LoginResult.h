#pragma once

// The outcome of the zone login, which brings the game data and the server's notices.

#include "client/config/LoginConfigs.h"

namespace brannoc {

class TypedObject;

struct AppVersions {
    bool underMaintenance = false;
    std::string minRequiredVersion;
    std::string latestVersion;
};

/// Its texts are shown as they are sent.
struct LoginAlert {
    struct Button {
        std::string label;
        /// One of VAL_LOGIN_ALERT_*.
        std::string action;
        std::string url;
    };

    /// Nothing for an alert without a button, which could never be closed.
    static std::optional<LoginAlert> read(const TypedObject& alert);

    std::string id;
    std::string title;
    std::string body;
    std::vector<Button> buttons;
};

struct LiveOpsSplashManifest {
    /// Nothing when a key is missing.
    static std::optional<LiveOpsSplashManifest> read(const TypedObject& splash);

    bool enabled = false;
    std::int64_t revision = 0;
    // Only when enabled:
    std::string url;
    int contentLength = 0;
    std::string checksumMd5;
};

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
LoginResult readLoginAnswer(const TypedObject* answer);

}  // namespace brannoc

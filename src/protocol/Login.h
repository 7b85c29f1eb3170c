#pragma once

// The answer to a zone login: the game's data, which versions may play, the login alert and the live-ops splash. The
// server writes it and the client reads it through the pair at the end, each part through its own pair above.

#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/WireNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoc {

// Keys of the answer to a zone login, of its versions, of its login alert and of the live-ops splash
inline constexpr char KEY_TANK_SCHEMES_DATA[] = "key_tank_schemes_data";
inline constexpr char KEY_WEAPON_CONFIG_DATA[] = "key_weapon_config_data";
inline constexpr char KEY_UPGRADES_CONFIG_DATA[] = "key_upgrades_config_data";
inline constexpr char KEY_PROGRESS_CONFIG_DATA[] = "key_progress_config_data";
inline constexpr char KEY_BOT_CONFIG_DATA[] = "key_bot_config_data";
inline constexpr char KEY_APP_VERSIONS[] = "key_app_versions";
inline constexpr char APP_VERSIONS_MAINTENANCE[] = "under_maintenance";
inline constexpr char APP_VERSIONS_MINIMUM[] = "min_required_version";
inline constexpr char APP_VERSIONS_LATEST[] = "latest_version";
inline constexpr char KEY_LOGIN_ALERT[] = "key_login_alert";
inline constexpr char KEY_LIVE_OPS_SPLASH[] = "key_live_ops_splash";
inline constexpr char KEY_SPLASH_ENABLED[] = "key_splash_enabled";
inline constexpr char KEY_SPLASH_REVISION[] = "key_splash_revision";
inline constexpr char KEY_SPLASH_CONTENT_LENGTH[] = "key_splash_content_length";
inline constexpr char KEY_SPLASH_CHECKSUM_MD5[] = "key_splash_checksum_md5";
inline constexpr char KEY_ALERT_ID[] = "key_alert_id";
inline constexpr char KEY_BUTTONS[] = "key_buttons";
inline constexpr char KEY_LABEL[] = "key_label";
inline constexpr char KEY_URL[] = "key_url";
inline constexpr char KEY_GEM_PER_SECOND[] = "key_gem_per_second";

/// What a button of the login alert does: lets the player in, or closes the game, after opening its page.
enum class LoginAlertAction { Pass, OpenUrl, CloseApp };
template <>
struct WireNames<LoginAlertAction> {
    static constexpr auto NAMES =
        wireTable<LoginAlertAction::CloseApp>("login_alert_pass", "login_alert_open_url", "login_alert_close_app");
};

/// Whether the game is under maintenance, and which versions may play, under `KEY_APP_VERSIONS`.
struct AppVersions {
    bool operator==(const AppVersions&) const = default;

    bool underMaintenance = false;
    std::string minRequiredVersion;
    std::string latestVersion;
};

/// A notice that the player reads before playing, under `KEY_LOGIN_ALERT`. Its texts are shown as they are sent.
struct LoginAlert {
    struct Button {
        bool operator==(const Button&) const = default;

        std::string label;
        /// Nothing for an action outside the set, which closes the game.
        std::optional<LoginAlertAction> action;
        /// Left out when empty.
        std::string url;
    };
    bool operator==(const LoginAlert&) const = default;

    std::string id;
    std::string title;
    std::string body;
    std::vector<Button> buttons;
};

/// The picture that the start shows for a while, under `KEY_LIVE_OPS_SPLASH`.
struct LiveOpsSplashManifest {
    bool operator==(const LiveOpsSplashManifest&) const = default;

    bool enabled = false;
    std::int64_t revision = 0;
    // Only when enabled:
    std::string url;
    int contentLength = 0;
    std::string checksumMd5;
};

TypedObject appVersionsParams(const AppVersions& versions);
TypedObject loginAlertParams(const LoginAlert& alert);
TypedObject liveOpsSplashParams(const LiveOpsSplashManifest& splash);

// Each reads loosely, as the fields of a message read.
/// A maintenance flag counts as a flag or as the text "true", in any case.
AppVersions readAppVersions(const TypedObject& versions);
/// Of each button that is an object; nothing for an alert without one, which could never be closed.
std::optional<LoginAlert> readLoginAlert(const TypedObject& alert);
/// Nothing when a key is missing.
std::optional<LiveOpsSplashManifest> readLiveOpsSplash(const TypedObject& splash);

/// The game's data as the server keeps it, each document whole: the client checks them as it builds its rules.
struct GameData {
    bool operator==(const GameData&) const = default;

    Value tanks;
    Value weapons;
    Value upgrades;
    Value progress;
    /// The bots' settings, which a client keeps whole: this server plays the bots itself and sends an empty one.
    Value bots;
    /// Skipping a wait of t seconds costs sqrt(t / this) gems. It goes in single precision.
    double gemPerSecond = 0;
};

/// What the server tells a client that it lets in.
struct LoginAnswer {
    bool operator==(const LoginAnswer&) const = default;

    GameData gameData;
    AppVersions appVersions;
    std::optional<LoginAlert> alert;
    std::optional<LiveOpsSplashManifest> liveOpsSplash;
    /// The account, where a server names it here; this one names it once the account is proven. -1 and empty
    /// otherwise, and left out then.
    int userId = -1;
    std::string username;
};

/// The game's data, the versions, then the alert, the splash and the account where there are any.
TypedObject loginAnswerFields(const LoginAnswer& answer);
/// The keys of the game's data and of the versions that an answer lacks, in the order that they are written.
StringArray missingLoginFields(const TypedObject& answer);
/// Whether the game's documents and the versions are each an object, as they must be to be read.
bool loginDocumentsAreObjects(const TypedObject& answer);
/// What there is of an answer: see to the two above first. An alert or a splash that cannot be used reads as none.
LoginAnswer readLoginAnswer(const TypedObject& answer);

// Why a zone login is refused
inline constexpr int LOGIN_ERROR_UNKNOWN_ZONE = 1;
inline constexpr int LOGIN_ERROR_ALREADY_LOGGED_IN = 6;
inline constexpr int LOGIN_ERROR_SERVER_FULL = 7;

}  // namespace brannoc

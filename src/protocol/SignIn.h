#pragma once

// Signing in, for both ends: a guest's sign-up, the proof of a stored account, and the new name that the server may
// demand before it lets the player in. Passwords travel only as digests. Each request and answer is a record that one
// function writes and another reads, under the keys of Account.h.

#include "platform/net/TypedObject.h"
#include "protocol/WireNames.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brannoc {

/// Why a sign-up, a proof or a forced rename is refused. Each name is also the text that the player is shown.
enum class SignInRefusal {
    SignupFailed,
    NameTaken,
    Banned,
    WrongCredentials,
    ServerFault,
    ValidationFailed,
    NameUnchanged
};
template <>
struct WireNames<SignInRefusal> {
    static constexpr auto NAMES = wireTable<SignInRefusal::NameUnchanged>(
        "signup_failure", "account_name_taken", "auth_banned", "auth_wrong_credentials", "auth_server_error",
        "validation_failure", "account_name_unchanged");
};

/// What the device tells of itself with a sign-up and a proof.
struct SignInDevice {
    bool operator==(const SignInDevice&) const = default;

    int matchmakingProtocol = 0;
    std::string store;
    std::string deviceId;
    /// The device's make and system, for the support desk.
    std::string description;
};

struct SignUpRequest {
    bool operator==(const SignUpRequest&) const = default;

    std::string username;
    std::string passwordMd5;
    /// Nothing where the request names none.
    std::optional<std::string> language;
    /// Of the game that signs up.
    std::string version;
    SignInDevice device;
};

struct CredentialsRequest {
    bool operator==(const CredentialsRequest&) const = default;

    std::string username;
    std::string passwordMd5;
    std::string version;
    SignInDevice device;
};

/// The name that the player chose in place of the one that the server refuses.
struct ForceRenameRequest {
    std::string username;
};

/// What the telemetry is told of the account that signed in.
struct SignInTelemetry {
    bool operator==(const SignInTelemetry&) const = default;

    int schema = 0;
    std::string accountId;
    std::string environment;
    /// Nothing where the answer names no server.
    std::optional<std::string> serverId;
};

/// Why the player must choose another name before playing.
struct RenameDemand {
    bool operator==(const RenameDemand&) const = default;

    std::optional<int> enforcementId;
    std::optional<int> reportId;
    std::string reasonCode;
    /// An ISO date.
    std::string requiredAt;
    std::string status;
    /// The name refused, and the tag of its player.
    std::string reportedUsername;
    std::string targetPlayerTag;
};

/// The account that a sign-up made or that a proof proved, beside the answer's success. Each part that the server
/// may leave out is present only where the answer has its key.
struct SignInAnswer {
    bool operator==(const SignInAnswer&) const = default;

    std::string language;
    bool isAdmin = false;
    bool isTestUser = false;
    bool tutorialFinished = false;
    int matchmakingProtocol = 0;
    int supportSchema = 0;
    int userId = 0;
    std::string username;
    std::string playerTag;
    std::optional<std::string> supportLink;
    std::optional<SignInTelemetry> telemetry;
    /// Milliseconds since 1970.
    std::optional<std::int64_t> usernameReportBlockedUntil;
    /// Card ids, and the tank's base, cannon and hero.
    std::optional<StringArray> deck;
    std::optional<StringArray> tank;
    // Of a proof:
    std::optional<bool> requiresRename;
    /// Only of a proof that demands a new name, whose keys it then holds.
    std::optional<RenameDemand> rename;
};

/// What a refusal of a sign-up or a proof says beside its name: the ban of a banned player, and the support page.
struct SignInRefused {
    bool operator==(const SignInRefused&) const = default;

    std::optional<int> enforcementId;
    /// Of a ban: its reason, a text key, in place of the refusal's; when it ends, in milliseconds since 1970, 0 for
    /// never; and how long it lasts, only where it ends.
    std::optional<std::string> banReason;
    std::optional<std::int64_t> expiresAt;
    std::optional<int> durationMinutes;
    std::optional<std::string> supportLink;
};

/// The new name that a forced rename took.
struct ForceRenameAnswer {
    std::string username;
    /// Nothing where the answer does not say.
    std::optional<bool> requiresRename;
};

TypedObject signUpParams(const SignUpRequest& request);
TypedObject credentialsParams(const CredentialsRequest& request);
TypedObject forceRenameParams(const ForceRenameRequest& request);
TypedObject signInAnswerParams(const SignInAnswer& answer);
TypedObject signInRefusedParams(const SignInRefused& refused);
TypedObject forceRenameAnswerParams(const ForceRenameAnswer& answer);

/// What a proof's answer lacks of the keys that it must hold to be read: its success, and of a success the account's id
/// and language.
struct CredentialsCheck {
    /// Whether it says whether the proof succeeded.
    bool saysSuccess = false;
    /// The keys that the check stopped at: the success alone where the answer does not say it, and otherwise what a
    /// success lacks of the account's id and language.
    StringArray lacking;
    /// Each of the three that the answer lacks, where it lacks any that it must hold.
    StringArray missing;
};
CredentialsCheck checkCredentialsAnswer(const TypedObject& params);

// Each reads loosely, as the fields of a message read.
SignUpRequest readSignUpRequest(const TypedObject& params);
CredentialsRequest readCredentialsRequest(const TypedObject& params);
ForceRenameRequest readForceRenameRequest(const TypedObject& params);
SignInAnswer readSignInAnswer(const TypedObject& params);
SignInRefused readSignInRefused(const TypedObject& params);
ForceRenameAnswer readForceRenameAnswer(const TypedObject& params);

}  // namespace brannoc

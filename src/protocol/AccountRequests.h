#pragma once

// The account's requests once signed in, and their answers, as records for both ends: the name and its quota, the
// language, the e-mail address, the password, the recovery of an account, the server's clock and the report of a
// name. Each is written by one function and read by another, under the keys of Account.h. Passwords travel only as
// digests.

#include "platform/net/TypedObject.h"
#include "protocol/NameChangeQuota.h"
#include "protocol/WireKeys.h"
#include "protocol/WireNames.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brannoc {

struct RenameRequest {
    bool operator==(const RenameRequest&) const = default;

    std::string username;
    /// Proves the account.
    std::string passwordMd5;
};

struct NameChangeAnswer {
    bool operator==(const NameChangeAnswer&) const = default;

    std::string username;
    /// The balance after the change.
    std::optional<int> gems;
    std::optional<int> chargedGems;
    /// Nothing unless the answer holds all four numbers.
    std::optional<NameChangeQuota> quota;
};

struct LanguageChangeRequest {
    std::string language;
};

/// What an address is given for: to be bound to the account, or to recover the account bound to it.
enum class EmailPurpose { Bind, Recover };
template <>
struct WireNames<EmailPurpose> {
    static constexpr auto NAMES = wireTable<EmailPurpose::Recover>("bind", "recover");
};

/// Asks for a code to be sent to the address.
struct EmailSubmission {
    bool operator==(const EmailSubmission&) const = default;

    std::string email;
    /// Nothing for a purpose outside the set, which the server takes as a binding.
    std::optional<EmailPurpose> purpose;
};

/// The code that was sent to the address, to bind it; with a new password, to recover the account instead.
struct EmailVerification {
    bool operator==(const EmailVerification&) const = default;

    /// A code travels as a number.
    int code = 0;
    std::string email;
    /// Only of a recovery: the recovered account's password from now on.
    std::optional<std::string> passwordMd5;
};

/// Proves an account, whose identity the answer gives, by its name and password.
struct PasswordRecoveryRequest {
    bool operator==(const PasswordRecoveryRequest&) const = default;

    std::string username;
    std::string passwordMd5;
};

struct PasswordChangeRequest {
    bool operator==(const PasswordChangeRequest&) const = default;

    /// Proves the account.
    std::string passwordMd5;
    std::string newPasswordMd5;
};

/// The account that a recovery gave back.
struct RecoveredIdentity {
    bool operator==(const RecoveredIdentity&) const = default;

    int userId = 0;
    std::string username;
    std::string playerTag;
};

/// A report of a player's name. The player is named by id, or by tag where the id is not known.
struct NameReport {
    bool operator==(const NameReport&) const = default;

    /// Left out of the request when not above 0, as are the texts when empty.
    int targetUserId = 0;
    std::string targetPlayerTag;
    std::string reportedUsername;
    std::string reasonCode;
};

struct NameReportAnswer {
    bool operator==(const NameReportAnswer&) const = default;

    int targetUserId = 0;
    std::string targetPlayerTag;
    std::string reportedUsername;
    std::optional<int> reportId;
    std::string status;
    /// Milliseconds since 1970, 0 while the player may report more; also of a refusal for too many reports.
    std::optional<std::int64_t> blockedUntil;
};

// What the server says of a change that it has made, as the text that the player is shown
inline constexpr char MESSAGE_ACCOUNT_NAME_CHANGED[] = "account_name_changed";
inline constexpr char MESSAGE_ACCOUNT_PASSWORD_SET[] = "account_password_set";
inline constexpr char MESSAGE_ACCOUNT_CODE_SENT[] = "account_code_sent";
inline constexpr char MESSAGE_ACCOUNT_EMAIL_BOUND[] = "account_email_bound";
inline constexpr char MESSAGE_ACCOUNT_RECOVERED[] = "account_recovered";

/// Why the server refuses a change to an account, a proof of its password, an address, a code or a report; each name
/// is also the key of the text that the player is shown, but for `LanguageInvalid` and `AdminRequired`, which no
/// player of the game meets. Those of the sign-in itself are `SignInRefusal` (SignIn.h).
enum class AccountRefusal {
    PlayerNotFound,
    AdminRequired,
    NameInvalid,
    NameNotEnoughGems,
    PasswordInvalid,
    PasswordWrong,
    TooManyAttempts,
    EmailInvalid,
    EmailUnknown,
    EmailTaken,
    CodeExpired,
    CodeWrong,
    ReportInvalid,
    LanguageInvalid
};
template <>
struct WireNames<AccountRefusal> {
    static constexpr auto NAMES = wireTable<AccountRefusal::LanguageInvalid>(
        "player_not_found", "admin_required", "account_name_invalid", "choose_name_not_enough_gems",
        "account_password_invalid", "account_password_wrong", "account_too_many_attempts", "account_email_invalid",
        "account_email_unknown", "account_email_taken", "account_code_expired", "account_code_wrong",
        "account_report_invalid", "invalid_language");
};

TypedObject nameChangeQuotaParams(const NameChangeQuota& quota);
TypedObject renameParams(const RenameRequest& request);
/// With its text, `MESSAGE_ACCOUNT_NAME_CHANGED`.
TypedObject nameChangeAnswerParams(const NameChangeAnswer& answer);
TypedObject languageChangeParams(const LanguageChangeRequest& request);
TypedObject emailSubmissionParams(const EmailSubmission& request);
TypedObject emailVerificationParams(const EmailVerification& request);
TypedObject passwordRecoveryParams(const PasswordRecoveryRequest& request);
TypedObject passwordChangeParams(const PasswordChangeRequest& request);
/// With its text, `MESSAGE_ACCOUNT_RECOVERED`.
TypedObject recoveredIdentityParams(const RecoveredIdentity& identity);
/// An answer that says no more than the text of what the server has done, one of the `MESSAGE_ACCOUNT_...`.
TypedObject accountMessageParams(std::string_view messageId);
/// The answer to the server's clock, in milliseconds since 1970.
TypedObject serverClockParams(std::int64_t now);
/// Nothing where it names no player.
std::optional<TypedObject> nameReportParams(const NameReport& report);
TypedObject nameReportAnswerParams(const NameReportAnswer& answer);
/// What a refusal for too many reports says beside its reason: until when, in milliseconds since 1970.
TypedObject nameReportsBlockedParams(std::int64_t blockedUntil);
/// The keys of a report that every answer to it repeats, refusals included: the player that it names.
WireKeys nameReportEcho();

// Each reads loosely, as the fields of a message read.
std::optional<NameChangeQuota> readNameChangeQuota(const TypedObject& params);
RenameRequest readRenameRequest(const TypedObject& params);
NameChangeAnswer readNameChangeAnswer(const TypedObject& params);
LanguageChangeRequest readLanguageChangeRequest(const TypedObject& params);
EmailSubmission readEmailSubmission(const TypedObject& params);
EmailVerification readEmailVerification(const TypedObject& params);
PasswordRecoveryRequest readPasswordRecoveryRequest(const TypedObject& params);
PasswordChangeRequest readPasswordChangeRequest(const TypedObject& params);
RecoveredIdentity readRecoveredIdentity(const TypedObject& params);
std::int64_t readServerClock(const TypedObject& params);
NameReport readNameReport(const TypedObject& params);
NameReportAnswer readNameReportAnswer(const TypedObject& params);

}  // namespace brannoc

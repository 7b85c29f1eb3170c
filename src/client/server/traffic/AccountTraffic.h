#pragma once

// The account's settings: name, language, e-mail address, password and recovery; also the server's clock and the
// store-review state. Senders take passwords as typed, and send their digests. Those that
// answer a bool say whether the request was sent.

#include <optional>

#include "client/server/hub/Traffic.h"
#include "protocol/AccountRequests.h"
#include "protocol/Outcome.h"
#include "protocol/Review.h"

namespace brannoc {

/// A refusal still tells the quota. A new name is the player's and the stored account's before this is raised.
struct NameChange : Outcome, NameChangeAnswer {};
inline constexpr EventType<NameChange> UPDATE_USER_NAME{"UPDATE_USER_NAME"};

/// For both purposes.
inline constexpr EventType<Outcome> RECEIVE_SUBMIT_EMAIL_RESULT{"RECEIVE_BIND_EMAIL_RESULT"};
inline constexpr EventType<Outcome> RECEIVE_BIND_EMAIL_VERIFY{"RECEIVE_BIND_EMAIL_VERIFY"};
inline constexpr EventType<Outcome> RECEIVE_SET_PASSWORD_RESULT{"RECEIVE_SET_PASSWORD_RESULT"};

struct RecoveredAccount : Outcome, RecoveredIdentity {};
inline constexpr EventType<RecoveredAccount> RECEIVE_RECOVER_ACCOUNT_RESULT{"RECEIVE_RECOVER_ACCOUNT_RESULT"};
inline constexpr EventType<RecoveredAccount> RECEIVE_RECOVER_ACCOUNT_PASSWORD_RESULT{
    "RECEIVE_RECOVER_ACCOUNT_PASSWORD_RESULT"};

/// The server's time in milliseconds.
inline constexpr EventType<std::int64_t> RECEIVE_DB_TIMESTAMP{"RECEIVE_DB_TIMESTAMP"};

struct ReviewStateResult : Outcome, ReviewStepAnswer {};
inline constexpr EventType<ReviewStateResult> REVIEW_STATE_RESULT{"REVIEW_STATE_RESULT"};
/// The record that each of the player's stats carries, none where they carry none; raised before their
/// UPDATE_USER_STATS.
inline constexpr EventType<std::optional<ReviewDocument>> STATS_REVIEW_STATE{"STATS_REVIEW_STATE"};

class AccountTraffic final : public Traffic {
public:
    static AccountTraffic& instance();
    AccountTraffic();

    /// The player's language is this one from now on, whatever the server answers.
    void requestLanguageChange(std::string_view language);
    /// Proves the account with the digest when given, else with the password when given, else with the stored one.
    void requestNameChange(std::string_view name, std::optional<std::string_view> password = std::nullopt,
                           std::optional<std::string_view> passwordHash = std::nullopt);
    /// Proves the account with the stored digest.
    bool requestSetPassword(std::string_view password);

    void requestSubmitEmail(std::string_view email, EmailPurpose purpose);
    void requestBindVerificationCode(std::string_view code, std::string_view email);
    /// The password whose digest is given becomes that of the recovered account.
    bool requestRecoverAccountWithDigest(std::string_view code, std::string_view email, std::string_view passwordMd5);
    bool requestRecoverAccountPassword(std::string_view username, std::string_view password);

    void requestCurrentTimestamp();
    /// Whether it was sent.
    bool requestReviewState(const ReviewRequest& request);
    /// The review record of the player's stats, which `StatsTraffic` reads.
    void receiveStatsReview(const TypedObject& params);
};

}  // namespace brannoc

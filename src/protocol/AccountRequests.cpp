/*
 * Turns each account record into the fields of a message and reads it back, so that the writer at
 * one end and the reader at the other meet in the same keys. Optional numbers go out through
 * `putIf` and come back through the `opt` getters, which keep a missing field apart from a 0. The
 * functions share no state and need no order of calls. Most readers fill their record by position,
 * so reordering a record's fields means reordering them here too.
 */
#include "protocol/AccountRequests.h"

#include "protocol/Account.h"
#include "protocol/ActionKeys.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Common.h"
#include "protocol/PlayerStats.h"

#include <array>

namespace brannoc {

TypedObject nameChangeQuotaParams(const NameChangeQuota& quota) {
    return {{KEY_NAME_CHANGES_USED, quota.used},
            {KEY_NAME_CHANGE_FREE_LIMIT, quota.freeLimit},
            {KEY_NAME_CHANGE_FREE_REMAINING, quota.freeRemaining},
            {KEY_NAME_CHANGE_GEM_COST, quota.gemCost}};
}

TypedObject renameParams(const RenameRequest& request) {
    return {{KEY_DB_USERNAME, request.username}, {KEY_PASSWORD, request.passwordMd5}};
}

TypedObject nameChangeAnswerParams(const NameChangeAnswer& answer) {
    // The quota's four numbers lie flat beside the answer's own fields, so the object starts as
    // the quota's, or empty without one. `readNameChangeAnswer` hands the same whole message to
    // `readNameChangeQuota` to get them back.
    TypedObject params = answer.quota ? nameChangeQuotaParams(*answer.quota) : TypedObject();
    params.put(KEY_DB_USERNAME, answer.username)
        .putIf(KEY_GEM, answer.gems)
        .putIf(KEY_NAME_CHANGE_CHARGED_GEMS, answer.chargedGems)
        .put(KEY_MESSAGE_ID, MESSAGE_ACCOUNT_NAME_CHANGED);
    return params;
}

TypedObject languageChangeParams(const LanguageChangeRequest& request) {
    return {{KEY_LANGUAGE, request.language}};
}

TypedObject emailSubmissionParams(const EmailSubmission& request) {
    // The key is written with or without a purpose, so a reader finds text under it in either
    // case.
    return {{KEY_EMAIL, request.email}, {KEY_PURPOSE, request.purpose ? wireName(*request.purpose) : ""}};
}

TypedObject emailVerificationParams(const EmailVerification& request) {
    TypedObject params{{KEY_VERIFICATION_CODE, request.code}, {KEY_EMAIL, request.email}};
    // The presence of the password key, not its content, marks a recovery: `readEmailVerification`
    // tests for the key itself.
    return params.putIf(KEY_PASSWORD, request.passwordMd5);
}

TypedObject passwordRecoveryParams(const PasswordRecoveryRequest& request) {
    return {{KEY_DB_USERNAME, request.username}, {KEY_PASSWORD, request.passwordMd5}};
}

TypedObject passwordChangeParams(const PasswordChangeRequest& request) {
    return {{KEY_PASSWORD, request.passwordMd5}, {KEY_PASSWORD_NEW, request.newPasswordMd5}};
}

TypedObject recoveredIdentityParams(const RecoveredIdentity& identity) {
    return {{KEY_DB_USER_ID, identity.userId},
            {KEY_DB_USERNAME, identity.username},
            {KEY_PLAYER_TAG, identity.playerTag},
            {KEY_MESSAGE_ID, MESSAGE_ACCOUNT_RECOVERED}};
}

TypedObject accountMessageParams(std::string_view messageId) {
    return {{KEY_MESSAGE_ID, messageId}};
}

TypedObject serverClockParams(std::int64_t now) {
    return {{KEY_TIMESTAMP, now}};
}

std::optional<TypedObject> nameReportParams(const NameReport& report) {
    TypedObject params;
    if (report.targetUserId > 0)
        params.put(KEY_TARGET_USER_ID, report.targetUserId);
    if (!report.targetPlayerTag.empty())
        params.put(KEY_TARGET_PLAYER_TAG, report.targetPlayerTag);
    // Has to stand after the two keys that name the player and before the rest. A report with id
    // 0, no tag and a reason code is still empty here and yields nothing; checked at the end, the
    // reason code alone would let it through. With id 0 and a tag, the tag is enough.
    if (params.empty())
        return std::nullopt;
    if (!report.reportedUsername.empty())
        params.put(KEY_REPORTED_USERNAME, report.reportedUsername);
    if (!report.reasonCode.empty())
        params.put(KEY_REASON_CODE, report.reasonCode);
    return params;
}

TypedObject nameReportAnswerParams(const NameReportAnswer& answer) {
    // Id and tag are put even when 0 or empty, unlike in the request, which leaves such fields
    // out.
    TypedObject params{{KEY_TARGET_USER_ID, answer.targetUserId},
                       {KEY_TARGET_PLAYER_TAG, answer.targetPlayerTag},
                       {KEY_REPORTED_USERNAME, answer.reportedUsername}};
    return params.putIf(KEY_REPORT_ID, answer.reportId)
        .put(KEY_REPORT_STATUS, answer.status)
        .putIf(KEY_USERNAME_REPORT_BLOCKED_UNTIL, answer.blockedUntil);
}

TypedObject nameReportsBlockedParams(std::int64_t blockedUntil) {
    // The same key as the last field of a full answer, so `readNameReportAnswer` finds the time in
    // a refusal as well.
    return {{KEY_USERNAME_REPORT_BLOCKED_UNTIL, blockedUntil}};
}

std::optional<NameChangeQuota> readNameChangeQuota(const TypedObject& params) {
    const auto used = params.optInt(KEY_NAME_CHANGES_USED);
    const auto freeLimit = params.optInt(KEY_NAME_CHANGE_FREE_LIMIT);
    const auto freeRemaining = params.optInt(KEY_NAME_CHANGE_FREE_REMAINING);
    const auto gemCost = params.optInt(KEY_NAME_CHANGE_GEM_COST);
    // Tests presence, not value: 3 used, a limit of 3, 0 remaining and a cost of 0 make a complete
    // quota, while one missing key discards the other three numbers.
    if (!used || !freeLimit || !freeRemaining || !gemCost)
        return std::nullopt;
    return NameChangeQuota{*used, *freeLimit, *freeRemaining, *gemCost};
}

RenameRequest readRenameRequest(const TypedObject& params) {
    return {params.getString(KEY_DB_USERNAME), params.getString(KEY_PASSWORD)};
}

NameChangeAnswer readNameChangeAnswer(const TypedObject& params) {
    return {params.getString(KEY_DB_USERNAME), params.optInt(KEY_GEM), params.optInt(KEY_NAME_CHANGE_CHARGED_GEMS),
            readNameChangeQuota(params)};
}

LanguageChangeRequest readLanguageChangeRequest(const TypedObject& params) {
    return {params.getString(KEY_LANGUAGE)};
}

EmailSubmission readEmailSubmission(const TypedObject& params) {
    return {params.getString(KEY_EMAIL), fromWireName<EmailPurpose>(params.getString(KEY_PURPOSE))};
}

EmailVerification readEmailVerification(const TypedObject& params) {
    // Asks for the key first, so that a binding comes back with no password at all rather than
    // with whatever a missing key reads as.
    return {.code = params.getInt(KEY_VERIFICATION_CODE),
            .email = params.getString(KEY_EMAIL),
            .passwordMd5 = params.has(KEY_PASSWORD) ? std::optional(params.getString(KEY_PASSWORD)) : std::nullopt};
}

PasswordRecoveryRequest readPasswordRecoveryRequest(const TypedObject& params) {
    return {params.getString(KEY_DB_USERNAME), params.getString(KEY_PASSWORD)};
}

PasswordChangeRequest readPasswordChangeRequest(const TypedObject& params) {
    // Both fields are text, so swapping them would still compile and would take the new digest for
    // the proof.
    return {params.getString(KEY_PASSWORD), params.getString(KEY_PASSWORD_NEW)};
}

RecoveredIdentity readRecoveredIdentity(const TypedObject& params) {
    return {params.getInt(KEY_DB_USER_ID), params.getString(KEY_DB_USERNAME), params.getString(KEY_PLAYER_TAG)};
}

std::int64_t readServerClock(const TypedObject& params) {
    return params.getLong(KEY_TIMESTAMP);
}

NameReport readNameReport(const TypedObject& params) {
    return {params.getInt(KEY_TARGET_USER_ID), params.getString(KEY_TARGET_PLAYER_TAG),
            params.getString(KEY_REPORTED_USERNAME), params.getString(KEY_REASON_CODE)};
}

NameReportAnswer readNameReportAnswer(const TypedObject& params) {
    return {params.getInt(KEY_TARGET_USER_ID),       params.getString(KEY_TARGET_PLAYER_TAG),
            params.getString(KEY_REPORTED_USERNAME), params.optInt(KEY_REPORT_ID),
            params.getString(KEY_REPORT_STATUS),     params.optLong(KEY_USERNAME_REPORT_BLOCKED_UNTIL)};
}

WireKeys nameReportEcho() {
    // Static, so that the array outlives the call and a result that refers to it stays valid.
    // `readNameReportAnswer` looks for the player under these same two keys.
    static constexpr std::array<std::string_view, 2> KEYS{KEY_TARGET_USER_ID, KEY_TARGET_PLAYER_TAG};
    return KEYS;
}

}  // namespace brannoc

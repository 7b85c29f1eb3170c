#include "protocol/SignIn.h"

#include "protocol/Account.h"
#include "protocol/ActionKeys.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Common.h"
#include "protocol/Matchmaking.h"
#include "protocol/PlayerCards.h"
#include "protocol/ReadNested.h"
#include "protocol/Session.h"

namespace brannoc {
namespace {

std::optional<bool> optFlag(const TypedObject& params, std::string_view key) {
    return params[key].type() == WireType::Bool ? std::optional(params.getBool(key)) : std::nullopt;
}

std::optional<StringArray> optStrings(const TypedObject& params, std::string_view key) {
    return params.has(key) ? std::optional(params.getStrings(key)) : std::nullopt;
}

TypedObject& putDevice(TypedObject& params, const SignInDevice& device) {
    return params.put(KEY_MATCHMAKING_PROTOCOL, device.matchmakingProtocol)
        .put(KEY_STORE_NAME, device.store)
        .put(KEY_DEVICE_ID, device.deviceId)
        .put(KEY_DEVICE_STR, device.description);
}

SignInDevice readDevice(const TypedObject& params) {
    return {.matchmakingProtocol = params.getInt(KEY_MATCHMAKING_PROTOCOL),
            .store = params.getString(KEY_STORE_NAME),
            .deviceId = params.getString(KEY_DEVICE_ID),
            .description = params.getString(KEY_DEVICE_STR)};
}

}  // namespace

TypedObject signUpParams(const SignUpRequest& request) {
    // A guest has no address yet.
    TypedObject params{{KEY_DB_USERNAME, request.username}, {KEY_PASSWORD, request.passwordMd5}, {KEY_EMAIL, ""}};
    params.putIf(KEY_LANGUAGE, request.language).put(KEY_VERSION, request.version);
    return putDevice(params, request.device);
}

TypedObject credentialsParams(const CredentialsRequest& request) {
    TypedObject params{
        {KEY_DB_USERNAME, request.username}, {KEY_PASSWORD, request.passwordMd5}, {KEY_VERSION, request.version}};
    return putDevice(params, request.device);
}

TypedObject forceRenameParams(const ForceRenameRequest& request) {
    return {{KEY_DB_USERNAME, request.username}};
}

TypedObject signInAnswerParams(const SignInAnswer& answer) {
    TypedObject params{{KEY_LANGUAGE, answer.language},
                       {KEY_IS_ADMIN, answer.isAdmin},
                       {KEY_IS_TEST_USER, answer.isTestUser},
                       {KEY_TUTORIAL_FINISHED, answer.tutorialFinished},
                       {KEY_MATCHMAKING_PROTOCOL, answer.matchmakingProtocol},
                       {KEY_SUPPORT_SCHEMA, answer.supportSchema},
                       {KEY_DB_USER_ID, answer.userId},
                       {KEY_DB_USERNAME, answer.username},
                       {KEY_PLAYER_TAG, answer.playerTag}};
    params.putIf(KEY_SUPPORT_LINK, answer.supportLink);
    if (const std::optional<SignInTelemetry>& telemetry = answer.telemetry) {
        params.put(KEY_TELEMETRY_SCHEMA, telemetry->schema)
            .put(KEY_TELEMETRY_ACCOUNT_ID, telemetry->accountId)
            .put(KEY_TELEMETRY_ENVIRONMENT, telemetry->environment)
            .putIf(KEY_TELEMETRY_SERVER_ID, telemetry->serverId);
    }
    params.putIf(KEY_USERNAME_REPORT_BLOCKED_UNTIL, answer.usernameReportBlockedUntil)
        .putIf(KEY_DECK, answer.deck)
        .putIf(KEY_TANK, answer.tank)
        .putIf(KEY_REQUIRES_RENAME, answer.requiresRename);
    if (const std::optional<RenameDemand>& rename = answer.rename) {
        params.putIf(KEY_ENFORCEMENT_ID, rename->enforcementId)
            .putIf(KEY_REPORT_ID, rename->reportId)
            .put(KEY_RENAME_REASON_CODE, rename->reasonCode)
            .put(KEY_RENAME_REQUIRED_AT, rename->requiredAt)
            .put(KEY_ENFORCEMENT_STATUS, rename->status)
            .put(KEY_REPORTED_USERNAME, rename->reportedUsername)
            .put(KEY_TARGET_PLAYER_TAG, rename->targetPlayerTag);
    }
    return params;
}

TypedObject signInRefusedParams(const SignInRefused& refused) {
    TypedObject params;
    return params.putIf(KEY_REASON_CODE, refused.banReason)
        .putIf(KEY_ENFORCEMENT_ID, refused.enforcementId)
        .putIf(KEY_EXPIRES_AT, refused.expiresAt)
        .putIf(KEY_DURATION_MINUTES, refused.durationMinutes)
        .putIf(KEY_SUPPORT_LINK, refused.supportLink);
}

TypedObject forceRenameAnswerParams(const ForceRenameAnswer& answer) {
    TypedObject params{{KEY_DB_USERNAME, answer.username}};
    return params.putIf(KEY_REQUIRES_RENAME, answer.requiresRename);
}

SignUpRequest readSignUpRequest(const TypedObject& params) {
    return {.username = params.getString(KEY_DB_USERNAME),
            .passwordMd5 = params.getString(KEY_PASSWORD),
            .language = readText(params, KEY_LANGUAGE),
            .version = params.getString(KEY_VERSION),
            .device = readDevice(params)};
}

CredentialsRequest readCredentialsRequest(const TypedObject& params) {
    return {.username = params.getString(KEY_DB_USERNAME),
            .passwordMd5 = params.getString(KEY_PASSWORD),
            .version = params.getString(KEY_VERSION),
            .device = readDevice(params)};
}

ForceRenameRequest readForceRenameRequest(const TypedObject& params) {
    return {params.getString(KEY_DB_USERNAME)};
}

CredentialsCheck checkCredentialsAnswer(const TypedObject& params) {
    CredentialsCheck check{.saysSuccess = params.has(KEY_SUCCESS)};
    if (!check.saysSuccess)
        check.lacking = {KEY_SUCCESS};
    else if (params.getBool(KEY_SUCCESS))
        check.lacking = params.missing({KEY_DB_USER_ID, KEY_LANGUAGE});
    if (!check.lacking.empty())
        check.missing = params.missing({KEY_SUCCESS, KEY_DB_USER_ID, KEY_LANGUAGE});
    return check;
}

SignInAnswer readSignInAnswer(const TypedObject& params) {
    SignInAnswer answer{.language = params.getString(KEY_LANGUAGE),
                        .isAdmin = params.getBool(KEY_IS_ADMIN),
                        .isTestUser = params.getBool(KEY_IS_TEST_USER),
                        .tutorialFinished = params.getBool(KEY_TUTORIAL_FINISHED),
                        .matchmakingProtocol = params.getInt(KEY_MATCHMAKING_PROTOCOL),
                        .supportSchema = params.getInt(KEY_SUPPORT_SCHEMA),
                        .userId = params.getInt(KEY_DB_USER_ID),
                        .username = params.getString(KEY_DB_USERNAME),
                        .playerTag = params.getString(KEY_PLAYER_TAG),
                        .supportLink = params.optString(KEY_SUPPORT_LINK),
                        .usernameReportBlockedUntil = params.optLong(KEY_USERNAME_REPORT_BLOCKED_UNTIL),
                        .deck = optStrings(params, KEY_DECK),
                        .tank = optStrings(params, KEY_TANK),
                        .requiresRename = optFlag(params, KEY_REQUIRES_RENAME)};
    if (params.has(KEY_TELEMETRY_SCHEMA) || params.has(KEY_TELEMETRY_ACCOUNT_ID) ||
        params.has(KEY_TELEMETRY_ENVIRONMENT) || params.has(KEY_TELEMETRY_SERVER_ID)) {
        answer.telemetry = SignInTelemetry{.schema = params.getInt(KEY_TELEMETRY_SCHEMA),
                                           .accountId = params.getString(KEY_TELEMETRY_ACCOUNT_ID),
                                           .environment = params.getString(KEY_TELEMETRY_ENVIRONMENT),
                                           .serverId = readText(params, KEY_TELEMETRY_SERVER_ID)};
    }
    if (params.has(KEY_RENAME_REASON_CODE) || params.has(KEY_RENAME_REQUIRED_AT) || params.has(KEY_ENFORCEMENT_ID)) {
        answer.rename = RenameDemand{.enforcementId = params.optInt(KEY_ENFORCEMENT_ID),
                                     .reportId = params.optInt(KEY_REPORT_ID),
                                     .reasonCode = params.getString(KEY_RENAME_REASON_CODE),
                                     .requiredAt = params.getString(KEY_RENAME_REQUIRED_AT),
                                     .status = params.getString(KEY_ENFORCEMENT_STATUS),
                                     .reportedUsername = params.getString(KEY_REPORTED_USERNAME),
                                     .targetPlayerTag = params.getString(KEY_TARGET_PLAYER_TAG)};
    }
    return answer;
}

SignInRefused readSignInRefused(const TypedObject& params) {
    return {.enforcementId = params.optInt(KEY_ENFORCEMENT_ID),
            .banReason = readText(params, KEY_REASON_CODE),
            .expiresAt = params.optLong(KEY_EXPIRES_AT),
            .durationMinutes = params.optInt(KEY_DURATION_MINUTES),
            .supportLink = params.optString(KEY_SUPPORT_LINK)};
}

ForceRenameAnswer readForceRenameAnswer(const TypedObject& params) {
    return {params.getString(KEY_DB_USERNAME), optFlag(params, KEY_REQUIRES_RENAME)};
}

}  // namespace brannoc

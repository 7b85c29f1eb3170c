#include "client/server/traffic/SessionTraffic.h"

#include "client/config/BuildConfig.h"
#include "client/lang/LanguageLoader.h"
#include "client/server/ServerManager.h"
#include "client/server/hub/HubDiagnostics.h"
#include "client/server/hub/LivenessWatch.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/server/model/UserData.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/util/PlatformUtil.h"
#include "client/util/SaveAuth.h"
#include "client/util/StringUtil.h"
#include "platform/core/CurrentException.h"
#include "platform/core/Runtime.h"
#include "platform/net/GameServerClient.h"
#include "protocol/Account.h"
#include "protocol/Common.h"
#include "protocol/Matchmaking.h"
#include "protocol/Player.h"
#include "protocol/Session.h"
#include "protocol/Telemetry.h"

namespace brannoc {
namespace {

/// What diagnostics call the zone login.
constexpr char ZONE_LOGIN[] = "zone_login";

CredentialsResult readCredentials(const TypedObject& params) {
    CredentialsResult result{Outcome::read(params)};
    result.enforcementID = params.optInt(KEY_ENFORCEMENT_ID);
    if (!result.success) {
        result.expiresAt = params.optLong(KEY_EXPIRES_AT);
        result.durationMinutes = params.optInt(KEY_DURATION_MINUTES);
        return result;
    }
    result.supportSchema = params.getInt(KEY_SUPPORT_SCHEMA);
    result.userID = params.getInt(KEY_DB_USER_ID);
    result.language = params.getString(KEY_LANGUAGE);
    result.isAdmin = params.getBool(KEY_IS_ADMIN);
    result.isTestUser = params.getBool(KEY_IS_TEST_USER);
    result.tutorialFinished = params.getBool(KEY_TUTORIAL_FINISHED);
    result.usernameReportBlockedUntil = params.getLong(KEY_USERNAME_REPORT_BLOCKED_UNTIL);
    result.requiresRename = params.getBool(KEY_REQUIRES_RENAME);
    result.rename = {params.optInt(KEY_REPORT_ID),
                     params.getString(KEY_TARGET_PLAYER_TAG),
                     params.getString(KEY_REPORTED_USERNAME),
                     params.getString(KEY_RENAME_REASON_CODE),
                     params.getString(KEY_RENAME_REQUIRED_AT),
                     params.getString(KEY_ENFORCEMENT_STATUS)};
    return result;
}

ForceRenameResult readForceRename(const TypedObject& params) {
    const Outcome outcome = Outcome::read(params);
    return {outcome, params.getString(KEY_DB_USERNAME), params.getBool(KEY_REQUIRES_RENAME, !outcome.success)};
}

}  // namespace

SessionTraffic& SessionTraffic::instance() {
    return service<SessionTraffic>();
}

SessionTraffic::SessionTraffic() {
    listen(hub(), hook::CLIENT_CREATED, &SessionTraffic::logOut);
    listen(hub(), hook::SESSION_ENDING, &SessionTraffic::logOut);
    listenToClient(notice::LOGIN, &SessionTraffic::onLogin);
    listenToClient(notice::LOGIN_ERROR, &SessionTraffic::onLoginError);
    route(CMD_CREATE_USER, &SessionTraffic::onSignup);
    route(CMD_VALIDATE_CREDENTIALS, &SessionTraffic::onCredentials);
    route(CMD_FORCE_RENAME, [this](const TypedObject& params) {
        const ForceRenameResult result = readForceRename(params);
        if (result.success && !result.username.empty())
            UserData::instance().applyName({.username = result.username});
        publish(FORCE_RENAME_RESULT, result);
    });
}

void SessionTraffic::login(std::string_view username) {
    if (!connection())
        return;
    connection()->login(username, {{KEY_APP_PLATFORM, PlatformUtil::platform()},
                                   {KEY_VERSION, PlatformUtil::appVersion()},
                                   {KEY_STORE_NAME, BuildConfig::market()},
                                   {KEY_LANGUAGE, LanguageLoader::instance().currentLanguageId()}});
}

void SessionTraffic::signup(std::string_view username, std::string_view language, std::string_view firstVersion,
                            std::string_view passwordMd5) {
    _signUpPasswordMd5 = passwordMd5.empty() ? hashPassword(StringUtil::generateRandomString()) : passwordMd5;
    authenticate(REQ_USER_SIGNUP, "signup",
                 {{KEY_DB_USERNAME, username},
                  {KEY_PASSWORD, _signUpPasswordMd5},
                  {KEY_EMAIL, ""},
                  {KEY_LANGUAGE, language},
                  {KEY_VERSION, firstVersion}});
}

void SessionTraffic::validateCredentials(std::string_view username, std::string_view passwordMd5) {
    authenticate(REQ_VALIDATE_CREDENTIALS, "login",
                 {{KEY_DB_USERNAME, username}, {KEY_PASSWORD, passwordMd5}, {KEY_VERSION, PlatformUtil::appVersion()}});
}

void SessionTraffic::requestForceRename(std::string_view username) {
    if (!username.empty())
        sendToZone(REQ_FORCE_RENAME, TypedObject{{KEY_DB_USERNAME, username}});
}

bool SessionTraffic::purchaseSessionReady() const {
    return Hub::isConnected() && isLoggedIn() && UserData::instance().userID() > 0;
}

void SessionTraffic::logOut() {
    ServerManager::instance().setLoggedIn(false);
    _authenticatedUserId.reset();
}

void SessionTraffic::authenticate(std::string_view request, std::string_view method, TypedObject params) {
    if (!connection())
        return;
    publish(hook::AUTH_STARTING);
    TelemetryManager::instance().authStart(method);
    params.put(KEY_MATCHMAKING_PROTOCOL, MATCHMAKING_PROTOCOL).put(KEY_STORE_NAME, BuildConfig::market());
    params.put(KEY_DEVICE_ID, PlatformUtil::getDeviceId()).put(KEY_DEVICE_STR, PlatformUtil::getDeviceDescription());
    sendToZone(request, params);
}

void SessionTraffic::concludeAuthentication(const TypedObject& params) {
    TelemetryManager& telemetry = TelemetryManager::instance();
    if (!params.getBool(KEY_SUCCESS))
        return telemetry.authResult("failure", "credentials_rejected");

    TelemetrySession session{.user = params.getInt(KEY_DB_USER_ID),
                             .analyticsUser = params.getString(KEY_TELEMETRY_ACCOUNT_ID),
                             .environment = params.getString(KEY_TELEMETRY_ENVIRONMENT),
                             .server = params.getString(KEY_TELEMETRY_SERVER_ID, Hub::serverTargetName()),
                             .testUser = params.getBool(KEY_IS_TEST_USER)};
    if (params.getInt(KEY_TELEMETRY_SCHEMA) >= TELEMETRY_SCHEMA) {
        session.sender = [this](const std::string& body) {
            return sendToZone(REQ_TELEMETRY_BATCH, TypedObject{{KEY_TELEMETRY_BATCH, body}});
        };
    }
    telemetry.attach(std::move(session));
    telemetry.authResult("success");
}

void SessionTraffic::onLogin(const notice::Login& login) {
    const TypedObject* const answer = login.data ? &*login.data : nullptr;
    const GameServerClient* const client = connection();
    try {
        LoginResult result = readLoginAnswer(answer);
        if (!result.missing.empty())
            HubDiagnostics::instance().logMissingExtensionParams(ZONE_LOGIN, result.missing, answer, Severity::Error);
        result.playerID = login.user.id;
        result.playerName = login.user.name;
        if (result.username.empty())
            result.username = login.user.name;
        publish(LOGIN, result);

        // A listener may have dropped this connection, or begun another.
        if (!result.success || connection() != client)
            return;
        ServerManager::instance().setLoggedIn(true);
        LivenessWatch::instance().start();
    } catch (const std::exception& error) {
        printLine("Login answer failed:", error.what());
        if (isLoggedIn())
            RecordTraffic::instance().requestRecordEvent(
                "error", Value::object({{"error", "login_payload_parse_failed"}, {"message", error.what()}}));
        // Even after the sign-in went out: the hub stays signed out, and the shell offers to try again.
        publish(LOGIN, {.errorMessage = "invalid_login_payload_exception"});
    }
}

void SessionTraffic::onLoginError(const notice::Failure& failure) {
    const std::string code = failure.code != 0 ? concat(failure.code) : "login_error";
    TelemetryManager::instance().emit(
        "startup_gate_result", Value::object({{"gate", ZONE_LOGIN}, {"result", "failure"}, {"error_code", code}}),
        false);
    publish(LOGIN, {.errorMessage = failure.message, .errorCode = failure.code});
}

void SessionTraffic::onSignup(const TypedObject& params) {
    hub().dispatch(hook::AUTH_ANSWERED, {params});
    SignupResult result{Outcome::read(params)};
    if (result.success) {
        result.supportSchema = params.getInt(KEY_SUPPORT_SCHEMA);
        result.userID = params.getInt(KEY_DB_USER_ID);
        result.playerTag = params.getString(KEY_PLAYER_TAG);
        result.username = params.getString(KEY_DB_USERNAME);
        result.passwordMd5 = _signUpPasswordMd5;
        result.deck = params.getStrings(KEY_DECK);
        result.tank = params.getStrings(KEY_TANK);
        _authenticatedUserId = result.userID;
    }
    concludeAuthentication(params);
    publish(SIGNUP, std::move(result));
}

void SessionTraffic::onCredentials(const TypedObject& params) {
    hub().dispatch(hook::AUTH_ANSWERED, {params});
    if (params.has(KEY_SUCCESS))
        _authenticatedUserId.reset();
    CredentialsResult result = readCredentials(params);
    if (!requireKeys(CMD_VALIDATE_CREDENTIALS, params, {KEY_SUCCESS}) ||
        (result.success && !requireKeys(CMD_VALIDATE_CREDENTIALS, params, {KEY_DB_USER_ID, KEY_LANGUAGE}))) {
        // The sign-in waits for an answer, and is told at once that this one cannot be used.
        result.missing = params.missing({KEY_SUCCESS, KEY_DB_USER_ID, KEY_LANGUAGE});
        result.success = false;
        return publish(CREDENTIALS_VALIDATION, result);
    }
    // A proven account has the support page that its answer names, or none; a refusal replaces it only with one.
    if (const auto link = params.optString(KEY_SUPPORT_LINK); link || result.success)
        UserData::instance().applySupportLink(link.value_or(""));

    concludeAuthentication(params);
    publish(CREDENTIALS_VALIDATION, result);
    if (!result.success || !Hub::isConnected())
        return;
    _authenticatedUserId = result.userID;
    publish(hook::AFTER_CREDENTIALS_VALIDATION);
}

}  // namespace brannoc

/*
 * Takes a connection from the zone login to a proven account. `login` is answered in `onLogin`,
 * which marks the hub logged in; `signup` and `validateCredentials` go out through `authenticate`,
 * and their answers return to `onSignup` and `onCredentials`, which report to telemetry and
 * publish the result. `_authenticatedUserId` holds the account proven on this connection, and
 * `_signUpPasswordMd5` the digest of the last sign-up for its answer. `logOut` clears the login
 * flag and the proven account when a client is created or a session ends.
 */
#include "client/server/traffic/SessionTraffic.h"

#include "client/config/BuildConfig.h"
#include "client/lang/LanguageLoader.h"
#include "client/server/ServerManager.h"
#include "client/server/hub/AccountScope.h"
#include "client/server/hub/HubDiagnostics.h"
#include "client/server/hub/LivenessWatch.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/server/model/UserData.h"
#include "client/telemetry/StartupGateEvent.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/util/PlatformUtil.h"
#include "client/util/SaveAuth.h"
#include "client/util/StringUtil.h"
#include "platform/core/CurrentException.h"
#include "platform/core/Runtime.h"
#include "platform/net/GameServerClient.h"
#include "protocol/Account.h"
#include "protocol/Matchmaking.h"
#include "protocol/Session.h"
#include "protocol/Telemetry.h"
#include "protocol/ZoneLogin.h"

namespace brannoc {
namespace {

/// What diagnostics call the zone login.
constexpr char ZONE_LOGIN[] = "zone_login";

SignInDevice thisDevice() {
    return {.matchmakingProtocol = MATCHMAKING_PROTOCOL,
            .store = BuildConfig::market(),
            .deviceId = PlatformUtil::getDeviceId(),
            .description = PlatformUtil::getDeviceDescription()};
}

// The account is read from a refusal as well, since `onCredentials` passes it to AUTH_ANSWERED
// either way. The refusal fields are filled only when the answer is no success.
CredentialsResult readCredentials(const TypedObject& params) {
    CredentialsResult result{Outcome::read(params)};
    result.account = readSignInAnswer(params);
    if (!result.success) {
        result.refusal = fromWireName<SignInRefusal>(result.messageId);
        result.refused = readSignInRefused(params);
    }
    return result;
}

ForceRenameResult readForceRename(const TypedObject& params) {
    const Outcome outcome = Outcome::read(params);
    const ForceRenameAnswer answer = readForceRenameAnswer(params);
    // When the answer does not say whether a rename is still needed, the outcome decides: a
    // success gives false, a failure true.
    return {outcome, answer.username, answer.requiresRename.value_or(!outcome.success)};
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
        // A success without a name changes neither the player nor the stored account, so an empty
        // name cannot blank them.
        if (result.success && !result.username.empty()) {
            UserData::instance().applyName({.username = result.username});
            Save::renameAuthObject(result.username);
        }
        publish(FORCE_RENAME_RESULT, result);
    });
}

void SessionTraffic::login(std::string_view username) {
    if (!connection())
        return;
    connection()->login(username,
                        zoneLoginParams({.platform = PlatformUtil::platform(),
                                         .version = PlatformUtil::appVersion(),
                                         .store = BuildConfig::market(),
                                         .language = std::string(LanguageLoader::instance().currentLanguageId())}));
}

void SessionTraffic::signup(std::string_view username, std::string_view language, std::string_view firstVersion,
                            std::string_view passwordMd5) {
    // Kept as a member because `onSignup` must return it with the new account. Of a made-up
    // password only the digest is kept. It is replaced even when there is no connection and
    // nothing is sent.
    _signUpPasswordMd5 = passwordMd5.empty() ? hashPassword(StringUtil::generateRandomString()) : passwordMd5;
    if (!connection())
        return;
    authenticate(REQ_USER_SIGNUP, "signup",
                 signUpParams({.username = std::string(username),
                               .passwordMd5 = _signUpPasswordMd5,
                               .language = std::string(language),
                               .version = std::string(firstVersion),
                               .device = thisDevice()}));
}

void SessionTraffic::validateCredentials(std::string_view username, std::string_view passwordMd5) {
    if (!connection())
        return;
    authenticate(REQ_VALIDATE_CREDENTIALS, "login",
                 credentialsParams({.username = std::string(username),
                                    .passwordMd5 = std::string(passwordMd5),
                                    .version = PlatformUtil::appVersion(),
                                    .device = thisDevice()}));
}

void SessionTraffic::requestForceRename(std::string_view username) {
    if (!username.empty())
        sendToZone(REQ_FORCE_RENAME, forceRenameParams({std::string(username)}));
}

bool SessionTraffic::purchaseSessionReady() const {
    return Hub::isConnected() && isLoggedIn() && hasAccount();
}

void SessionTraffic::logOut() {
    ServerManager::instance().setLoggedIn(false);
    _authenticatedUserId.reset();
}

// The hook and the telemetry hear of the attempt before the request leaves, so both know of it
// when the answer comes. Whether the request left is not passed on to the caller.
void SessionTraffic::authenticate(std::string_view request, std::string_view method, const TypedObject& params) {
    publish(hook::AUTH_STARTING);
    TelemetryManager::instance().authStart(method);
    sendToZone(request, params);
}

// Tells telemetry how a sign-up or a credential check ended. A refusal attaches no session; a
// success attaches one before the result is told.
void SessionTraffic::concludeAuthentication(bool success, const SignInAnswer& account) {
    TelemetryManager& telemetry = TelemetryManager::instance();
    if (!success)
        return telemetry.authResult("failure", "credentials_rejected");

    const SignInTelemetry told = account.telemetry.value_or(SignInTelemetry());
    TelemetrySession session{.user = account.userId,
                             .analyticsUser = told.accountId,
                             .environment = told.environment,
                             .server = told.serverId.value_or(std::string(Hub::serverTargetName())),
                             .testUser = account.isTestUser};
    // Below TELEMETRY_SCHEMA the session gets no sender. With one, a batch goes out as a zone
    // request, and the returned value says whether it left.
    if (told.schema >= TELEMETRY_SCHEMA) {
        session.sender = [this](const std::string& body) {
            return sendToZone(REQ_TELEMETRY_BATCH, telemetryBatchParams(body));
        };
    }
    telemetry.attach(std::move(session));
    telemetry.authResult("success");
}

void SessionTraffic::onLogin(const notice::Login& login) {
    const TypedObject* const answer = login.data ? &*login.data : nullptr;
    const GameServerClient* const client = connection();
    try {
        LoginResult result = readLoginResult(answer);
        // Missing keys are logged as an error but do not stop the login at this point;
        // `result.success` decides that further down.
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
        // Reached only when the login succeeded and the connection is still the same. Marking a
        // newer connection logged in would let `purchaseSessionReady` and the social follow claim
        // pass before its own login was answered.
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
    // A failure without a code goes to telemetry as login_error, while code 6 becomes the text 6.
    // Listeners of LOGIN get the number as it came, 0 included.
    const std::string code = failure.code != 0 ? concat(failure.code) : "login_error";
    TelemetryManager::instance().emit(
        STARTUP_GATE_EVENT,
        StartupGateEvent{.gate = ZONE_LOGIN, .result = GateResult::Failure, .errorCode = code}.document(), false);
    publish(LOGIN, {.errorMessage = failure.message, .errorCode = failure.code});
}

// AUTH_ANSWERED carries the account as it was read, even from a refusal; SIGNUP carries an empty
// one then. The proven id is set before SIGNUP is published, so its listeners can already read it.
void SessionTraffic::onSignup(const TypedObject& params) {
    SignupResult result{Outcome::read(params), readSignInAnswer(params)};
    hub().dispatch(hook::AUTH_ANSWERED, {result.success, result.account});
    if (result.success) {
        result.passwordMd5 = _signUpPasswordMd5;
        _authenticatedUserId = result.account.userId;
    } else {
        result.account = SignInAnswer();
    }
    concludeAuthentication(result.success, result.account);
    publish(SIGNUP, std::move(result));
}

void SessionTraffic::onCredentials(const TypedObject& params) {
    CredentialsResult result = readCredentials(params);
    hub().dispatch(hook::AUTH_ANSWERED, {result.success, result.account});
    const CredentialsCheck check = checkCredentialsAnswer(params);
    // A verdict either way ends what was proven before, and only a success further down sets an
    // account again. An answer without a verdict leaves the earlier proof standing.
    if (check.saysSuccess)
        _authenticatedUserId.reset();
    if (!check.lacking.empty()) {
        HubDiagnostics::instance().logMissingExtensionParams(CMD_VALIDATE_CREDENTIALS, check.lacking, &params,
                                                             Severity::Error);
        // The sign-in waits for an answer, and is told at once that this one cannot be used.
        result.missing = check.missing;
        result.saysSuccess = check.saysSuccess;
        result.success = false;
        return publish(CREDENTIALS_VALIDATION, result);
    }
    // A proven account has the support page that its answer names, or none; a refusal replaces it only with one.
    if (const auto link = result.success ? result.account.supportLink : result.refused.supportLink;
        link || result.success)
        UserData::instance().applySupportLink(link.value_or(""));

    concludeAuthentication(result.success, result.account);
    publish(CREDENTIALS_VALIDATION, result);
    // A listener may have closed the connection while the result was published. Then no account is
    // recorded as proven and the hook is not raised.
    if (!result.success || !Hub::isConnected())
        return;
    // Unlike after a sign-up, listeners of CREDENTIALS_VALIDATION do not find the new id yet. It
    // must be set before the hook, because `SocialFollowClaim::flush` runs on that and reads it.
    _authenticatedUserId = result.account.userId;
    publish(hook::AFTER_CREDENTIALS_VALIDATION);
}

}  // namespace brannoc

#include "localserver/accounts/SignIn.h"
#include "protocol/Account.h"
#include "protocol/Common.h"
#include "protocol/Matchmaking.h"
#include "protocol/Session.h"

namespace brannoc::localserver {
namespace {

constexpr std::size_t MAX_DEVICE_FACT_LENGTH = 128;
/// How long a sign-up whose answer was lost can be asked again for the account that it made.
constexpr Millis SIGNUP_REPEAT_LIFETIME = DAY_MS;

TypedObject describe(const Ban& ban) {
    TypedObject details{{KEY_REASON_CODE, ban.reason}, {KEY_ENFORCEMENT_ID, ban.id}, {KEY_EXPIRES_AT, ban.until}};
    if (ban.until)
        details.put(KEY_DURATION_MINUTES, static_cast<int>((ban.until - ban.since) / MINUTE_MS));
    return details;
}

TypedObject describe(const RenameOrder& order, const Account& account) {
    return {{KEY_ENFORCEMENT_ID, order.id},
            {KEY_RENAME_REASON_CODE, order.reason},
            {KEY_RENAME_REQUIRED_AT, isoText(order.since)},
            {KEY_ENFORCEMENT_STATUS, "active"},
            {KEY_REPORTED_USERNAME, account.name},
            {KEY_TARGET_PLAYER_TAG, account.tag}};
}

}  // namespace

SignIn::SignIn(Server& server) : Feature(server) {
    answer(REQ_USER_SIGNUP, CMD_CREATE_USER, &SignIn::signUp).beforeSignIn();
    answer(REQ_VALIDATE_CREDENTIALS, CMD_VALIDATE_CREDENTIALS, &SignIn::validate).beforeSignIn();
    answer(REQ_FORCE_RENAME, CMD_FORCE_RENAME, &SignIn::forceRename).beforeSignIn();
    faults().declare("auth-error", "Sign-ups and validations fail as if the database were down.");
    faults().declare("validation-incomplete", "Validations succeed without naming the player or the language.");
}

TypedObject SignIn::signUp(const Request& request) {
    require(!faults().isOn("auth-error"), "signup_failure");
    const std::string language = cutToLength(request.params.getString(KEY_LANGUAGE, "en"), MAX_DEVICE_FACT_LENGTH);
    UserId user = signedUpBefore(request, language);
    // A connection that has an account may only hear of it again.
    require(!request.user || request.user == user, "signup_failure");
    if (!user) {
        // First, so that a sign-up that waits for its hash has done nothing yet.
        const std::string passwordHash = _accounts.hashPassword(request.params.getString(KEY_PASSWORD));
        user = _accounts
                   .create({.name = request.params.getString(KEY_DB_USERNAME),
                            .passwordHash = passwordHash,
                            .language = language})
                   .id;
    }
    noteDevice(user, request.params);
    TypedObject result = sessionKeys(request, user);
    sessions().signIn(request.session, user, _accounts.get(user).name);
    return result;
}

UserId SignIn::signedUpBefore(const Request& request, std::string_view language) {
    const std::string name = request.params.getString(KEY_DB_USERNAME);
    const UserId earlier = _accounts.byName(name);
    if (!earlier)
        return 0;
    const Account& account = _accounts.get(earlier);
    require(!account.resident && account.name == name && now() - account.createdAt < SIGNUP_REPEAT_LIFETIME,
            "account_name_taken");
    // Checked as a sign-in is, so that a repeat is no way around the wait for wrong guesses.
    const bool isSame =
        _accounts.authenticate(name, request.params.getString(KEY_PASSWORD), request.session.address) == earlier;
    require(isSame && account.language == language, "account_name_taken");
    if (_accounts.isBanned(earlier))
        throw Refusal("auth_banned", describe(*account.ban).merge(supportLink(request)));
    return earlier;
}

TypedObject SignIn::validate(const Request& request) {
    require(!faults().isOn("auth-error"), "auth_server_error");
    const UserId user = _accounts.authenticate(request.params.getString(KEY_DB_USERNAME),
                                               request.params.getString(KEY_PASSWORD), request.session.address);
    if (!user)
        throw Refusal("auth_wrong_credentials", supportLink(request));
    const Account& account = _accounts.get(user);
    if (_accounts.isBanned(user))
        throw Refusal("auth_banned", describe(*account.ban).merge(supportLink(request)));
    if (faults().isOn("validation-incomplete"))
        return {};

    noteDevice(user, request.params);
    TypedObject result = sessionKeys(request, user).put(KEY_REQUIRES_RENAME, account.renameOrder.has_value());
    if (account.renameOrder) {
        request.session.renamingUser = user;
        return result.merge(describe(*account.renameOrder, account));
    }
    sessions().signIn(request.session, user, account.name);
    return result;
}

TypedObject SignIn::forceRename(const Request& request) {
    const UserId user = request.session.renamingUser;
    require(user && !_accounts.isBanned(user), "validation_failure");
    const std::string name = request.params.getString(KEY_DB_USERNAME);
    require(_accounts.byName(name) != user, "account_name_unchanged");
    _accounts.rename(user, name);
    Account& account = _accounts.edit(user);
    account.renameOrder.reset();
    sessions().signIn(request.session, user, account.name);
    return {{KEY_DB_USERNAME, account.name}, {KEY_REQUIRES_RENAME, false}};
}

void SignIn::noteDevice(UserId user, const TypedObject& params) {
    Account& account = _accounts.edit(user);
    account.deviceId = cutToLength(params.getString(KEY_DEVICE_ID), MAX_DEVICE_FACT_LENGTH);
    account.appVersion = cutToLength(params.getString(KEY_VERSION), MAX_DEVICE_FACT_LENGTH);
    account.store = cutToLength(params.getString(KEY_STORE_NAME), MAX_DEVICE_FACT_LENGTH);
}

TypedObject SignIn::sessionKeys(const Request& request, UserId user) {
    const Account& account = _accounts.get(user);
    TypedObject keys{{KEY_LANGUAGE, account.language},
                     {KEY_IS_ADMIN, account.admin},
                     {KEY_IS_TEST_USER, account.testUser},
                     {KEY_TUTORIAL_FINISHED, account.tutorialFinished},
                     {KEY_MATCHMAKING_PROTOCOL, MATCHMAKING_PROTOCOL},
                     {KEY_SUPPORT_SCHEMA, SUPPORT_SCHEMA}};
    keys.merge(_accounts.identity(user)).merge(supportLink(request));
    hooks().validationAnswer(user, keys);
    return keys;
}

TypedObject SignIn::supportLink(const Request& request) {
    return {{KEY_SUPPORT_LINK, server().web().httpUrl(request.session, "/support")}};
}

}  // namespace brannoc::localserver

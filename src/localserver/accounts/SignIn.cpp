/*
 * Turns a connection into a signed-in session in one of three ways: a new account, a proof of name
 * and password, or a rename that was demanded. signUp and validate both note the device, build
 * their answer in signedIn and then open the session; a repeated sign-up passes the same ban check
 * as a proof. When a rename is due, validate leaves the user in the session's renamingUser instead
 * of signing in, and forceRename finishes from there. Refusals are thrown, so nothing after them
 * runs.
 */
#include "localserver/accounts/SignIn.h"
#include "protocol/Account.h"
#include "protocol/Matchmaking.h"
#include "protocol/Session.h"
#include "protocol/SignIn.h"

namespace brannoc::localserver {
namespace {

constexpr std::size_t MAX_DEVICE_FACT_LENGTH = 128;
/// How long a sign-up whose answer was lost can be asked again for the account that it made.
constexpr Millis SIGNUP_REPEAT_LIFETIME = DAY_MS;

RenameDemand describe(const RenameOrder& order, const Account& account) {
    return {.enforcementId = order.id,
            .reasonCode = order.reason,
            .requiredAt = isoText(order.since),
            .status = "active",
            .reportedUsername = account.name,
            .targetPlayerTag = account.tag};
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
    require(!faults().isOn("auth-error"), SignInRefusal::SignupFailed);
    const SignUpRequest signUp = readSignUpRequest(request.params);
    // Cut before it is compared or stored, so a repeated sign-up with an overlong language still
    // equals what the first one saved.
    const std::string language = cutToLength(signUp.language.value_or("en"), MAX_DEVICE_FACT_LENGTH);
    UserId user = signedUpBefore(request, signUp, language);
    // A connection that has an account may only hear of it again.
    require(!request.user || request.user == user, SignInRefusal::SignupFailed);
    if (!user) {
        // First, so that a sign-up that waits for its hash has done nothing yet.
        const std::string passwordHash = _accounts.hashPassword(signUp.passwordMd5);
        user = _accounts.create({.name = signUp.username, .passwordHash = passwordHash, .language = language}).id;
    }
    noteDevice(user, signUp.version, signUp.device);
    const SignInAnswer answer = signedIn(request, user);
    sessions().signIn(request.session, user, _accounts.get(user).name);
    return signInAnswerParams(answer);
}

UserId SignIn::signedUpBefore(const Request& request, const SignUpRequest& signUp, std::string_view language) {
    const UserId earlier = _accounts.byName(signUp.username);
    if (!earlier)
        return 0;
    const Account& account = _accounts.get(earlier);
    // The spelling must match the stored name exactly. An account made 23 hours ago can be asked
    // for again, one made 25 hours ago can't, and a resident's can't at any age.
    require(!account.resident && account.name == signUp.username && now() - account.createdAt < SIGNUP_REPEAT_LIFETIME,
            SignInRefusal::NameTaken);
    // Checked as a sign-in is, so that a repeat is no way around the wait for wrong guesses.
    const bool isSame = _accounts.authenticate(signUp.username, signUp.passwordMd5, request.session.address) == earlier;
    // A wrong password and another language give the same refusal as a taken name.
    require(isSame && account.language == language, SignInRefusal::NameTaken);
    if (_accounts.isBanned(earlier))
        refuseBanned(request, account);
    return earlier;
}

TypedObject SignIn::validate(const Request& request) {
    require(!faults().isOn("auth-error"), SignInRefusal::ServerFault);
    const CredentialsRequest proof = readCredentialsRequest(request.params);
    const UserId user = _accounts.authenticate(proof.username, proof.passwordMd5, request.session.address);
    if (!user)
        throw Refusal(wireName(SignInRefusal::WrongCredentials),
                      signInRefusedParams({.supportLink = supportLink(request)}));
    const Account& account = _accounts.get(user);
    if (_accounts.isBanned(user))
        refuseBanned(request, account);
    // Leaves before the device is noted and the session opened, so the client gets a success with
    // an empty answer and no sign-in.
    if (faults().isOn("validation-incomplete"))
        return {};

    noteDevice(user, proof.version, proof.device);
    SignInAnswer answer = signedIn(request, user);
    answer.requiresRename = account.renameOrder.has_value();
    if (account.renameOrder) {
        // Not signed in yet: the session remembers whom the password proved, and forceRename takes
        // its user from here.
        request.session.renamingUser = user;
        answer.rename = describe(*account.renameOrder, account);
        return signInAnswerParams(answer);
    }
    sessions().signIn(request.session, user, account.name);
    return signInAnswerParams(answer);
}

TypedObject SignIn::forceRename(const Request& request) {
    // Taken from the session and not from the request, so a client can't name another account. 0
    // means that no rename was demanded on this session. The ban is looked up again, as it may
    // have come since.
    const UserId user = request.session.renamingUser;
    require(user && !_accounts.isBanned(user), SignInRefusal::ValidationFailed);
    const std::string name = readForceRenameRequest(request.params).username;
    // Refuses a name that still leads to this account, which would fulfil the order without a
    // change.
    require(_accounts.byName(name) != user, SignInRefusal::NameUnchanged);
    // Comes before the order is cleared, so a rename that throws leaves the order standing.
    _accounts.rename(user, name);
    Account& account = _accounts.edit(user);
    account.renameOrder.reset();
    sessions().signIn(request.session, user, account.name);
    return forceRenameAnswerParams({.username = account.name, .requiresRename = false});
}

// Needs account.ban to be set; both callers ask isBanned first.
void SignIn::refuseBanned(const Request& request, const Account& account) {
    const Ban& ban = *account.ban;
    SignInRefused refused{
        .enforcementId = ban.id, .banReason = ban.reason, .expiresAt = ban.until, .supportLink = supportLink(request)};
    // A ban without an end gets no duration. Whole minutes are counted: 90 minutes and 30 seconds
    // give 90.
    if (ban.until)
        refused.durationMinutes = static_cast<int>((ban.until - ban.since) / MINUTE_MS);
    throw Refusal(wireName(SignInRefusal::Banned), signInRefusedParams(refused));
}

// Overwrites what was known, so the account holds the device of its latest sign-up or validation.
void SignIn::noteDevice(UserId user, std::string_view version, const SignInDevice& device) {
    Account& account = _accounts.edit(user);
    account.deviceId = cutToLength(device.deviceId, MAX_DEVICE_FACT_LENGTH);
    account.appVersion = cutToLength(version, MAX_DEVICE_FACT_LENGTH);
    account.store = cutToLength(device.store, MAX_DEVICE_FACT_LENGTH);
}

SignInAnswer SignIn::signedIn(const Request& request, UserId user) {
    const Account& account = _accounts.get(user);
    SignInAnswer answer{.language = account.language,
                        .isAdmin = account.admin,
                        .isTestUser = account.testUser,
                        .tutorialFinished = account.tutorialFinished,
                        .matchmakingProtocol = MATCHMAKING_PROTOCOL,
                        .supportSchema = SUPPORT_SCHEMA,
                        .userId = account.id,
                        .username = account.name,
                        .playerTag = account.tag,
                        .supportLink = supportLink(request)};
    // Runs last, so that other features find the account's facts filled in. validate sets
    // requiresRename and rename afterwards.
    hooks().validationAnswer(user, answer);
    return answer;
}

std::string SignIn::supportLink(const Request& request) {
    return server().web().httpUrl(request.session, "/support");
}

}  // namespace brannoc::localserver

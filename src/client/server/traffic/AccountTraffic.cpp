/*
 * Sends the account's requests and publishes the server's answers as events. The senders return
 * without waiting for an answer; that arrives later through the commands wired up in the
 * constructor. Most answers are only read and passed on, while a name change and the server's
 * clock are first applied to UserData, so that listeners find it up to date. Passwords are hashed
 * before they enter a request.
 */
#include "client/server/traffic/AccountTraffic.h"

#include "client/server/hub/HubDiagnostics.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/SessionTraffic.h"
#include "client/util/SaveAuth.h"
#include "client/util/StringUtil.h"
#include "platform/core/Runtime.h"
#include "protocol/Account.h"

namespace brannoc {
namespace {

// Without a stored login, a default AccountRecord stands in, so the caller gets that record's
// digest field and no error.
std::string storedPasswordHash() {
    return Save::readAuthObject().value_or(AccountRecord()).passwordMd5;
}

// The code is sent as a number, taken from the start of the typed text. The password digest stays
// at its default here; only recovery by code fills it in.
EmailVerification verification(std::string_view code, std::string_view email) {
    return {.code = static_cast<int>(StringUtil::parseLeadingInteger(code)), .email = std::string(email)};
}

NameChange readNameChange(const TypedObject& params) {
    return {Outcome::read(params), readNameChangeAnswer(params)};
}

RecoveredAccount readRecoveredAccount(const TypedObject& params) {
    return {Outcome::read(params), readRecoveredIdentity(params)};
}

ReviewStateResult readReviewStep(const TypedObject& params) {
    return {Outcome::read(params), readReviewAnswer(params)};
}

}  // namespace

AccountTraffic& AccountTraffic::instance() {
    return service<AccountTraffic>();
}

AccountTraffic::AccountTraffic() {
    route(CMD_CHANGE_USER_NAME, [this](const TypedObject& params) {
        const NameChange answer = readNameChange(params);
        // A refusal still says how many changes are left.
        UserData::instance().applyName({.username = answer.success ? std::optional(answer.username) : std::nullopt,
                                        .gem = answer.success ? answer.gems : std::nullopt,
                                        .nameChanges = answer.quota});
        // Only a granted name may reach the stored login; after a refusal the old one still has to
        // be there.
        if (answer.success)
            Save::renameAuthObject(answer.username);
        publish(UPDATE_USER_NAME, answer);
    });
    relay(CMD_SUBMIT_EMAIL_ADDRESS, RECEIVE_SUBMIT_EMAIL_RESULT, Outcome::read);
    relay(CMD_BIND_EMAIL_VERIFY, RECEIVE_BIND_EMAIL_VERIFY, Outcome::read);
    relay(CMD_SET_PASSWORD, RECEIVE_SET_PASSWORD_RESULT, Outcome::read);
    // Both ways of recovery share a reader but raise separate events, so a listener can tell which
    // one was answered.
    relay(CMD_RECOVER_ACCOUNT, RECEIVE_RECOVER_ACCOUNT_RESULT, readRecoveredAccount);
    relay(CMD_RECOVER_ACCOUNT_PASSWORD, RECEIVE_RECOVER_ACCOUNT_PASSWORD_RESULT, readRecoveredAccount);
    route(CMD_DATABASE_CURRENT_TIME, [this](const TypedObject& params) {
        const std::int64_t timestamp = readServerClock(params);
        // The clock is applied before the event, so a handler that asks UserData for the time
        // already gets the new one.
        UserData::instance().applyServerClock(timestamp);
        publish(RECEIVE_DB_TIMESTAMP, timestamp);
    });
    relay(CMD_REVIEW_STATE, REVIEW_STATE_RESULT, readReviewStep);
}

void AccountTraffic::requestLanguageChange(std::string_view language) {
    // The choice is made before sending, so it holds even when the request does not go out.
    UserData::instance().chooseLanguage(std::string(language));
    sendRequest(REQ_CHANGE_LANGUAGE, languageChangeParams({std::string(language)}));
}

void AccountTraffic::requestNameChange(std::string_view name, std::optional<std::string_view> password,
                                       std::optional<std::string_view> passwordHash) {
    // A given digest is passed on as it is, since hashing it again would yield a different value.
    // What counts is whether an argument is present: an empty password that is given is still
    // hashed and does not fall back to the stored digest.
    const std::string credential = passwordHash ? std::string(*passwordHash)
                                   : password   ? hashPassword(*password)
                                                : storedPasswordHash();
    sendRequest(REQ_CHANGE_USER_NAME, renameParams({std::string(name), credential}));
}

bool AccountTraffic::requestSetPassword(std::string_view password) {
    // The stored digest goes first as proof and the new one second. Nothing here writes the new
    // digest to the stored login, and the answer is only published.
    return sendRequest(REQ_SET_PASSWORD, passwordChangeParams({storedPasswordHash(), hashPassword(password)}));
}

void AccountTraffic::requestSubmitEmail(std::string_view email, EmailPurpose purpose) {
    sendRequest(REQ_SUBMIT_EMAIL_ADDRESS, emailSubmissionParams({std::string(email), purpose}));
}

void AccountTraffic::requestBindVerificationCode(std::string_view code, std::string_view email) {
    sendRequest(REQ_BIND_EMAIL_VERIFY, emailVerificationParams(verification(code, email)));
}

bool AccountTraffic::requestRecoverAccountWithDigest(std::string_view code, std::string_view email,
                                                     std::string_view passwordMd5) {
    EmailVerification recovery = verification(code, email);
    // This is a digest already and must not be hashed again, unlike the typed password that
    // requestRecoverAccountPassword takes.
    recovery.passwordMd5 = passwordMd5;
    return sendRequest(REQ_RECOVER_ACCOUNT, emailVerificationParams(recovery));
}

bool AccountTraffic::requestRecoverAccountPassword(std::string_view username, std::string_view password) {
    return sendRequest(REQ_RECOVER_ACCOUNT_PASSWORD,
                       passwordRecoveryParams({std::string(username), hashPassword(password)}));
}

void AccountTraffic::requestCurrentTimestamp() {
    sendRequest(REQ_DATABASE_CURRENT_TIME);
}

bool AccountTraffic::requestReviewState(const ReviewRequest& request) {
    // The fields are built outside the try block, so an exception from building them reaches the
    // caller and is not turned into false.
    const TypedObject params = reviewRequestParams(request);
    // Until the purchase session is ready, nothing is sent and the caller gets the same false as
    // for a failed send.
    if (!SessionTraffic::instance().purchaseSessionReady())
        return false;
    // The prompt asks again on its own schedule, so a send that fails is only a request that did not leave.
    try {
        return sendToZone(REQ_REVIEW_STATE, params);
    } catch (const std::exception& error) {
        printLine("Review state request failed:", error.what());
        return false;
    }
}

// No route in the constructor leads here: the record travels inside the player's stats, so whoever
// reads those must pass the fields on.
void AccountTraffic::receiveStatsReview(const TypedObject& params) {
    publish(STATS_REVIEW_STATE, readReviewState(params));
}

}  // namespace brannoc

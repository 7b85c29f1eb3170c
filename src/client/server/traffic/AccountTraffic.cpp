#include "client/server/traffic/AccountTraffic.h"

#include "client/server/hub/HubDiagnostics.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/SessionTraffic.h"
#include "client/util/SaveAuth.h"
#include "client/util/StringUtil.h"
#include "platform/core/Runtime.h"
#include "protocol/Account.h"
#include "protocol/Common.h"
#include "protocol/Player.h"

namespace brannoc {
namespace {

std::string storedPasswordHash() {
    return Save::readAuthObject().value_or(AccountRecord()).passwordMd5;
}

TypedObject verification(std::string_view code, std::string_view email) {
    return {{KEY_VERIFICATION_CODE, static_cast<int>(StringUtil::parseLeadingInteger(code))}, {KEY_EMAIL, email}};
}

NameChange readNameChange(const TypedObject& params) {
    return {Outcome::read(params), params.getString(KEY_DB_USERNAME), params.optInt(KEY_GEM),
            params.optInt(KEY_NAME_CHANGE_CHARGED_GEMS), NameChangeQuota::read(params)};
}

RecoveredAccount readRecoveredAccount(const TypedObject& params) {
    return {Outcome::read(params), params.getInt(KEY_DB_USER_ID), params.getString(KEY_DB_USERNAME),
            params.getString(KEY_PLAYER_TAG)};
}

std::int64_t readTimestamp(const TypedObject& params) {
    return params.getLong(KEY_TIMESTAMP);
}

std::optional<ReviewDocument> readReviewRecord(const TypedObject& params) {
    const TypedValue& state = params[KEY_REVIEW_STATE];
    return state.isObject() ? std::optional(readReviewDocument(state.toValue())) : std::nullopt;
}

ReviewStateResult readReviewState(const TypedObject& params) {
    return {Outcome::read(params), params.getString("requestId"), params.getString("action"), readReviewRecord(params)};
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
                                        .gem = answer.success ? answer.gem : std::nullopt,
                                        .nameChanges = answer.quota});
        publish(UPDATE_USER_NAME, answer);
    });
    relay(CMD_SUBMIT_EMAIL_ADDRESS, RECEIVE_SUBMIT_EMAIL_RESULT, Outcome::read);
    relay(CMD_BIND_EMAIL_VERIFY, RECEIVE_BIND_EMAIL_VERIFY, Outcome::read);
    relay(CMD_SET_PASSWORD, RECEIVE_SET_PASSWORD_RESULT, Outcome::read);
    relay(CMD_RECOVER_ACCOUNT, RECEIVE_RECOVER_ACCOUNT_RESULT, readRecoveredAccount);
    relay(CMD_RECOVER_ACCOUNT_PASSWORD, RECEIVE_RECOVER_ACCOUNT_PASSWORD_RESULT, readRecoveredAccount);
    route(CMD_DATABASE_CURRENT_TIME, [this](const TypedObject& params) {
        const std::int64_t timestamp = readTimestamp(params);
        UserData::instance().applyServerClock(timestamp);
        publish(RECEIVE_DB_TIMESTAMP, timestamp);
    });
    relay(CMD_REVIEW_STATE, REVIEW_STATE_RESULT, readReviewState);
}

void AccountTraffic::requestLanguageChange(std::string_view language) {
    UserData::instance().chooseLanguage(std::string(language));
    sendRequest(REQ_CHANGE_LANGUAGE, TypedObject{{KEY_LANGUAGE, language}});
}

void AccountTraffic::requestNameChange(std::string_view name, std::optional<std::string_view> password,
                                       std::optional<std::string_view> passwordHash) {
    const std::string credential = passwordHash ? std::string(*passwordHash)
                                   : password   ? hashPassword(*password)
                                                : storedPasswordHash();
    sendRequest(REQ_CHANGE_USER_NAME, TypedObject{{KEY_DB_USERNAME, name}, {KEY_PASSWORD, credential}});
}

bool AccountTraffic::requestSetPassword(std::string_view password) {
    return sendRequest(REQ_SET_PASSWORD,
                       TypedObject{{KEY_PASSWORD, storedPasswordHash()}, {KEY_PASSWORD_NEW, hashPassword(password)}});
}

void AccountTraffic::requestSubmitEmail(std::string_view email, EmailPurpose purpose) {
    sendRequest(REQ_SUBMIT_EMAIL_ADDRESS,
                TypedObject{{KEY_EMAIL, email},
                            {KEY_PURPOSE, purpose == EmailPurpose::Bind ? VAL_PURPOSE_BIND : VAL_PURPOSE_RECOVER}});
}

void AccountTraffic::requestBindVerificationCode(std::string_view code, std::string_view email) {
    sendRequest(REQ_BIND_EMAIL_VERIFY, verification(code, email));
}

bool AccountTraffic::requestRecoverAccount(std::string_view code, std::string_view email, std::string_view password) {
    return requestRecoverAccountWithDigest(code, email, hashPassword(password));
}

bool AccountTraffic::requestRecoverAccountWithDigest(std::string_view code, std::string_view email,
                                                     std::string_view passwordMd5) {
    return sendRequest(REQ_RECOVER_ACCOUNT, verification(code, email).put(KEY_PASSWORD, passwordMd5));
}

bool AccountTraffic::requestRecoverAccountPassword(std::string_view username, std::string_view password) {
    return sendRequest(REQ_RECOVER_ACCOUNT_PASSWORD,
                       TypedObject{{KEY_DB_USERNAME, username}, {KEY_PASSWORD, hashPassword(password)}});
}

void AccountTraffic::requestCurrentTimestamp() {
    sendRequest(REQ_DATABASE_CURRENT_TIME);
}

bool AccountTraffic::requestReviewState(std::string_view action, std::string_view requestId, std::string_view promptId,
                                        bool legacyPrompted) {
    const TypedObject params{
        {"action", action}, {"requestId", requestId}, {"promptId", promptId}, {"legacyPrompted", legacyPrompted}};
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

void AccountTraffic::receiveStatsReview(const TypedObject& params) {
    publish(STATS_REVIEW_STATE, readReviewRecord(params));
}

}  // namespace brannoc

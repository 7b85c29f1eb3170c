/*
 * Keeps the stored sign-in record in step with requests whose outcome is not known yet. Each
 * request that leaves puts the digest it carries in a queue under the request's name, and an
 * answer or a rejection takes the oldest entry off that queue. The digest then tells which stored
 * data the outcome concerns, so a late answer to one attempt leaves a newer attempt's data alone.
 * Recovery by password is the exception: it stores nothing until it succeeds.
 */
#include "client/scene/menu/account/AccountCredentials.h"

#include "client/server/hub/Hub.h"
#include "client/server/hub/HubHooks.h"
#include "client/server/hub/ResponseRouter.h"
#include "client/server/traffic/AccountTraffic.h"
#include "client/util/Save.h"
#include "client/util/SaveAuth.h"
#include "client/util/SaveTutorial.h"
#include "client/util/StringUtil.h"
#include "protocol/Account.h"

#include <algorithm>

namespace brannoc {

AccountCredentials::AccountCredentials() {
    EventDispatcher& hub = Hub::events();
    listen(hub, RECEIVE_SET_PASSWORD_RESULT, [this](const Outcome& outcome) {
        if (const auto attempt = take(REQ_SET_PASSWORD)) {
            settlePassword(attempt->passwordMd5, outcome.success);
        }
    });
    listen(hub, RECEIVE_RECOVER_ACCOUNT_RESULT,
           [this](const RecoveredAccount& account) { onRecoveryAnswer(REQ_RECOVER_ACCOUNT, account); });
    listen(hub, RECEIVE_RECOVER_ACCOUNT_PASSWORD_RESULT,
           [this](const RecoveredAccount& account) { onRecoveryAnswer(REQ_RECOVER_ACCOUNT_PASSWORD, account); });
    listen(hub, REQUEST_REJECTED, [this](const RequestRejection& rejection) {
        // Taken whatever the request is, so that a rejected recovery by password leaves its queue
        // too, though it has nothing stored to settle. A request that was not queued here gives no
        // attempt.
        const auto attempt = take(rejection.request);
        if (attempt && rejection.request == REQ_SET_PASSWORD) {
            settlePassword(attempt->passwordMd5, false);
        } else if (attempt && rejection.request == REQ_RECOVER_ACCOUNT) {
            settleRecovery(attempt->passwordMd5);
        }
    });
    // An answer lost with the connection leaves the new password pending, for the next sign-in to settle, and the
    // recovery by e-mail stored, to be sent again.
    listen(hub, hook::CONNECTION_ENDING, [this] { _attempts.clear(); });
}

void AccountCredentials::setPassword(std::string_view password) {
    const std::string digest = hashPassword(password);
    // Without a stored record there is nothing to hold a pending password, and settlePassword
    // would return early as well.
    const bool stored = Save::readAuthObject().has_value();
    if (stored) {
        Save::saveAuthFields({.pendingPasswordMd5 = digest});
    }
    // Only a request that left is queued. An entry without an answer to come would be taken by the
    // next answer, and each later one would settle the wrong digest.
    if (AccountTraffic::instance().requestSetPassword(password)) {
        _attempts[REQ_SET_PASSWORD].push_back({digest});
    } else if (stored) {
        settlePassword(digest, false);
    }
}

// Say A and then B are sent before either is answered, so B is pending. A's success makes A the
// password and leaves B pending; B's success then makes B the password and clears the pending one.
// A refusal of B would clear it and keep A.
void AccountCredentials::settlePassword(const std::string& digest, bool taken) {
    const auto account = Save::readAuthObject();
    if (!account) {
        return;
    }
    AccountFields change;
    if (taken) {
        change.passwordMd5 = digest;
    }
    // A later attempt may be pending by now; it waits for its own answer.
    if (account->pendingPasswordMd5 == digest) {
        change.pendingPasswordMd5 = "";
    }
    Save::saveAuthFields(change);
}

void AccountCredentials::recoverByEmail(std::string_view code, const std::string& email) {
    // Only the digest is ever needed: it is what signs in.
    const std::string digest = hashPassword(StringUtil::generateRandomString());
    // As with a new password, a device without a stored record sends the request but keeps no copy
    // that could be repeated.
    if (Save::readAuthObject()) {
        Save::saveAuthFields({.unansweredRecovery = UnansweredRecovery{email, std::string(code), digest}});
    }
    if (AccountTraffic::instance().requestRecoverAccountWithDigest(code, email, digest)) {
        _attempts[REQ_RECOVER_ACCOUNT].push_back({digest, email});
    } else {
        settleRecovery(digest);
    }
}

void AccountCredentials::repeatLostRecovery() {
    const auto account = Save::readAuthObject();
    if (!account || !account->unansweredRecovery) {
        return;
    }
    const UnansweredRecovery& lost = *account->unansweredRecovery;
    const auto& waiting = _attempts[REQ_RECOVER_ACCOUNT];
    // An attempt with the same digest is still queued, so its answer may yet come. This keeps
    // calls at start and at each lobby join from sending it twice.
    if (std::ranges::any_of(waiting, [&](const Attempt& attempt) { return attempt.passwordMd5 == lost.passwordMd5; })) {
        return;
    }
    // Unlike in recoverByEmail, a failure to send does not settle anything: the stored recovery
    // stays for the next call.
    if (AccountTraffic::instance().requestRecoverAccountWithDigest(lost.code, lost.email, lost.passwordMd5)) {
        _attempts[REQ_RECOVER_ACCOUNT].push_back({lost.passwordMd5, lost.email, true});
    }
}

void AccountCredentials::settleRecovery(const std::string& digest) {
    const auto account = Save::readAuthObject();
    // A later attempt may be stored by now; it waits for its own answer.
    if (account && account->unansweredRecovery && account->unansweredRecovery->passwordMd5 == digest) {
        Save::saveAuthFields({.unansweredRecovery = UnansweredRecovery()});
    }
}

// The digest is queued because the answer does not supply it, and onRecoveryAnswer needs it for
// the stored record.
void AccountCredentials::recoverByPassword(std::string_view username, std::string_view password) {
    if (AccountTraffic::instance().requestRecoverAccountPassword(username, password)) {
        _attempts[REQ_RECOVER_ACCOUNT_PASSWORD].push_back({hashPassword(password)});
    }
}

// Looks up with find, since the index operator would add an empty queue for each unknown request
// name.
std::optional<AccountCredentials::Attempt> AccountCredentials::take(const std::string& request) {
    const auto waiting = _attempts.find(request);
    if (waiting == _attempts.end() || waiting->second.empty()) {
        return std::nullopt;
    }
    // Moved out before pop_front, which destroys the element.
    Attempt oldest = std::move(waiting->second.front());
    waiting->second.pop_front();
    return oldest;
}

void AccountCredentials::onRecoveryAnswer(const std::string& request, const RecoveredAccount& account) {
    const auto attempt = take(request);
    // Set before any return, because AccountRecovery reads it while handling the same answer. An
    // answer without an attempt resets it to false.
    _answeredRepeat = attempt && attempt->repeated;
    if (!attempt) {
        return;
    }
    if (!account.success) {
        if (request == REQ_RECOVER_ACCOUNT) {
            settleRecovery(attempt->passwordMd5);
        }
        return;
    }
    // Read before the save below, which replaces the user id that the e-mail check compares.
    const auto previous = Save::readAuthObject();
    // A pending password or unanswered recovery goes too, since the record now describes the
    // recovered account.
    Save::saveAuthFields({.username = account.username,
                          .passwordMd5 = attempt->passwordMd5,
                          .playerTag = account.playerTag,
                          .userID = account.userId,
                          .pendingPasswordMd5 = "",
                          .unansweredRecovery = UnansweredRecovery()});
    Save::completeSelectedAccountRecovery();
    Save::markAllTutorialsPassed();

    // Recovery by e-mail proves the address, so it is stored. Recovery by password brings none:
    // the known address is kept if the user id is unchanged, and removed if it belonged to another
    // account or there was no record.
    if (!attempt->email.empty()) {
        Save::saveAuxValue(Save::AUX_EMAIL, attempt->email);
    } else if (!previous || previous->userID != account.userId) {
        Save::saveAuxValue(Save::AUX_EMAIL, nullptr);
    }
    for (const char* stale : {Save::AUX_TEMP_EMAIL, Save::AUX_TEMP_PASSWORD, Save::AUX_RETENTION_FINISHED}) {
        Save::saveAuxValue(stale, nullptr);
    }
}

}  // namespace brannoc

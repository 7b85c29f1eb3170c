/*
 * Tracks requests by action in two tables: those awaiting an answer and those waiting to be sent
 * again. send fills the first, take empties it when an answer's kind and token match, and
 * takeTimedOut moves overdue requests to the second. Nothing here runs by itself: the owner has to
 * call takeTimedOut and takeDueRetries regularly and send the due ones again.
 */
#include "client/manager/challenge/ChallengeChannel.h"

#include "client/log/GameLog.h"
#include "client/util/StringUtil.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

#include <stdexcept>

namespace brannoc {
namespace {

constexpr int TIMEOUT_MS = 15'000;
constexpr int RETRY_STEP_MS = 2000;
constexpr int MAX_RETRIES = 2;

}  // namespace

std::string ChallengeChannel::makeToken() {
    // The serial keeps tokens apart that are made in the same millisecond.
    return concat("challenge_", StringUtil::base36(wallMs()), "_", StringUtil::base36(++_serial));
}

bool ChallengeChannel::send(ChallengeAction action, Request request) {
    request.token = makeToken();
    request.at = uptimeMs();
    try {
        if (!ChallengeTraffic::instance().requestChallenge(action, request.values, request.token))
            return false;
    } catch (const std::invalid_argument& error) {
        GameLog::print("CHALLENGE ::: not sent", error.what());
        return false;
    }
    // Recorded only once the traffic has taken it, so a request that could not leave does not make
    // the action busy.
    _pending[action] = std::move(request);
    return true;
}

std::optional<ChallengeChannel::Request> ChallengeChannel::take(const ChallengeAnswer& answer) {
    const auto found = _pending.find(answer.kind);
    // After a retry, a late answer to the first attempt carries the old token and leaves the new
    // request waiting.
    if (found == _pending.end() || found->second.token != answer.token)
        return {};
    return std::move(_pending.extract(found).mapped());
}

void ChallengeChannel::forget(ChallengeAction action) {
    _pending.erase(action);
    _retries.erase(action);
}

void ChallengeChannel::clear() {
    _pending.clear();
    _retries.clear();
}

std::vector<ChallengeAction> ChallengeChannel::takeTimedOut() {
    std::vector<ChallengeAction> timedOut;
    for (const auto& [action, request] : _pending) {
        if (uptimeMs() - request.at <= TIMEOUT_MS)
            continue;
        timedOut.push_back(action);
        // The first timeout plans a retry after 2 seconds, the second one after 4, and the third
        // gives up. Queue and Heartbeat are not repeated.
        const int attempts = request.attempts + 1;
        if (action != ChallengeAction::Queue && action != ChallengeAction::Heartbeat && attempts <= MAX_RETRIES)
            _retries[action] = {request.values, {}, attempts, uptimeMs() + RETRY_STEP_MS * attempts};
    }
    // Erased after the loop, since erasing the current entry inside it would invalidate the
    // iterator.
    for (const ChallengeAction action : timedOut)
        _pending.erase(action);
    return timedOut;
}

std::vector<std::pair<ChallengeAction, ChallengeChannel::Request>> ChallengeChannel::takeDueRetries() {
    std::vector<std::pair<ChallengeAction, Request>> due;
    for (const auto& [action, request] : _retries) {
        if (request.at <= uptimeMs())
            due.emplace_back(action, request);
    }
    // Removed before they are handed out; otherwise busy() would still hold and the resending
    // would be turned away.
    for (const auto& [action, request] : due)
        _retries.erase(action);
    return due;
}

}  // namespace brannoc

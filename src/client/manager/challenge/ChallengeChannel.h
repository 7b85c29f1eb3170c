#pragma once

// The challenge's requests that await an answer: one of each action at most, sent again twice if none comes.

#include "client/server/traffic/ChallengeTraffic.h"

#include <map>

namespace brannoc {

class ChallengeChannel {
public:
    struct Request {
        ChallengeRequest values;
        std::string token = {};
        int attempts = 0;
        /// On the uptime clock: when it left, or for a retry, when it is due.
        std::int64_t at = 0;
    };

    /// Different for the whole run of the game.
    std::string makeToken();

    /// It awaits its answer, or its retry.
    bool busy(ChallengeAction action) const { return _pending.contains(action) || _retries.contains(action); }
    bool isIdle() const { return _pending.empty() && _retries.empty(); }
    const std::string& tokenOf(ChallengeAction action) const { return _pending.at(action).token; }

    /// False when it could not leave.
    bool send(ChallengeAction action, Request request);
    /// The request that an answer is for, which then no longer waits.
    std::optional<Request> take(const ChallengeAnswer& answer);
    void forget(ChallengeAction action);
    void clear();

    /// Gives up on the requests that have waited too long, and plans their retries.
    std::vector<ChallengeAction> takeTimedOut();
    std::vector<std::pair<ChallengeAction, Request>> takeDueRetries();

private:
    std::map<ChallengeAction, Request> _pending;
    std::map<ChallengeAction, Request> _retries;
    std::uint32_t _serial = 0;
};

}  // namespace brannoc

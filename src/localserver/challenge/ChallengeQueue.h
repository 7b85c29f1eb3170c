#pragma once

// The challenge's own queue. Two people who wait are paired at once; one who waits alone soon meets a bot.

#include "localserver/Feature.h"
#include "protocol/Challenge.h"
#include "protocol/WireWord.h"

namespace brannoc::localserver {

class ChallengeQueue final : public Feature {
public:
    explicit ChallengeQueue(Server& server);

private:
    /// It outlasts its match, so that a cancellation which crossed the match can be told of it.
    struct Ticket {
        std::string id;
        /// Of the request that joined, which is answered again when the wait ends.
        std::string token;
        std::int64_t occurrence = 0;
        std::int64_t run = 0;
        Millis joinedAt = 0;
        Millis heardAt = 0;
        bool matched = false;
    };

    TypedObject join(const Request& request);
    TypedObject leave(const Request& request);
    TypedObject heartbeat(const Request& request);

    Ticket* ticketOf(const Request& request);
    void update();
    /// Why the ticket can wait no longer; empty if it can.
    /// Nothing where the ticket may go on waiting.
    WireWord<ChallengeRefusal> obstacle(UserId user, const Ticket& ticket);
    void drop(UserId user, const WireWord<ChallengeRefusal>& reason);
    void startBattle(const std::vector<UserId>& people);
    Millis limit(std::string_view name) const;
    /// Waiting is timed by the timers' clock, which the operator does not move.
    Millis uptime() const { return server().scheduler().now(); }

    std::map<UserId, Ticket> _tickets;
};

}  // namespace brannoc::localserver

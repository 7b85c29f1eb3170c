#pragma once

// One account's one unsettled request that spends something. It is on disk before it leaves, and goes out again
// unchanged until an answer settles it, so that the server can tell a repeat and the player pays once.

#include "platform/core/Owner.h"
#include "platform/core/Value.h"

namespace brannoc {

class NamedStore;

class OperationJournal final : private Owner {
public:
    struct Setup {
        std::string storeName;
        /// 32 random hexadecimal digits follow it in each operation's "clientRequestId".
        std::string idPrefix;
        /// False when the request could not leave.
        std::function<bool(const Value& operation)> send;
        /// It could not leave, or no answer came in time. It stays pending, and a late answer still settles it.
        std::function<void()> onUnanswered;
        double timeoutMs = 15'000;
    };

    explicit OperationJournal(Setup setup);

    /// Turns to the entry of the account under `scope` (see accountScope()). True if that is another account than
    /// before.
    bool bindAccount(std::string scope);

    /// Absent when there is none.
    const Value& pending() const { return _pending; }
    bool hasPending() const { return _pending.isObject(); }
    bool isPending(std::string_view requestId) const;
    bool inFlight() const { return _timeout.active(); }
    /// Pending, and not in flight.
    bool isWaiting() const { return hasPending() && !inFlight(); }

    /// Gives the operation its id and stores it. False, with nothing kept, if one is pending or the disk refuses.
    [[nodiscard]] bool record(Value operation);
    /// Only one that is waiting.
    void send();
    /// After a lost connection or a temporary failure: it stays pending.
    void stopWaiting() { _timeout.cancel(); }
    void settle();

private:
    Setup _setup;
    NamedStore& _store;
    std::string _scope;
    /// As the feature built it: the journal stores it and sends it again whole, whichever feature's request it is.
    Value _pending;
    Timer _timeout;
};

}  // namespace brannoc

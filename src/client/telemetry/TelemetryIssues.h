#pragma once

// Keeps the open client issues, and reports each change of one as a "client_issue" event.

#include "client/telemetry/ClientIssue.h"

#include <cstdint>
#include <map>
#include <string>

namespace brannoc {

class TelemetryQueue;

class TelemetryIssues {
public:
    explicit TelemetryIssues(TelemetryQueue& queue) : _queue(queue) {}

    void report(ClientIssue issue, IssueStatus status, std::string_view reason = {});
    void interruptAll() { interruptFrom(ClientIssue::SlowConnection); }
    void interruptBattleIssues() { interruptFrom(ClientIssue::WeaponAckTimeout); }

private:
    struct OpenIssue {
        std::int64_t startedAt = 0;
        std::string reason;
    };

    void interruptFrom(ClientIssue first);
    bool wasJustObserved(ClientIssue issue);

    TelemetryQueue& _queue;
    std::map<ClientIssue, OpenIssue> _open;
    std::map<ClientIssue, std::int64_t> _lastObservedAt;
};

}  // namespace brannoc

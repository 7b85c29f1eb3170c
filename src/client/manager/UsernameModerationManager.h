#pragma once

// The reports of offensive names: one for each player in a login, and none while the server forbids them.

#include "platform/core/EventDispatcher.h"

#include <set>
#include <string>

namespace brannoc {

struct UsernameReportResult;

struct ReportTarget {
    /// By the id, else by the tag; "" with neither.
    std::string key() const;

    int userID = 0;
    std::string playerTag = {};
    std::string username = {};
};

/// Ask the manager again. The end of a block raises nothing.
inline constexpr EventType<> REPORT_STATUS_CHANGED{"REPORT_STATUS_CHANGED"};

class UsernameModerationManager final : public EventDispatcher {
public:
    static UsernameModerationManager& instance();
    UsernameModerationManager();

    bool isReportingAvailable() const;
    bool isReportPending(const ReportTarget& target) const { return _pending.contains(target.key()); }
    bool isReported(const ReportTarget& target) const { return _reported.contains(target.key()); }
    bool canReport(const ReportTarget& target) const;
    /// Says whether it was sent.
    bool requestUsernameReport(const ReportTarget& target);

private:
    void reset();
    void updateReportingAvailability(std::int64_t blockedUntil);
    void onResult(const UsernameReportResult& result);
    std::string answeredKey(const std::string& idKey, const std::string& tagKey) const;

    std::int64_t _reportingBlockedUntil = 0;
    std::set<std::string> _pending;
    std::set<std::string> _reported;
};

}  // namespace brannoc

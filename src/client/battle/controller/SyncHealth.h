#pragma once

/// Warns of a slow connection while a weapon pick goes unanswered, and lets battle traffic count as a sign of life.

#include <cstdint>
#include <optional>

namespace brannoc {

class BattleSession;

class SyncHealth {
public:
    static constexpr int SELECTION_OVERDUE_MS = 2500;

    explicit SyncHealth(const BattleSession& session) : _session(session) {}

    void update();
    void noteSelectionRequested();
    void acknowledgeSelection(bool accepted);
    /// No answer is awaited any more.
    void forgetSelection();
    /// Time in the background does not count against the server.
    void setForeground(bool foreground);
    void noteHealthyCommunication() const;

private:
    void closeSelection(bool recovered);
    void setWarning(bool active);

    const BattleSession& _session;
    std::optional<std::int64_t> _requestedAtMs;
    std::optional<std::int64_t> _pausedAtMs;
    bool _isWarning = false;
};

}  // namespace brannoc

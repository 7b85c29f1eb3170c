#pragma once

/// Turns the server's timing of its bots into deadlines on this device's clock, and has their aiming shown.

#include <cstdint>

#include "client/server/battle/BotAim.h"

namespace brannoc {

class BattleSession;

class BotAimSchedule {
public:
    explicit BotAimSchedule(BattleSession& session) : _session(session) {}

    /// Before the state that it belongs to is entered.
    void accept(const std::optional<BotAimTiming>& timing);
    /// When the bots' aiming ends, if the current state has a timing. A later timing can only bring that forward.
    std::optional<std::int64_t> fixDeadline();
    /// After the state has been entered.
    void present(const battle::ByID<BotAimRotation>& rotations);
    /// False for a turn of the barrel that is stale or too late.
    bool rotate(int playerID, const BotAimRotation& entry);
    /// The player has fired, so bots stop pretending to search.
    void settle() const;

private:
    struct Deadline {
        int turn = -1;
        battle::BattleState state = battle::BattleState::None;
        std::int64_t atMs = 0;
    };

    bool isCurrent(int turn, battle::BattleState state) const;
    bool hasCurrentTiming() const { return _timing && isCurrent(_timing->turnNum, _timing->state); }
    std::int64_t cutoffOf(const BotAimDeadline& entry, std::int64_t receivedAtMs) const;

    BattleSession& _session;
    std::optional<BotAimTiming> _timing;
    std::int64_t _receivedAtMs = 0;
    Deadline _deadline;
};

}  // namespace brannoc

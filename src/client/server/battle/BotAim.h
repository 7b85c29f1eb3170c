#pragma once

// How the server wants its bots to be seen aiming. Times are milliseconds; `remainingMs` counts from reception.

#include "battle/model/BattleRecords.h"

namespace brannoc {

class Value;

/// The state of a turn that a record is meant for, and how long it holds.
struct BotAimDeadline {
    int turnNum = 0;
    battle::BattleState state = battle::BattleState::None;
    int remainingMs = 0;
    /// The part of that time which is kept for delivering the bots' controls.
    int deliveryMarginMs = 0;
};

struct BotAimTiming : BotAimDeadline {
    /// Nothing unless given an object.
    static std::optional<BotAimTiming> read(const Value& record);

    int preDeadlineMs = 0;
    bool cosmeticAim = false;
    bool naturalPreparation = false;
    std::vector<int> botIDs;
};

struct BotAimRotation : BotAimDeadline {
    static BotAimRotation read(const Value& record);

    /// Complete but for its `cutoffMs`, which is the receiver's to work out.
    battle::AimRotation rotation;
};

}  // namespace brannoc

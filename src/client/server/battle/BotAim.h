#pragma once

// How the server wants its bots to be seen aiming. Times are milliseconds; `remainingMs` counts from reception.

#include "battle/model/BattleRecords.h"
#include "protocol/BattleState.h"

namespace brannoc {

/// The turn of one bot's barrel, as the client carries it out.
struct BotAimRotation : BotAimDeadline {
    static BotAimRotation of(const BotAimTurn& turn);

    /// Complete but for its `cutoffMs`, which is the receiver's to work out.
    battle::AimRotation rotation;
};

}  // namespace brannoc

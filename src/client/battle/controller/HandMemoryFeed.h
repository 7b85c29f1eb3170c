#pragma once

/// Keeps the debugger's overlay of the other players' hands informed of a battle's turns.

#include "platform/core/Object.h"

namespace brannoc {

class BattleMemoryOverlay;
class BattleSession;

/// Dispose the overlay before the session.
Ref<BattleMemoryOverlay> attachMemoryOverlay(BattleSession& session);

}  // namespace brannoc

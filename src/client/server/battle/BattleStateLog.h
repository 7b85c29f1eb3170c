#pragma once

// Writes the state that the server's messages carry to the battle room's log, which only admins' debugger builds keep.

#include "platform/core/Event.h"
#include "platform/core/Value.h"

namespace brannoc {

enum class StateLogKind { Init, Refresh, Fresh };

namespace hook {
/// Raised on the hub with the server's terrain. A battle scene replaces it with its own, which is the one to compare.
inline constexpr EventType<std::reference_wrapper<std::string>> TERRAIN_FOR_LOG{"hook.terrainForLog"};
}  // namespace hook

/// Opens the log of the room joined last, and starts its labels afresh, unless it is open. Throws FileError.
void ensureBattleRoomLogger();
/// Never fails: a log that cannot be written must not cost the player a turn.
void logBattleStateSnapshot(const Value& message, StateLogKind kind);
/// Its lines, without their labels.
std::vector<std::string> describeBattleState(const Value& message, StateLogKind kind);

}  // namespace brannoc

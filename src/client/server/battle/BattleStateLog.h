#pragma once

// Writes the state that the server's messages carry to the battle room's log, which only admins' debugger builds keep.
// It writes the message as it came rather than the state read from it: the log is kept to set what the server sent
// beside what the client made of it, so it shows what the readers leave out or put in themselves as well, such as an
// entry that is null, a key that is no id, or a field that is absent or of another type. That is why it reads the
// message's fields by their wire keys, the one place in the client's traffic that does, rather than through the
// protocol's readers.

#include "platform/core/Owner.h"
#include "platform/core/Value.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brannoc {

enum class StateLogKind { Init, Refresh, Fresh };

/// The terrain of the battle being played, which the log writes in place of the server's in each later state, so that
/// the two can be compared. The battle holds it while it hears the server; the log alone reads it.
class BattleLogTerrain {
public:
    /// Until the holder ends or lets it go.
    static void hold(const Owner& holder, std::function<std::string()> terrain);
    static void release(const Owner& holder);
    /// Nothing while no battle holds it.
    static std::optional<std::string> read();

private:
    const Owner* _holder = nullptr;
    LifeToken _life;
    std::function<std::string()> _terrain;
};

/// Opens the log of the room joined last, and starts its labels afresh, unless it is open. Throws FileError.
void ensureBattleRoomLogger();
/// Never fails: a log that cannot be written must not cost the player a turn.
void logBattleStateSnapshot(const Value& message, StateLogKind kind);
/// Its lines, without their labels.
std::vector<std::string> describeBattleState(const Value& message, StateLogKind kind);

}  // namespace brannoc

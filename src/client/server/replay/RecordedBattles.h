#pragma once

/// The few files that are kept of the battles that this client recorded, in the application's storage.

#include <optional>
#include <string>
#include <string_view>

namespace brannoc {

inline constexpr const char* RECORDED_BATTLES_FOLDER = "battles/client_diagnostics";
inline constexpr std::size_t MAX_RECORDED_BATTLES = 3;

/// A new file of a battle in a room: the room's name is cut down to letters, digits, '_' and '-'.
std::string newRecordedBattlePath(int battleID, std::string_view roomName);
/// The newest file of a battle.
std::optional<std::string> findRecordedBattle(int battleID);
/// Keeps the newest files alone.
void pruneRecordedBattles();

}  // namespace brannoc

#pragma once

// What `UserData` tells after each of its operations that changed something, for code that follows the player and
// needs nothing else of the model: `listen(playerEvents(), PLAYER_CHANGED, ...)`.

#include "platform/core/Event.h"

#include <cstdint>

namespace brannoc {

class EventDispatcher;

/// A part of the player, as a change names it.
enum class PlayerPart : std::uint16_t {
    Account = 1 << 0,  ///< who is signed in: the id, tag and standing
    Name = 1 << 1,
    NameChanges = 1 << 2,
    Balances = 1 << 3,  ///< gems, coins and XP
    Medals = 1 << 4,
    MedalPath = 1 << 5,
    BattleEntry = 1 << 6,  ///< the battle block and bots-only matching
    Cards = 1 << 7,
    Decks = 1 << 8,
    Emotes = 1 << 9,
    Advertising = 1 << 10,
    Language = 1 << 11,
    Vibration = 1 << 12,
    SupportLink = 1 << 13,
    ServerClock = 1 << 14,
};

/// The parts of the player that one operation changed: those whose value is new.
struct PlayerChange {
    std::uint16_t parts = 0;

    bool has(PlayerPart part) const { return (parts & static_cast<std::uint16_t>(part)) != 0; }
};
/// Raised on `playerEvents()`, after an operation that changed something and before the answer's own event.
inline constexpr EventType<PlayerChange> PLAYER_CHANGED{"PLAYER_CHANGED"};

/// `UserData` itself, as the dispatcher of its changes.
EventDispatcher& playerEvents();

}  // namespace brannoc

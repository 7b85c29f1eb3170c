#pragma once

// The modes that the server offers, and those that take their turn next.

#include "protocol/GameMode.h"

#include <string>
#include <vector>

namespace brannoc {

class TypedObject;

/// The modes on offer and those that take their turn next, as the answer to REQ_GAME_MODES of Matchmaking.h says.
/// The server's data names them, so they stay texts.
struct GameModeRotation {
    bool operator==(const GameModeRotation&) const = default;

    std::vector<std::string> modes;
    std::vector<std::string> upcomingModes;
    /// Seconds until the upcoming modes take over.
    int remainingTime = 0;
};
TypedObject gameModeRotationFields(const GameModeRotation& rotation);
/// A field that is absent or of another type reads as its fallback.
GameModeRotation readGameModeRotation(const TypedObject& answer);

}  // namespace brannoc

#pragma once

// What the territory map's screens say about the state of the war.

#include "platform/core/Text.h"
#include "platform/display/Color.h"
#include "protocol/Ladder.h"

namespace brannoc::MapTexts {

inline constexpr Color PLAIN = 0xDCE7FF;
inline constexpr Color GOOD = 0x9BE28C;
inline constexpr Color WARNING = 0xFFDB8A;
inline constexpr Color FAILURE = 0xFFB4B4;

/// The text of a key, with a value in local digits for its placeholder.
std::string filled(std::string_view key, std::string_view placeholder, const TextPiece& value);
std::string reason(std::string_view code);
/// The same, but a code that has no text of its own is shown as it stands.
std::string reasonOrCode(std::string_view code);
/// A target by its code, else by why it has none; `absent` when there is no target at all.
std::string target(const MapSector* sector, std::string_view absent);
/// "02:03:00", or "1d 02:03:00" from a day on.
std::string countdown(double milliseconds);
std::string warWindow();
/// Why the player cannot fight at all just now; empty when nothing stands in the way.
std::string battleObstacle();
/// The same for one deck, which may be null.
std::string battleObstacle(const WarDeck* deck);

void toast(const std::string& message);
/// With the sound of a failure.
void refuse(const std::string& message);

}  // namespace brannoc::MapTexts

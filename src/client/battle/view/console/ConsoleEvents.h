#pragma once

/// What the console tells its owner, and the mask that a tutorial lays over it. None of the events bubbles.

#include <string>

#include "platform/core/Event.h"

namespace brannoc {

/// The weapon id that stands for an empty barrel.
inline constexpr char NO_WEAPON_CHOSEN[] = "none";

/// The player wants this weapon, or none. The hand shows it as pending until it is confirmed or reverted.
inline constexpr EventType<std::string> CHANGE_WEAPON{"ACTION_CHANGE_WEAPON"};
/// Every frame while the move handle is held off centre: -1 or 1.
inline constexpr EventType<int> ACTION_MOVE{"ACTION_MOVE"};
/// The player fired: the turn's choice is final.
inline constexpr EventType<> LOCKED_TARGET{"LOCKED_TARGET"};
/// The player picked the emote of this id.
inline constexpr EventType<std::string> SEND_EMOTE{"SEND_EMOTE"};

/// Whatever is not set is hidden or disabled.
struct TutorialControls {
    /// The console as a whole, which its owner slides away.
    bool command = false;
    bool move = false;
    bool fire = false;
    bool weapon = false;
    bool fuel = false;
    bool emote = false;
    bool fireEnabled = false;
    bool weaponEnabled = false;
    /// Unless empty, the only weapon that may be picked.
    std::string weaponID = {};
};

}  // namespace brannoc

#pragma once

// What a lesson's step waits for the player to do, as a step's state tells it; the tutorial's other words are in
// Tutorial.h.

#include "protocol/WireNames.h"

namespace brannoc {

/// What a lesson's step waits for the player to do: nothing, close its dialogue, aim at the target or by the numbers
/// that it gives, drive, pick a card, or fire.
enum class TutorialInteraction { None, Dialogue, AimTarget, AimParameters, Move, SelectWeapon, Fire };
template <>
struct WireNames<TutorialInteraction> {
    static constexpr auto NAMES = wireTable<TutorialInteraction::Fire>(
        "none", "dialogue", "aim_target", "aim_parameters", "move", "select_weapon", "fire");
};

}  // namespace brannoc

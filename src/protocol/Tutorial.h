#pragma once

// What both ends of a tutorial battle agree on; what a step waits for is in TutorialInteraction.h.

#include "protocol/TutorialInteraction.h"

#include <string_view>

namespace brannoc {

inline constexpr int TUTORIAL_PROTOCOL_VERSION = 2;
/// A step's id ends in this and the step's index in its section.
inline constexpr std::string_view TUTORIAL_STEP_MARK = "step";

/// Whether a drive, to either side, completes a step that asks for a distance.
constexpr bool hasDrivenFarEnough(double driven, double distance) {
    constexpr double LENIENCY = 20;
    return (driven < 0 ? -driven : driven) > distance - LENIENCY;
}

// Requests
inline constexpr char REQ_TUTORIAL_STEP_COMPLETE[] = "req_tutorial_step_complete";
inline constexpr char REQ_SET_TUTORIAL_FINISHED[] = "req_set_tutorial_finished";

// Answers
inline constexpr char CMD_TUTORIAL_STEP_STATE[] = "cmd_tutorial_step_state";
inline constexpr char CMD_TUTORIAL_STEP_RESULT[] = "cmd_tutorial_step_result";

// Keys
inline constexpr char KEY_TUTORIAL_CONFIG_VERSION[] = "key_tutorial_config_version";
inline constexpr char KEY_TUTORIAL_STEP_ID[] = "key_tutorial_step_id";
inline constexpr char KEY_TUTORIAL_ACTIVATION_ID[] = "key_tutorial_activation_id";
inline constexpr char KEY_TUTORIAL_REQUEST_ID[] = "key_tutorial_request_id";
inline constexpr char KEY_TUTORIAL_INTERACTION[] = "key_tutorial_interaction";
inline constexpr char KEY_TUTORIAL_ALLOWED_WEAPON[] = "key_tutorial_allowed_weapon";

}  // namespace brannoc

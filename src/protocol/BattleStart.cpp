/*
 * Writes and reads the countdown before a battle and the state of a lesson's step. The countdown
 * counts only when it is complete, and its gaps can be listed for a message that fails that test.
 * A lesson's opening is laid flat: the step's fields lie beside the version in the same message,
 * so the opening's reader hands the whole message on to the step's reader.
 */
#include "protocol/BattleStart.h"

#include "platform/core/Value.h"
#include "protocol/Battle.h"
#include "protocol/Tutorial.h"

namespace brannoc {

TypedObject startCountdownDocument(const StartCountdown& countdown) {
    return {{KEY_BATTLE_READY_TIMEOUT, countdown.timeout}, {KEY_BATTLE_READY_REMAINING, countdown.remaining}};
}

std::optional<StartCountdown> readStartCountdown(const Value& message) {
    // Presence is tested, not the value, because 0 is a valid figure: a timeout of 30 with 0
    // remaining is a countdown, a timeout of 30 alone is none.
    if (!message.has(KEY_BATTLE_READY_TIMEOUT) || !message.has(KEY_BATTLE_READY_REMAINING))
        return std::nullopt;
    return StartCountdown{message[KEY_BATTLE_READY_TIMEOUT].asInt(), message[KEY_BATTLE_READY_REMAINING].asInt()};
}

StringArray startCountdownGaps(const TypedObject& message) {
    return message.missing({KEY_BATTLE_READY_TIMEOUT, KEY_BATTLE_READY_REMAINING});
}

TypedObject tutorialStepStateDocument(const TutorialStepState& step) {
    TypedObject state{{KEY_TUTORIAL_STEP_ID, step.stepId},
                      {KEY_TUTORIAL_ACTIVATION_ID, step.activationId},
                      {KEY_TUTORIAL_CONFIG_VERSION, step.configVersion},
                      {KEY_TUTORIAL_INTERACTION, std::string(step.interaction.word())}};
    // Leaves the key out when the optional is empty, so that the reader gets an empty optional
    // back and not an empty name.
    state.putIf(KEY_TUTORIAL_ALLOWED_WEAPON, step.allowedWeapon);
    return state;
}

TutorialStepState readTutorialStepState(const Value& message) {
    // Filled by position in the struct's order, with the version first, whereas the document
    // starts with the step. The step's and the activation's IDs are both texts, so swapping them
    // would still compile.
    return {message[KEY_TUTORIAL_CONFIG_VERSION].asInt(), message[KEY_TUTORIAL_STEP_ID].asText(),
            message[KEY_TUTORIAL_ACTIVATION_ID].asText(),
            WireWord<TutorialInteraction>::read(message[KEY_TUTORIAL_INTERACTION].asText()),
            message[KEY_TUTORIAL_ALLOWED_WEAPON].optionalText()};
}

TypedObject tutorialOpeningFields(int configVersion, const std::optional<TutorialStepState>& step) {
    TypedObject fields{{KEY_TUTORIAL_CONFIG_VERSION, configVersion}};
    // The step's document holds the version under the same key, so the opening's version and the
    // step's own meet in one field.
    if (step)
        fields.merge(tutorialStepStateDocument(*step));
    return fields;
}

TutorialOpening readTutorialOpening(const Value& message) {
    // The step's ID decides whether a step is under way. A message with version 4 and no step ID
    // gives version 4 and no step.
    return {message[KEY_TUTORIAL_CONFIG_VERSION].optionalInt(),
            message.has(KEY_TUTORIAL_STEP_ID) ? std::optional(readTutorialStepState(message)) : std::nullopt};
}

}  // namespace brannoc

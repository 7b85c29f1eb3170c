/*
 * Maps tutorial steps to lobby events through two fixed tables. `completionEventsOf` filters the
 * first by a step's type and subject, while `resumeEvents` hands out the whole second table,
 * whatever the step. Both give pointers to shared event constants, and subscribing is left to the
 * caller.
 */
#include "client/scene/tutorial/menu/StepEvents.h"

#include "client/scene/tutorial/TutorialStep.h"
#include "client/stage/TutorialEvents.h"

namespace brannoc {
namespace {

using enum TutorialDone;

struct Completion {
    TutorialStep::Done type;
    std::string_view subject;
    const EventType<>& event;
};

// A step may match several rows, and an event may serve several steps: TUTORIAL_CHEST_SCREEN_OPEN
// answers both for the catalogue and for the rewards.
constexpr Completion COMPLETIONS[] = {
    {OpenPanel, "chest_catalogue", TUTORIAL_CHEST_CATALOGUE_OPEN},
    // A chest that is ready opens without its catalogue.
    {OpenPanel, "chest_catalogue", TUTORIAL_CHEST_SCREEN_OPEN},
    {OpenPanel, "chest_rewards", TUTORIAL_CHEST_SCREEN_OPEN},
    {OpenPanel, "cartridge_option", TUTORIAL_CARTRIDGE_OPTION_OPEN},
    {OpenPanel, "cartridge_catalogue", TUTORIAL_CARTRIDGE_CATALOGUE_OPEN},
    {OpenPanel, "cartridge_upgrade", TUTORIAL_CARTRIDGE_UPGRADE_OPEN},
    {OpenPanel, "medal_path_reward", TUTORIAL_MEDAL_PATH_REWARD_OPEN},
    {OpenPanel, "medal_path_reward", TUTORIAL_MEDAL_PATH_REWARD_TAP},
    {OpenPanel, "cartridge_skins", TUTORIAL_CARTRIDGE_SKIN_PANEL_OPEN},
    {OpenPanel, "daily_rewards", TUTORIAL_DAILY_REWARD_PANEL_OPEN},
    {ClosePanel, "chest_catalogue", TUTORIAL_CHEST_CATALOGUE_CLOSE},
    {ClosePanel, "chest_rewards", TUTORIAL_CHEST_SCREEN_CLOSE},
    {ClosePanel, "cartridge_upgrade", TUTORIAL_CARTRIDGE_UPGRADE_CLOSE},
    {ClosePanel, "medal_path_reward", TUTORIAL_MEDAL_PATH_REWARD_CLOSE},
    {ClosePanel, "cosmetics_prize", TUTORIAL_COSMETICS_PRIZE_CLOSE},
    {ClosePanel, "cosmetics_prize", TUTORIAL_CHEST_SCREEN_CLOSE},
    {ClosePanel, "cartridge_catalogue", TUTORIAL_CARTRIDGE_CATALOGUE_CLOSE},
    {ClosePanel, "cartridge_skins", TUTORIAL_CARTRIDGE_SKIN_PANEL_CLOSE},
    {ClosePanel, "daily_reward", TUTORIAL_DAILY_REWARD_PANEL_CLOSE},
    {ClosePanel, "name_input", TUTORIAL_NAME_INPUT_CLOSE},
    {MenuEvent, "start_chest_unlock", TUTORIAL_START_CHEST_UNLOCK},
    {MenuEvent, "medal_path_reward_result", TUTORIAL_MEDAL_PATH_REWARD_RESULT},
    {MenuEvent, "cartridge_result", TUTORIAL_CARTRIDGE_RESULT},
    {MenuEvent, "equip_tank_component", TUTORIAL_EQUIP_TANK_COMPONENT},
    {MenuEvent, "candidate_skin", TUTORIAL_CANDIDATE_SKIN},
    {MenuEvent, "candidate_cartridge", TUTORIAL_CANDIDATE_CARTRIDGE},
    {MenuEvent, "equip_cartridge", TUTORIAL_EQUIP_CARTRIDGE},
    {AnimationComplete, "", TUTORIAL_ANIMATION_COMPLETE},
};

// Panels that open and data that arrives, as either may supply what a blocked step lacked. The
// three RECEIVE events have no row in the table above: they complete nothing, and only prompt
// another try.
constexpr const EventType<>* RESUME_EVENTS[] = {
    &TUTORIAL_CHEST_CATALOGUE_OPEN,      &TUTORIAL_CHEST_SCREEN_OPEN,       &TUTORIAL_CARTRIDGE_OPTION_OPEN,
    &TUTORIAL_CARTRIDGE_CATALOGUE_OPEN,  &TUTORIAL_CARTRIDGE_UPGRADE_OPEN,  &TUTORIAL_MEDAL_PATH_REWARD_TAP,
    &TUTORIAL_CARTRIDGE_SKIN_PANEL_OPEN, &TUTORIAL_RECEIVE_USER_CHESTS,     &TUTORIAL_RECEIVE_MEDAL_PATH,
    &TUTORIAL_CARTRIDGE_RESULT,          &TUTORIAL_DAILY_REWARD_PANEL_OPEN, &TUTORIAL_RECEIVE_RETENTION_REWARDS};

}  // namespace

// Goes through the whole table instead of stopping at the first match. An OpenPanel step for
// "medal_path_reward" gets two events, the panel's opening and the tap; a step without a row gets
// an empty list.
std::vector<const EventType<>*> completionEventsOf(const TutorialStep& step) {
    std::vector<const EventType<>*> events;
    for (const auto& [type, subject, event] : COMPLETIONS) {
        // `event` is bound to the constant that the row refers to, so its address stays good after
        // the loop and the return.
        if (step.is(type, subject))
            events.push_back(&event);
    }
    return events;
}

// The span views a static array, so the caller may keep it.
std::span<const EventType<>* const> resumeEvents() {
    return RESUME_EVENTS;
}

}  // namespace brannoc

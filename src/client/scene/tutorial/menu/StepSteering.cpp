/*
 * Replaces a step that cannot be shown now with one that leads to it. The functions look at the
 * active screen, the open panels and the player's cards, then search the section for a step that
 * opens the way. Those that take the section as const only choose; the other two may also mark
 * steps as passed or unpassed, so calling them changes the tutorial's progress.
 */
#include "client/scene/tutorial/menu/StepSteering.h"

#include "client/scene/Menu.h"
#include "client/scene/tutorial/menu/LobbyFacts.h"
#include "client/server/model/PlayerCollection.h"
#include "client/ui/menu/screen/ScreenId.h"
#include "client/ui/menu/screen/weaponry/MenuWeaponryScreen.h"
#include "platform/core/Text.h"

#include <span>

namespace brannoc {
namespace {

using Done = TutorialStep::Done;

// Translates the screen names used in a step's placement into screen ids. A placement without a
// row asks for no particular screen, so such a step is kept wherever the player is.
constexpr std::pair<std::string_view, std::string_view> PLACEMENTS[] = {{"battle_screen", SCREEN_ID_BATTLE},
                                                                        {"weaponry_screen", SCREEN_ID_WEAPONRY},
                                                                        {"garage_screen", SCREEN_ID_GARAGE},
                                                                        {"medal_path_screen", SCREEN_ID_MEDAL_PATH}};

const TutorialStep* findNavigationStepForScreen(const TutorialSection& section, std::string_view screen) {
    const TutorialStep* const change = section.find(Done::ChangeScreen, screen);
    return change ? change : section.find(Done::OpenScreen, screen);
}

// Accepts null and hands it back, so the result of a search can be passed straight in.
const TutorialStep* reopen(TutorialSection& section, const TutorialStep* step) {
    if (step)
        section.setPassed(*step, false);
    return step;
}

// The first later step that points at a tank part decides alone, even if further parts follow. For
// the last step the span is empty and the answer is false.
bool ownsNextTankPart(const TutorialSection& section, const TutorialStep& step) {
    for (const TutorialStep& later : std::span(section.steps()).subspan(static_cast<std::size_t>(step.index) + 1)) {
        const std::string_view target = later.firstTarget();
        if (target.starts_with("hero_") || target.starts_with("base_") || target.starts_with("cannon_"))
            return PlayerCollection::findCartridge(target) != nullptr;
    }
    return false;
}

const TutorialStep* findGuideBefore(const TutorialSection& section, const TutorialStep& step) {
    // The index is unsigned, so it is tested before the 1 is taken off. From index 3 it looks at
    // steps 2, 1 and 0, and then stops.
    for (auto index = static_cast<std::size_t>(step.index); index > 0; --index) {
        if (section.steps()[index - 1].guides())
            return &section.steps()[index - 1];
    }
    return nullptr;
}

}  // namespace

const TutorialStep& chooseStepForActiveScreen(const TutorialSection& section, const TutorialStep& step,
                                              std::string_view screen) {
    // A step that is itself about a screen wants its subject; any other wants the screen of its
    // placement. With "garage_screen" while the battle screen is active, the step that changes to
    // SCREEN_ID_GARAGE is given, if the section has one.
    std::string_view wanted;
    if (step.done == Done::OpenScreen || step.done == Done::ChangeScreen) {
        wanted = step.subject;
    } else {
        for (const auto& [placement, id] : PLACEMENTS) {
            if (placement == step.placement)
                wanted = id;
        }
    }
    const TutorialStep* const way =
        wanted.empty() || wanted == screen ? nullptr : findNavigationStepForScreen(section, wanted);
    return way ? *way : step;
}

const TutorialStep& enforceWeaponrySequence(TutorialSection& section, const TutorialStep& step, const Menu& menu) {
    const auto* const weaponry = menu.activeScreen<MenuWeaponryScreen>();
    // No weaponry screen counts as no candidate, because the choice cannot be seen there.
    const bool lacksCandidate =
        step.is(Done::MenuEvent, "equip_cartridge") && !(weaponry && weaponry->hasCandidateCartridge());
    if (!lacksCandidate && !step.is(Done::MenuEvent, "candidate_cartridge"))
        return step;

    const TutorialStep* due = nullptr;
    if (lacksCandidate)
        due = reopen(section, section.find(Done::MenuEvent, "candidate_cartridge"));
    // Checked last so that it overrides the candidate step. With neither a candidate nor the
    // option panel, both steps are reopened and the option step is given, being the earlier tap.
    // With the panel open, the candidate step stays due.
    if (const TutorialStep* options = section.find(Done::OpenPanel, "cartridge_option");
        options && !isPanelOpen("cartridge_option"))
        due = reopen(section, options);
    return due ? *due : step;
}

const TutorialStep* findFallbackStepForTarget(const TutorialSection& section, std::string_view target) {
    for (const TutorialStep& step : section.steps()) {
        // A target is matched to a panel by finding the panel's name within its own. Skins do not
        // carry their panel's name, so they are told by their prefix.
        const bool holdsSkins = step.subject == "cartridge_skins" && target.starts_with("skin_");
        if (step.done == Done::OpenPanel && (holdsSkins || contains(target, step.subject)))
            return &step;
    }
    return nullptr;
}

const TutorialStep* resolveResumeDeadlockStep(TutorialSection& section, const TutorialStep& step) {
    // Waiting for a panel to close is met when it is not open, even if it was never opened in this
    // visit.
    const bool isSatisfied = (step.done == Done::OpenPanel && isPanelOpen(step.subject)) ||
                             (step.done == Done::ClosePanel && !isPanelOpen(step.subject));
    if (!step.done || step.guides() || isSatisfied || step.isChestInventoryWait)
        return &step;

    const bool awaitsGift = step.is(Done::MenuEvent, "medal_path_reward_result");
    const bool awaitsCards = step.is(Done::MenuEvent, "cartridge_result");
    // The step is given back although it has just been passed, so the caller has to look at its
    // state again.
    if ((awaitsGift && isAnyMedalGiftClaimed()) || (awaitsCards && ownsNextTankPart(section, step))) {
        section.setPassed(step);
        return &step;
    }
    // A lost result can only come from its panel, so that is opened again. Other waits go back to
    // the nearest earlier step that shows the player something, whether or not it was passed.
    const TutorialStep* const opening =
        awaitsGift || awaitsCards
            ? section.find(Done::OpenPanel, awaitsGift ? "medal_path_reward" : "cartridge_upgrade")
            : nullptr;
    return reopen(section, opening ? opening : findGuideBefore(section, step));
}

}  // namespace brannoc

#include "client/scene/tutorial/TutorialDocument.h"

#include <algorithm>
#include <functional>

#include "client/scene/tutorial/TutorialSection.h"
#include "client/stage/Assets.h"
#include "client/util/SaveTutorial.h"
#include "platform/display/AssetStore.h"

namespace brannoc {
namespace {

using Records = std::vector<Value>;

auto defines(TutorialDone kind, std::string_view subject) {
    return [=](const Value& step) { return readTutorialStep(step).is(kind, subject); };
}

auto flagged(std::string_view flag) {
    return [=](const Value& step) { return step[flag].isTrue(); };
}

using StepTest = std::function<bool(const Value&)>;

/// Gives an older copy the first packaged step that `wanted` finds, right after the step that `anchor` finds, unless a
/// step of the copy is `present` already; it counts as passed when a step after it is.
void addStepAfter(Records& steps, const Records& packaged, const StepTest& anchor, const StepTest& wanted,
                  const StepTest& present) {
    const auto after = std::ranges::find_if(steps, anchor);
    const auto current = std::ranges::find_if(packaged, wanted);
    if (after == steps.end() || current == packaged.end() || std::ranges::any_of(steps, present))
        return;
    Value added = *current;
    if (std::any_of(after + 1, steps.end(), flagged(TUTORIAL_PASSED)))
        added.set(TUTORIAL_PASSED, true);
    steps.insert(after + 1, std::move(added));
}

void addInventoryWait(Records& steps, const Records& packaged) {
    addStepAfter(steps, packaged, defines(TutorialDone::ClosePanel, "chest_rewards"),
                 defines(TutorialDone::MenuEvent, "cartridge_result"), flagged(TUTORIAL_STEP_CHEST_INVENTORY_WAIT));
}

/// The mentor tells where the medal path's gift went once its screen has closed.
void addGiftRemark(Records& steps, const Records& packaged) {
    const auto remark = [](const Value& step) { return readTutorialStep(step).speech.textID == "tut_gift_kept"; };
    addStepAfter(steps, packaged, defines(TutorialDone::ClosePanel, "medal_path_reward"), remark, remark);
}

void addChestIntro(Records& steps, const Records& packaged) {
    if (std::ranges::none_of(steps, flagged(TUTORIAL_STEP_CHEST_INTRO)) &&
        std::ranges::none_of(steps, flagged(TUTORIAL_PASSED)))
        std::ranges::copy_if(packaged, std::inserter(steps, steps.begin()), flagged(TUTORIAL_STEP_CHEST_INTRO));
}

void freeRewardWait(Records& steps, const Records& packaged) {
    const auto isWait = defines(TutorialDone::MenuEvent, "medal_path_reward_result");
    const auto stored = std::ranges::find_if(steps, isWait);
    const auto current = std::ranges::find_if(packaged, isWait);
    if (stored != steps.end() && current != packaged.end() && (*stored)[TUTORIAL_STEP_DISABLE_REST].isTrue() &&
        !(*current)[TUTORIAL_STEP_DISABLE_REST].isTrue())
        stored->set(TUTORIAL_STEP_DISABLE_REST, false);
}

/// A hand rests where the game now has it rest, beside the word that it points at: where it stood, it hid the word, or
/// the spot that it stood on is gone.
void refreshPointerPlaces(Records& steps, const Records& packaged) {
    for (Value& step : steps) {
        const auto current = std::ranges::find_if(packaged, [&](const Value& each) {
            return each[TUTORIAL_STEP_DONE] == step[TUTORIAL_STEP_DONE] &&
                   each[TUTORIAL_STEP_TARGETS] == step[TUTORIAL_STEP_TARGETS];
        });
        if (!step[TUTORIAL_STEP_TARGETS].isArray() || current == packaged.end())
            continue;
        for (const std::string_view field : {TUTORIAL_STEP_ANCHORS, TUTORIAL_STEP_ROTATION}) {
            if (current->has(field))
                step.set(field, (*current)[field]);
            else
                step.erase(field);
        }
    }
}

/// A hand placed by coordinates stands where the game now places it: where it stood, part of its drag lay below the
/// screen.
void refreshHandPlaces(Records& steps, const Records& packaged) {
    for (Value& step : steps) {
        const auto current = std::ranges::find_if(packaged, [&](const Value& each) {
            return each[TUTORIAL_STEP_DONE] == step[TUTORIAL_STEP_DONE] &&
                   each[TUTORIAL_STEP_DIALOGUE][TUTORIAL_SPEECH_TEXT] ==
                       step[TUTORIAL_STEP_DIALOGUE][TUTORIAL_SPEECH_TEXT];
        });
        if (readTutorialStep(step).location != TutorialLocation::Coordinates || current == packaged.end())
            continue;
        for (const std::string_view field : {TUTORIAL_STEP_XS, TUTORIAL_STEP_YS})
            step.set(field, (*current)[field]);
    }
}

/// A remark keeps the place that the game now gives it: where it stood, it hid what the player was to tap next.
void refreshRemarkPlaces(Records& steps, const Records& packaged) {
    for (Value& step : steps) {
        const Value& remark = step[TUTORIAL_STEP_DIALOGUE];
        const auto current = std::ranges::find_if(packaged, [&](const Value& each) {
            return each[TUTORIAL_STEP_DIALOGUE][TUTORIAL_SPEECH_TEXT].asText() == remark[TUTORIAL_SPEECH_TEXT].asText();
        });
        if (remark.isObject() && current != packaged.end())
            step.set(TUTORIAL_STEP_DIALOGUE, (*current)[TUTORIAL_STEP_DIALOGUE]);
    }
}

void refreshAimDialogue(Records& steps, const Records& packaged) {
    if (steps.size() > 1 && packaged.size() > 1 && packaged[1].has(TUTORIAL_STEP_DIALOGUE))
        steps[1].set(TUTORIAL_STEP_DIALOGUE, packaged[1][TUTORIAL_STEP_DIALOGUE]);
}

constexpr std::pair<const char*, void (*)(Records&, const Records&)> MIGRATIONS[] = {
    {TUTORIAL_BATTLE_1, refreshAimDialogue},   {TUTORIAL_BATTLE_1, refreshPointerPlaces},
    {TUTORIAL_BATTLE_1, refreshHandPlaces},    {TUTORIAL_BATTLE_1, refreshRemarkPlaces},
    {TUTORIAL_BATTLE_2, refreshPointerPlaces}, {TUTORIAL_BATTLE_2, refreshHandPlaces},
    {TUTORIAL_BATTLE_2, refreshRemarkPlaces},  {TUTORIAL_MENU_1, addInventoryWait},
    {TUTORIAL_MENU_1, refreshRemarkPlaces},    {TUTORIAL_MENU_1, refreshPointerPlaces},
    {TUTORIAL_MENU_2, addChestIntro},          {TUTORIAL_MENU_2, freeRewardWait},
    {TUTORIAL_MENU_2, addGiftRemark},          {TUTORIAL_MENU_2, refreshPointerPlaces},
    {TUTORIAL_MENU_4, refreshRemarkPlaces},    {TUTORIAL_MENU_4, refreshPointerPlaces}};

}  // namespace

Value migrateTutorialSteps(Value stored, const Value& packaged) {
    for (const auto& [section, migrate] : MIGRATIONS) {
        const std::string_view name = section;
        if (!stored[name][TUTORIAL_PASSED].isTrue() && !stored[name][TUTORIAL_SECTION_STEPS].items().empty())
            migrate(stored.edit(name).edit(TUTORIAL_SECTION_STEPS).editItems(),
                    packaged[name][TUTORIAL_SECTION_STEPS].items());
    }
    return stored;
}

void loadTutorialSteps() {
    const Value& packaged = assetsKesh().object("tutorial_steps");
    const Value stored = Save::readTutorialSteps();
    Value current = stored.hasValue() ? migrateTutorialSteps(stored, packaged) : packaged;
    if (current != stored)
        Save::saveTutorialSteps(std::move(current), true);
}

}  // namespace brannoc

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
using enum TutorialStepPart;

auto defines(TutorialDone kind, std::string_view subject) {
    return [=](const Value& step) { return readTutorialStep(step).is(kind, subject); };
}

auto flagged(bool TutorialStepRecord::*flag) {
    return [=](const Value& step) { return readTutorialStep(step).*flag; };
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
    const bool passed = std::any_of(after + 1, steps.end(), flagged(&TutorialStepRecord::isPassed));
    steps.insert(after + 1, passed ? withTutorialStepPassed(*current, true) : *current);
}

void addInventoryWait(Records& steps, const Records& packaged) {
    addStepAfter(steps, packaged, defines(TutorialDone::ClosePanel, "chest_rewards"),
                 defines(TutorialDone::MenuEvent, "cartridge_result"),
                 flagged(&TutorialStepRecord::isChestInventoryWait));
}

/// The mentor tells where the medal path's gift went once its screen has closed.
void addGiftRemark(Records& steps, const Records& packaged) {
    const auto remark = [](const Value& step) { return readTutorialStep(step).speech.textID == "tut_gift_kept"; };
    addStepAfter(steps, packaged, defines(TutorialDone::ClosePanel, "medal_path_reward"), remark, remark);
}

void addChestIntro(Records& steps, const Records& packaged) {
    const auto isIntro = flagged(&TutorialStepRecord::isChestIntro);
    if (std::ranges::none_of(steps, isIntro) && std::ranges::none_of(steps, flagged(&TutorialStepRecord::isPassed)))
        std::ranges::copy_if(packaged, std::inserter(steps, steps.begin()), isIntro);
}

void freeRewardWait(Records& steps, const Records& packaged) {
    const auto isWait = defines(TutorialDone::MenuEvent, "medal_path_reward_result");
    const auto stored = std::ranges::find_if(steps, isWait);
    const auto current = std::ranges::find_if(packaged, isWait);
    if (stored != steps.end() && current != packaged.end() && tutorialStepPart(*stored, DisableRest).isTrue() &&
        !tutorialStepPart(*current, DisableRest).isTrue())
        setTutorialStepPart(*stored, DisableRest, false);
}

/// A hand rests where the game now has it rest, beside the word that it points at: where it stood, it hid the word, or
/// the spot that it stood on is gone.
void refreshPointerPlaces(Records& steps, const Records& packaged) {
    for (Value& step : steps) {
        const auto current = std::ranges::find_if(packaged, [&](const Value& each) {
            return tutorialStepPart(each, Done) == tutorialStepPart(step, Done) &&
                   tutorialStepPart(each, Targets) == tutorialStepPart(step, Targets);
        });
        if (!tutorialStepPart(step, Targets).isArray() || current == packaged.end())
            continue;
        for (const TutorialStepPart part : {Anchors, Rotation})
            setTutorialStepPart(step, part, tutorialStepPart(*current, part));
    }
}

/// A hand placed by coordinates stands where the game now places it: where it stood, part of its drag lay below the
/// screen.
void refreshHandPlaces(Records& steps, const Records& packaged) {
    for (Value& step : steps) {
        const auto current = std::ranges::find_if(packaged, [&](const Value& each) {
            return tutorialStepPart(each, Done) == tutorialStepPart(step, Done) &&
                   tutorialRemarkText(each) == tutorialRemarkText(step);
        });
        if (readTutorialStep(step).location != TutorialLocation::Coordinates || current == packaged.end())
            continue;
        for (const TutorialStepPart part : {Xs, Ys})
            setTutorialStepPart(step, part, tutorialStepPart(*current, part));
    }
}

/// A remark keeps the place that the game now gives it: where it stood, it hid what the player was to tap next.
void refreshRemarkPlaces(Records& steps, const Records& packaged) {
    for (Value& step : steps) {
        const std::string text = tutorialRemarkText(step).asText();
        const auto current = std::ranges::find_if(
            packaged, [&](const Value& each) { return tutorialRemarkText(each).asText() == text; });
        if (tutorialStepPart(step, Remark).isObject() && current != packaged.end())
            setTutorialStepPart(step, Remark, tutorialStepPart(*current, Remark));
    }
}

void refreshAimDialogue(Records& steps, const Records& packaged) {
    if (steps.size() > 1 && packaged.size() > 1 && !tutorialStepPart(packaged[1], Remark).isAbsent())
        setTutorialStepPart(steps[1], Remark, tutorialStepPart(packaged[1], Remark));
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
        if (!isTutorialSectionPassed(stored, section) && !tutorialStepDocuments(stored, section).empty())
            migrate(editTutorialStepDocuments(stored, section), tutorialStepDocuments(packaged, section));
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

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

auto defines(std::string_view type, std::string_view subject) {
    return [=](const Value& step) {
        const Value& definition = step["definitionOfDone"];
        return definition["definitionType"].asText() == type && definition["actionSubject"].asText() == subject;
    };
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
    if (std::any_of(after + 1, steps.end(), flagged("isPassed")))
        added.set("isPassed", true);
    steps.insert(after + 1, std::move(added));
}

void addInventoryWait(Records& steps, const Records& packaged) {
    addStepAfter(steps, packaged, defines("close_panel", "chest_rewards"), defines("menu_event", "cartridge_result"),
                 flagged("chestInventoryWait"));
}

/// The mentor tells where the medal path's gift went once its screen has closed.
void addGiftRemark(Records& steps, const Records& packaged) {
    const auto remark = [](const Value& step) { return step["dialogueID"].asText() == "tut_gift_kept"; };
    addStepAfter(steps, packaged, defines("close_panel", "medal_path_reward"), remark, remark);
}

void addChestIntro(Records& steps, const Records& packaged) {
    if (std::ranges::none_of(steps, flagged("battleChestIntro")) && std::ranges::none_of(steps, flagged("isPassed")))
        std::ranges::copy_if(packaged, std::inserter(steps, steps.begin()), flagged("battleChestIntro"));
}

void freeRewardWait(Records& steps, const Records& packaged) {
    const auto isWait = defines("menu_event", "medal_path_reward_result");
    const auto stored = std::ranges::find_if(steps, isWait);
    const auto current = std::ranges::find_if(packaged, isWait);
    if (stored != steps.end() && current != packaged.end() && (*stored)["disableRest"].isTrue() &&
        !(*current)["disableRest"].isTrue())
        stored->set("disableRest", false);
}

/// A hand rests where the game now has it rest, beside the word that it points at: where it stood, it hid the word, or
/// the spot that it stood on is gone.
void refreshPointerPlaces(Records& steps, const Records& packaged) {
    for (Value& step : steps) {
        const auto current = std::ranges::find_if(packaged, [&](const Value& each) {
            return each["definitionOfDone"] == step["definitionOfDone"] &&
                   each["targetObjectNames"] == step["targetObjectNames"];
        });
        if (!step["targetObjectNames"].isArray() || current == packaged.end())
            continue;
        for (const std::string_view field : {"animationTargetObjectNames", "animationRotation"}) {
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
            return each["definitionOfDone"] == step["definitionOfDone"] &&
                   each["dialogue"]["dialogueID"] == step["dialogue"]["dialogueID"];
        });
        if (step["locationType"].asText() != "xy" || current == packaged.end())
            continue;
        for (const std::string_view field : {"xs", "ys"})
            step.set(field, (*current)[field]);
    }
}

/// A remark keeps the place that the game now gives it: where it stood, it hid what the player was to tap next.
void refreshRemarkPlaces(Records& steps, const Records& packaged) {
    for (Value& step : steps) {
        const Value& remark = step["dialogue"];
        const auto current = std::ranges::find_if(packaged, [&](const Value& each) {
            return each["dialogue"]["dialogueID"].asText() == remark["dialogueID"].asText();
        });
        if (remark.isObject() && current != packaged.end())
            step.set("dialogue", (*current)["dialogue"]);
    }
}

void refreshAimDialogue(Records& steps, const Records& packaged) {
    if (steps.size() > 1 && packaged.size() > 1 && packaged[1].has("dialogue"))
        steps[1].set("dialogue", packaged[1]["dialogue"]);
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
        if (!stored[name]["isPassed"].isTrue() && !stored[name]["steps"].items().empty())
            migrate(stored.edit(name).edit("steps").editItems(), packaged[name]["steps"].items());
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

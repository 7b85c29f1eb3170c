#include "client/scene/tutorial/TutorialStep.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

using Done = TutorialStep::Done;
using Location = TutorialStep::Location;
using Type = TutorialStep::Type;

template <class Enum>
using Name = std::pair<std::string_view, Enum>;

constexpr Name<Type> TYPES[] = {
    {"dialogue", Type::Dialogue}, {"animation", Type::Animation}, {"name_input", Type::NameInput}};
constexpr Name<Location> LOCATIONS[] = {{"xy", Location::Coordinates},
                                        {"target_object", Location::NamedTarget},
                                        {"dynamic_target_object", Location::WeaponCard}};
constexpr Name<Done> DEFINITIONS[] = {{"open_panel", Done::OpenPanel},
                                      {"close_panel", Done::ClosePanel},
                                      {"open_screen", Done::OpenScreen},
                                      {"change_screen", Done::ChangeScreen},
                                      {"start_battle", Done::StartBattle},
                                      {"menu_event", Done::MenuEvent},
                                      {"animation_complete", Done::AnimationComplete},
                                      {"aim_target", Done::AimTarget},
                                      {"aim_parameters", Done::AimParameters},
                                      {"battle_action", Done::BattleAction}};

/// An unknown name gives the enum's first value.
template <class Enum, std::size_t Count>
Enum parse(const Name<Enum> (&names)[Count], const Value& text) {
    for (const auto& [name, value] : names) {
        if (name == text.asText())
            return value;
    }
    return Enum();
}

Speech readSpeech(const Value& record) {
    return {record["dialogueID"].asText(), record["characterID"].asText(), record["animation"].asText()};
}

BattleStepControls readControls(const Value& record) {
    return {.hideStateIndicator = record["stateIndicatorHidden"].asBool(),
            .hideCommandConsole = record["commandConsoleHidden"].asBool(),
            .hideMoveControls = record["moveControlsHidden"].asBool(),
            .hideFireControls = record["fireControlsHidden"].asBool(),
            .hideWeaponControls = record["weaponControlsHidden"].asBool(),
            .hideFuelIndicator = record["fuelIndicatorHidden"].asBool(),
            .emotesEnabled = record["emotesButtonEnabled"].optionalBool(),
            .fireEnabled = record["fireButtonEnabled"].boolOr(true),
            .weaponEnabled = record["weaponButtonEnabled"].boolOr(true),
            .onlyWeapon = record["disableWeaponsBut"].asText()};
}

}  // namespace

TutorialStep TutorialStep::read(const Value& record, int index) {
    TutorialStep step;
    step.index = index;
    step.isPassed = record["isPassed"].isTrue();
    step.type = parse(TYPES, record["stepType"]);
    step.placement = record["placement"].asText();
    step.delay = record["delay"].numberOr(0);
    step.speech = readSpeech(record);
    step.onTrigger = record["onTrigger"].optionalText();

    step.location = parse(LOCATIONS, record["locationType"]);
    for (std::size_t i = 0; i < record["skeletonIDs"].size(); ++i) {
        step.pointers.push_back({record["skeletonIDs"][i].asText(), record["animationIDs"][i].asText(),
                                 Point(record["xs"][i].numberOr(0), record["ys"][i].numberOr(0)),
                                 record["animationTargetObjectNames"][i].asText()});
    }
    step.targets = record["targetObjectNames"].asTexts();
    step.rotation = record["animationRotation"].numberOr(0) * PI / 180;
    step.hasDim = record["hasDim"].asBool();
    if (const Value& dialogue = record["dialogue"]; dialogue.isObject()) {
        step.dialogue = {readSpeech(dialogue), Point(dialogue["x"].numberOr(0), dialogue["y"].numberOr(0)),
                         dialogue["width"].asInt()};
    }

    const Value& definition = record["definitionOfDone"];
    step.done = parse(DEFINITIONS, definition["definitionType"]);
    step.subject = definition["actionSubject"].asText();
    step.endsSection = record["onDone"].asText() == "goto_next_chunk";
    step.disableRest = record["disableRest"].asBool();
    step.isChestIntro = record["battleChestIntro"].isTrue();
    step.isChestInventoryWait = record["chestInventoryWait"].isTrue();

    step.pausesBattleTimer = record["onAppear"].asText() == "pause_battle_timer";
    step.turn = record["criteria"]["turnNum"].asInt();
    step.battleState = record["criteria"]["state"].asText();
    step.autoSelectsFirstWeapon = !record["autoSelectFirstWeapon"].isFalse();
    step.moveDistance = definition["distance"].numberOr(0);
    step.aimAngle = definition["aimAngle"].asNumber();
    step.aimPower = definition["aimPower"].asNumber();
    step.aimObject = definition["object"].asText();
    step.controls = readControls(record);
    step.source = record;
    return step;
}

bool TutorialStep::guides() const {
    return type == Type::Dialogue || type == Type::NameInput || dialogue || !pointers.empty() || !targets.empty();
}

std::string TutorialStep::describe() const {
    const Value& definition = source["definitionOfDone"];
    return concat("type=", source["stepType"].textOr("none"), " placement=", source["placement"].textOr("none"),
                  " def=", definition["definitionType"].textOr("none"), ":",
                  definition["actionSubject"].textOr("none"));
}

}  // namespace brannoc

/*
 * Reads the tutorial document into typed records and edits the document itself in place or as a
 * changed copy. `readTutorialSection` reads a section's steps through `readTutorialStep`, which
 * gathers the speech, pointers, remark and controls from smaller readers. The records are one-way:
 * no function turns one back into a document, so a change has to go through the editing functions,
 * which touch only their own keys and leave the other members alone. A record read earlier does
 * not follow such an edit and must be read again.
 */
#include "protocol/TutorialSteps.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "protocol/Reading.h"

namespace brannoc {
namespace {

// Serves both a step and its floating remark, since the two keep their speech under the same three
// keys.
Speech readSpeech(const Value& record) {
    return {record[TUTORIAL_SPEECH_TEXT].asText(), record[TUTORIAL_SPEECH_CHARACTER].asText(),
            record[TUTORIAL_SPEECH_ANIMATION].asText()};
}

std::vector<TutorialPointer> readPointers(const Value& record) {
    std::vector<TutorialPointer> pointers;
    // The list of skeletons sets the count, and the other lists are read at the same index. With
    // two skeletons and three x values, the third x is ignored.
    for (std::size_t i = 0; i < record[TUTORIAL_STEP_SKELETONS].size(); ++i) {
        pointers.push_back({record[TUTORIAL_STEP_SKELETONS][i].asText(),
                            record[TUTORIAL_STEP_ANIMATIONS][i].asText(),
                            {record[TUTORIAL_STEP_XS][i].numberOr(0), record[TUTORIAL_STEP_YS][i].numberOr(0)},
                            record[TUTORIAL_STEP_ANCHORS][i].asText()});
    }
    return pointers;
}

std::optional<FloatingDialogue> readDialogue(const Value& dialogue) {
    if (!dialogue.isObject())
        return std::nullopt;
    return FloatingDialogue{readSpeech(dialogue),
                            {dialogue[TUTORIAL_DIALOGUE_X].numberOr(0), dialogue[TUTORIAL_DIALOGUE_Y].numberOr(0)},
                            dialogue[TUTORIAL_DIALOGUE_WIDTH].asInt()};
}

// The fallbacks follow the defaults of `BattleStepControls`: a control that the record does not
// mention stays visible, and firing and choosing a weapon stay enabled, hence `boolOr(true)`. The
// emotes have three states, as an absent member differs from false.
BattleStepControls readControls(const Value& record) {
    return {.hideStateIndicator = record[TUTORIAL_STEP_STATE_INDICATOR_HIDDEN].asBool(),
            .hideCommandConsole = record[TUTORIAL_STEP_COMMAND_CONSOLE_HIDDEN].asBool(),
            .hideMoveControls = record[TUTORIAL_STEP_MOVE_CONTROLS_HIDDEN].asBool(),
            .hideFireControls = record[TUTORIAL_STEP_FIRE_CONTROLS_HIDDEN].asBool(),
            .hideWeaponControls = record[TUTORIAL_STEP_WEAPON_CONTROLS_HIDDEN].asBool(),
            .hideFuelIndicator = record[TUTORIAL_STEP_FUEL_INDICATOR_HIDDEN].asBool(),
            .emotesEnabled = record[TUTORIAL_STEP_EMOTES_ENABLED].optionalBool(),
            .fireEnabled = record[TUTORIAL_STEP_FIRE_ENABLED].boolOr(true),
            .weaponEnabled = record[TUTORIAL_STEP_WEAPON_ENABLED].boolOr(true),
            .onlyWeapon = record[TUTORIAL_STEP_ONLY_WEAPON].asText()};
}

// In the order of `TutorialStepPart`.
constexpr const char* PARTS[] = {TUTORIAL_PASSED,       TUTORIAL_STEP_DONE,     TUTORIAL_STEP_TARGETS,
                                 TUTORIAL_STEP_ANCHORS, TUTORIAL_STEP_ROTATION, TUTORIAL_STEP_XS,
                                 TUTORIAL_STEP_YS,      TUTORIAL_STEP_DIALOGUE, TUTORIAL_STEP_DISABLE_REST};

// The enumerator's value is the index, so `Remark`, the eighth, finds `TUTORIAL_STEP_DIALOGUE`. An
// enumerator that is added or moved needs the same change in `PARTS`, or parts would be read and
// written under another's key.
std::string_view keyOf(TutorialStepPart part) {
    return PARTS[static_cast<std::size_t>(part)];
}

}  // namespace

// The step's type falls back to free play, while an unknown location or completion stays empty, so
// callers must test those two before use.
TutorialStepRecord readTutorialStep(const Value& record) {
    const Value& done = record[TUTORIAL_STEP_DONE];
    const Value& criteria = record[TUTORIAL_STEP_CRITERIA];
    // The initializers have to keep the order in which `TutorialStepRecord` declares its members.
    // Flags differ in strictness: `isTrue` takes only the boolean true, and the first weapon is
    // chosen automatically unless the record holds the boolean false. The rotation is turned from
    // degrees to radians, so 90 becomes about 1.571.
    return {.isPassed = record[TUTORIAL_PASSED].isTrue(),
            .type = readWireName<TutorialStepType>(record[TUTORIAL_STEP_TYPE]).value_or(TutorialStepType::FreePlay),
            .placement = record[TUTORIAL_STEP_PLACEMENT].asText(),
            .delay = record[TUTORIAL_STEP_DELAY].numberOr(0),
            .speech = readSpeech(record),
            .onTrigger = record[TUTORIAL_STEP_ON_TRIGGER].optionalText(),
            .location = readWireName<TutorialLocation>(record[TUTORIAL_STEP_LOCATION]),
            .pointers = readPointers(record),
            .targets = record[TUTORIAL_STEP_TARGETS].asTexts(),
            .rotation = record[TUTORIAL_STEP_ROTATION].numberOr(0) * PI / 180,
            .hasDim = record[TUTORIAL_STEP_HAS_DIM].asBool(),
            .dialogue = readDialogue(record[TUTORIAL_STEP_DIALOGUE]),
            .done = readWireName<TutorialDone>(done[TUTORIAL_DONE_TYPE]),
            .subject = done[TUTORIAL_DONE_SUBJECT].asText(),
            .endsSection = record[TUTORIAL_STEP_ON_DONE].asText() == TUTORIAL_ENDS_SECTION,
            .disableRest = record[TUTORIAL_STEP_DISABLE_REST].asBool(),
            .isChestIntro = record[TUTORIAL_STEP_CHEST_INTRO].isTrue(),
            .isChestInventoryWait = record[TUTORIAL_STEP_CHEST_INVENTORY_WAIT].isTrue(),
            .pausesBattleTimer = record[TUTORIAL_STEP_ON_APPEAR].asText() == TUTORIAL_PAUSES_BATTLE_TIMER,
            .turn = criteria[TUTORIAL_CRITERIA_TURN].asInt(),
            .battleState = criteria[TUTORIAL_CRITERIA_STATE].asText(),
            .autoSelectsFirstWeapon = !record[TUTORIAL_STEP_AUTO_SELECT_WEAPON].isFalse(),
            .moveDistance = done[TUTORIAL_DONE_DISTANCE].numberOr(0),
            .aimAngle = done[TUTORIAL_DONE_AIM_ANGLE].asNumber(),
            .aimPower = done[TUTORIAL_DONE_AIM_POWER].asNumber(),
            .aimObject = done[TUTORIAL_DONE_OBJECT].asText(),
            .controls = readControls(record),
            .enemyWeapon = record[TUTORIAL_STEP_ENEMY_WEAPON].asText(),
            .enemyMisses = record[TUTORIAL_STEP_ENEMY_MISSES].asBool()};
}

// Works on the raw record rather than on `TutorialStepRecord`, so a type that the table does not
// know appears in the log as it was written, not as free play. A step with only the type
// "dialogue" gives "type=dialogue placement=none def=none:none".
std::string describeTutorialStep(const Value& record) {
    const Value& done = record[TUTORIAL_STEP_DONE];
    return concat("type=", record[TUTORIAL_STEP_TYPE].textOr("none"),
                  " placement=", record[TUTORIAL_STEP_PLACEMENT].textOr("none"),
                  " def=", done[TUTORIAL_DONE_TYPE].textOr("none"), ":", done[TUTORIAL_DONE_SUBJECT].textOr("none"));
}

TutorialSectionRecord readTutorialSection(const Value& document, std::string_view name) {
    const Value& section = document[name];
    return {.isPassed = isTutorialSectionPassed(document, name),
            .gameMode = section[TUTORIAL_SECTION_GAME_MODE].asText(),
            .steps = readAll(section[TUTORIAL_SECTION_STEPS], readTutorialStep)};
}

// The reference points into the document, so it must not outlive it or be kept across a change to
// it.
const std::vector<Value>& tutorialStepDocuments(const Value& document, std::string_view section) {
    return document[section][TUTORIAL_SECTION_STEPS].items();
}

std::vector<Value>& editTutorialStepDocuments(Value& document, std::string_view section) {
    return document.edit(section).edit(TUTORIAL_SECTION_STEPS).editItems();
}

// `readTutorialSection` asks this too, so both give the same answer on what counts as passed.
bool isTutorialSectionPassed(const Value& document, std::string_view section) {
    return document[section][TUTORIAL_PASSED].isTrue();
}

Value& passTutorialSection(Value& document, std::string_view section) {
    return document.edit(section).set(TUTORIAL_PASSED, true);
}

bool isTutorialSectionShown(const Value& document, std::string_view section) {
    return document[section][TUTORIAL_SECTION_SHOWN].isTrue();
}

Value& markTutorialSectionShown(Value& document, std::string_view section) {
    return document.edit(section).set(TUTORIAL_SECTION_SHOWN, true);
}

Value passEveryTutorialSection(Value document) {
    // The loop runs over a copy because its body edits the document, which could otherwise disturb
    // the members being walked.
    const Value sections = document;
    for (const auto& [name, section] : sections.members()) {
        // The key's presence counts, not its value: a section with false becomes passed, while one
        // without the key does not gain it.
        if (section.has(TUTORIAL_PASSED))
            passTutorialSection(document, name);
    }
    return document;
}

// The record is taken by value, so a caller's own copy stays as it was until the result is stored
// back.
Value withTutorialStepPassed(Value record, bool passed) {
    record.set(TUTORIAL_PASSED, passed);
    return record;
}

Value withTutorialStepBlock(Value record, const std::optional<TutorialStepBlock>& block) {
    if (block) {
        // The reason and detail are written together with the mark, so that those of an earlier
        // block do not linger beside the new one.
        record.set(TUTORIAL_STEP_BLOCKED, true)
            .set(TUTORIAL_STEP_BLOCK_REASON, block->reason)
            .set(TUTORIAL_STEP_BLOCK_DETAIL, block->detail);
        return record;
    }
    // Lifting a block turns an existing mark to false but adds none to a step that was never
    // blocked. The reason and detail are erased in either case.
    if (record.has(TUTORIAL_STEP_BLOCKED))
        record.set(TUTORIAL_STEP_BLOCKED, false);
    record.erase(TUTORIAL_STEP_BLOCK_REASON);
    record.erase(TUTORIAL_STEP_BLOCK_DETAIL);
    return record;
}

// Returns a reference into the record, so copy the part before changing the record that it came
// from.
const Value& tutorialStepPart(const Value& record, TutorialStepPart part) {
    return record[keyOf(part)];
}

void setTutorialStepPart(Value& record, TutorialStepPart part, Value value) {
    record.set(keyOf(part), std::move(value));
}

// Looks inside the remark, not at the step's own speech, which uses the same key one level higher.
const Value& tutorialRemarkText(const Value& record) {
    return record[TUTORIAL_STEP_DIALOGUE][TUTORIAL_SPEECH_TEXT];
}

}  // namespace brannoc

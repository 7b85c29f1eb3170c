#pragma once

// The tutorial document: its sections, and in each the steps that both ends read. The client shows them and marks in
// the account's copy what is passed; the server plays the battle sections' steps.
//
// The account's copy stays a document: the client writes each step back whole, with the members that this version does
// not read, for a later one that does, and brings a copy of an earlier version up to date part by part. What the game
// reads of it goes through the records below, and what it writes through the writers of a section's and a step's parts.

#include "platform/core/Value.h"
#include "protocol/WireNames.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brannoc {

// The sections, by name
inline constexpr char TUTORIAL_BATTLE_1[] = "tutorialBattle1";
inline constexpr char TUTORIAL_MENU_1[] = "tutorialMenu1";
inline constexpr char TUTORIAL_BATTLE_2[] = "tutorialBattle2";
inline constexpr char TUTORIAL_MENU_2[] = "tutorialMenu2";
/// The last battle of older progress files, which have no fourth.
inline constexpr char TUTORIAL_BATTLE_3[] = "tutorialBattle3";
inline constexpr char TUTORIAL_BATTLE_4[] = "tutorialBattle4";
inline constexpr char TUTORIAL_MENU_4[] = "tutorialMenu4";
/// The hint at the leagues.
inline constexpr char TUTORIAL_MENU_6[] = "tutorialMenu6";

// A section: its steps, whether the player is through it, and a battle section's game mode
inline constexpr char TUTORIAL_SECTION_STEPS[] = "steps";
/// Also of a step. Only the boolean true passes either.
inline constexpr char TUTORIAL_PASSED[] = "isPassed";
inline constexpr char TUTORIAL_SECTION_GAME_MODE[] = "gameMode";
/// Of a hint's section in the account's copy: it has been shown once, and is not shown again.
inline constexpr char TUTORIAL_SECTION_SHOWN[] = "isShowed";

// A step
inline constexpr char TUTORIAL_STEP_TYPE[] = "stepType";
inline constexpr char TUTORIAL_STEP_PLACEMENT[] = "placement";
inline constexpr char TUTORIAL_STEP_DELAY[] = "delay";
/// What the step does once it is shown: a battle's dialogue tells the server that it was read.
inline constexpr char TUTORIAL_STEP_ON_TRIGGER[] = "onTrigger";
inline constexpr char TUTORIAL_STEP_ON_APPEAR[] = "onAppear";
inline constexpr char TUTORIAL_STEP_ON_DONE[] = "onDone";
inline constexpr char TUTORIAL_STEP_LOCATION[] = "locationType";
// Its pointers, in lists of the same length: a skeleton and its animation, where it stands by coordinates, and the
// name of what it stands on when that is not its target
inline constexpr char TUTORIAL_STEP_SKELETONS[] = "skeletonIDs";
inline constexpr char TUTORIAL_STEP_ANIMATIONS[] = "animationIDs";
inline constexpr char TUTORIAL_STEP_XS[] = "xs";
inline constexpr char TUTORIAL_STEP_YS[] = "ys";
inline constexpr char TUTORIAL_STEP_ANCHORS[] = "animationTargetObjectNames";
/// Display names, one for each pointer.
inline constexpr char TUTORIAL_STEP_TARGETS[] = "targetObjectNames";
/// In degrees.
inline constexpr char TUTORIAL_STEP_ROTATION[] = "animationRotation";
inline constexpr char TUTORIAL_STEP_HAS_DIM[] = "hasDim";
/// A remark that floats beside the step's pointers: a speech, its place and its width.
inline constexpr char TUTORIAL_STEP_DIALOGUE[] = "dialogue";
inline constexpr char TUTORIAL_DIALOGUE_X[] = "x";
inline constexpr char TUTORIAL_DIALOGUE_Y[] = "y";
inline constexpr char TUTORIAL_DIALOGUE_WIDTH[] = "width";
// A speech, of the step or of its remark
inline constexpr char TUTORIAL_SPEECH_TEXT[] = "dialogueID";
inline constexpr char TUTORIAL_SPEECH_CHARACTER[] = "characterID";
inline constexpr char TUTORIAL_SPEECH_ANIMATION[] = "animation";
// What completes the step
inline constexpr char TUTORIAL_STEP_DONE[] = "definitionOfDone";
inline constexpr char TUTORIAL_DONE_TYPE[] = "definitionType";
inline constexpr char TUTORIAL_DONE_SUBJECT[] = "actionSubject";
inline constexpr char TUTORIAL_DONE_DISTANCE[] = "distance";
inline constexpr char TUTORIAL_DONE_AIM_ANGLE[] = "aimAngle";
inline constexpr char TUTORIAL_DONE_AIM_POWER[] = "aimPower";
inline constexpr char TUTORIAL_DONE_OBJECT[] = "object";
// In the lobby
inline constexpr char TUTORIAL_STEP_DISABLE_REST[] = "disableRest";
inline constexpr char TUTORIAL_STEP_CHEST_INTRO[] = "battleChestIntro";
inline constexpr char TUTORIAL_STEP_CHEST_INVENTORY_WAIT[] = "chestInventoryWait";
// In a battle: the turn and state that activate the step
inline constexpr char TUTORIAL_STEP_CRITERIA[] = "criteria";
inline constexpr char TUTORIAL_CRITERIA_TURN[] = "turnNum";
inline constexpr char TUTORIAL_CRITERIA_STATE[] = "state";
inline constexpr char TUTORIAL_STEP_AUTO_SELECT_WEAPON[] = "autoSelectFirstWeapon";
inline constexpr char TUTORIAL_STEP_ENEMY_WEAPON[] = "forcedEnemyWeapon";
inline constexpr char TUTORIAL_STEP_ENEMY_MISSES[] = "forcedEnemyBadAiming";
// What it hides of the controls, and what it leaves enabled
inline constexpr char TUTORIAL_STEP_STATE_INDICATOR_HIDDEN[] = "stateIndicatorHidden";
inline constexpr char TUTORIAL_STEP_COMMAND_CONSOLE_HIDDEN[] = "commandConsoleHidden";
inline constexpr char TUTORIAL_STEP_MOVE_CONTROLS_HIDDEN[] = "moveControlsHidden";
inline constexpr char TUTORIAL_STEP_FIRE_CONTROLS_HIDDEN[] = "fireControlsHidden";
inline constexpr char TUTORIAL_STEP_WEAPON_CONTROLS_HIDDEN[] = "weaponControlsHidden";
inline constexpr char TUTORIAL_STEP_FUEL_INDICATOR_HIDDEN[] = "fuelIndicatorHidden";
inline constexpr char TUTORIAL_STEP_EMOTES_ENABLED[] = "emotesButtonEnabled";
inline constexpr char TUTORIAL_STEP_FIRE_ENABLED[] = "fireButtonEnabled";
inline constexpr char TUTORIAL_STEP_WEAPON_ENABLED[] = "weaponButtonEnabled";
inline constexpr char TUTORIAL_STEP_ONLY_WEAPON[] = "disableWeaponsBut";
// The account's copy of a step that cannot be shown yet, and why
inline constexpr char TUTORIAL_STEP_BLOCKED[] = "isBlocked";
inline constexpr char TUTORIAL_STEP_BLOCK_REASON[] = "blockReason";
inline constexpr char TUTORIAL_STEP_BLOCK_DETAIL[] = "blockDetail";

/// Of `TUTORIAL_STEP_ON_DONE`: the section ends with the step.
inline constexpr char TUTORIAL_ENDS_SECTION[] = "goto_next_chunk";
/// Of `TUTORIAL_STEP_ON_APPEAR`.
inline constexpr char TUTORIAL_PAUSES_BATTLE_TIMER[] = "pause_battle_timer";

/// What a step shows. A step of no type that the table knows is free play: it shows nothing of its own.
enum class TutorialStepType { FreePlay, Dialogue, Animation, NameInput };
template <>
struct WireNames<TutorialStepType> {
    static constexpr auto NAMES =
        wireTable<TutorialStepType::NameInput>("free_play", "dialogue", "animation", "name_input");
};

/// How a step's pointers find their place: by coordinates, on a named target, or on the card to pick.
enum class TutorialLocation { Coordinates, NamedTarget, WeaponCard };
template <>
struct WireNames<TutorialLocation> {
    static constexpr auto NAMES =
        wireTable<TutorialLocation::WeaponCard>("xy", "target_object", "dynamic_target_object");
};

/// What completes a step.
enum class TutorialDone {
    OpenPanel,
    ClosePanel,
    OpenScreen,
    ChangeScreen,
    StartBattle,
    MenuEvent,
    AnimationComplete,
    AimTarget,
    AimParameters,
    BattleAction,
};
template <>
struct WireNames<TutorialDone> {
    static constexpr auto NAMES = wireTable<TutorialDone::BattleAction>(
        "open_panel", "close_panel", "open_screen", "change_screen", "start_battle", "menu_event", "animation_complete",
        "aim_target", "aim_parameters", "battle_action");
};

/// A place on the design canvas.
struct TutorialPlace {
    double x = 0;
    double y = 0;
};

/// What a character says, and in which pose.
struct Speech {
    std::string textID;
    std::string character;
    std::string animation;
};

struct FloatingDialogue {
    Speech speech;
    TutorialPlace position;
    int width = 0;
};

/// A skeleton that shows the player where to touch.
struct TutorialPointer {
    std::string skeleton;
    std::string animation;
    /// For a step that is placed by coordinates.
    TutorialPlace position = {};
    /// The name of what it stands on, if that is not its target.
    std::string anchor = {};
};

/// What a step of a battle hides of the controls, and what it leaves enabled.
struct BattleStepControls {
    bool hideStateIndicator = false;
    bool hideCommandConsole = false;
    bool hideMoveControls = false;
    bool hideFireControls = false;
    bool hideWeaponControls = false;
    bool hideFuelIndicator = false;
    /// Absent leaves the emotes as the step before left them.
    std::optional<bool> emotesEnabled;
    bool fireEnabled = true;
    bool weaponEnabled = true;
    /// The one weapon left to choose; empty for any.
    std::string onlyWeapon;
};

/// One step of a section, as both ends read it.
struct TutorialStepRecord {
    using Type = TutorialStepType;
    using Location = TutorialLocation;
    using Done = TutorialDone;

    bool is(Done kind, std::string_view name) const { return done == kind && subject == name; }

    bool isPassed = false;
    Type type = Type::FreePlay;
    std::string placement;
    double delay = 0;

    Speech speech;
    std::optional<std::string> onTrigger;

    /// None for a step that points nowhere.
    std::optional<Location> location;
    std::vector<TutorialPointer> pointers;
    /// Display names, one for each pointer.
    std::vector<std::string> targets;
    /// In radians.
    double rotation = 0;
    bool hasDim = false;
    std::optional<FloatingDialogue> dialogue;

    /// None for a step that only the next one ends.
    std::optional<Done> done;
    std::string subject;

    // In the lobby
    bool endsSection = false;
    bool disableRest = false;
    bool isChestIntro = false;
    bool isChestInventoryWait = false;

    // In a battle
    bool pausesBattleTimer = false;
    /// Of a step placed by the battle's state: the turn, and that state's name.
    int turn = 0;
    std::string battleState;
    /// Moving in its turn chooses the first weapon.
    bool autoSelectsFirstWeapon = true;
    /// What completes it: the distance of a move, the aim to take, and what an aim must find.
    double moveDistance = 0;
    double aimAngle = 0;
    double aimPower = 0;
    std::string aimObject;
    BattleStepControls controls;
    /// What the enemy fires from this step on, until a later step names another, and whether it misses.
    std::string enemyWeapon;
    bool enemyMisses = false;
};

/// Reads loosely, as a document's fields read.
TutorialStepRecord readTutorialStep(const Value& record);
/// For the log: the step's type, placement and what completes it, as the record words them, "none" for each that is
/// absent.
std::string describeTutorialStep(const Value& record);

/// A section of the document, as both ends read it.
struct TutorialSectionRecord {
    bool isPassed = false;
    /// Of a battle section.
    std::string gameMode;
    std::vector<TutorialStepRecord> steps;
};

/// Reads the section of that name, empty where the document has none.
TutorialSectionRecord readTutorialSection(const Value& document, std::string_view name);
/// The records of a section's steps as the document holds them, in order; none where it has no such section.
const std::vector<Value>& tutorialStepDocuments(const Value& document, std::string_view section);
/// The same, to change in place: valid until the document next changes. The section must be there.
std::vector<Value>& editTutorialStepDocuments(Value& document, std::string_view section);
/// Only the boolean true passes a section, as it does a step: a damaged copy's "false" or "no" must not.
bool isTutorialSectionPassed(const Value& document, std::string_view section);
/// Marks the section passed, the rest kept as it came.
Value& passTutorialSection(Value& document, std::string_view section);
/// Of a hint's section: it has been shown once. Only the boolean true counts.
bool isTutorialSectionShown(const Value& document, std::string_view section);
/// Marks the hint's section shown, the rest kept as it came.
Value& markTutorialSectionShown(Value& document, std::string_view section);
/// Marks passed every section that keeps a mark of whether it is, the rest kept as it came.
Value passEveryTutorialSection(Value document);

/// Why a step of the account's copy cannot be shown yet.
struct TutorialStepBlock {
    std::string reason;
    std::optional<std::string> detail = {};
};

/// The step's record, passed or not, the rest kept as it came.
Value withTutorialStepPassed(Value record, bool passed);
/// The step's record blocked for a reason, or with any block lifted, the rest kept as it came.
Value withTutorialStepBlock(Value record, const std::optional<TutorialStepBlock>& block);

/// The parts of a step's record that a copy made by an earlier version takes over from the packaged document, where the
/// game has since moved or reworded them: what completes the step, its targets, where its pointers stand and turn,
/// its remark, and whether it disables the rest of the screen.
enum class TutorialStepPart { Passed, Done, Targets, Anchors, Rotation, Xs, Ys, Remark, DisableRest };

/// As the record holds it: absent where it holds none.
const Value& tutorialStepPart(const Value& record, TutorialStepPart part);
/// Absent erases the part.
void setTutorialStepPart(Value& record, TutorialStepPart part, Value value);
/// The words of the step's remark, as the record holds them.
const Value& tutorialRemarkText(const Value& record);

}  // namespace brannoc

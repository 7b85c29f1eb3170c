#pragma once

/// One step of the tutorial document: what it shows, what it lets the player touch, and what completes it.

#include "platform/core/Value.h"
#include "platform/display/Geometry.h"

namespace brannoc {

inline constexpr char TUTORIAL_HAND[] = "tutorial_hand";

/// What a character says, and in which pose.
struct Speech {
    std::string textID;
    std::string character;
    std::string animation;
};

struct FloatingDialogue {
    Speech speech;
    Point position;
    int width = 0;
};

/// A skeleton that shows the player where to touch.
struct TutorialPointer {
    std::string skeleton;
    std::string animation;
    /// For a step that is placed by coordinates.
    Point position = {};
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

struct TutorialStep {
    enum class Type { Other, Dialogue, Animation, NameInput };
    enum class Location { None, Coordinates, NamedTarget, WeaponCard };
    enum class Done {
        Never,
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

    static TutorialStep read(const Value& record, int index);

    bool is(Done kind, std::string_view name) const { return done == kind && subject == name; }
    std::string_view firstTarget() const { return targets.empty() ? std::string_view() : targets.front(); }
    /// Something on screen tells the player what to do.
    bool guides() const;
    /// It points at the dock, and leaves the player free to go elsewhere.
    bool isSoftNavigation() const { return done == Done::ChangeScreen && firstTarget().starts_with("dock_icon_"); }
    /// For the log.
    std::string describe() const;

    int index = 0;
    bool isPassed = false;
    Type type = Type::Other;
    std::string placement;
    double delay = 0;

    Speech speech;
    std::optional<std::string> onTrigger;

    Location location = Location::None;
    std::vector<TutorialPointer> pointers;
    /// Display names, one for each pointer.
    std::vector<std::string> targets;
    double rotation = 0;
    bool hasDim = false;
    std::optional<FloatingDialogue> dialogue;

    Done done = Done::Never;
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

    /// The whole record, as the account's copy keeps it.
    Value source;
};

}  // namespace brannoc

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

    /// The whole record, for the fields that only a battle reads.
    Value source;
};

}  // namespace brannoc

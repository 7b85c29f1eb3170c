// A newcomer, who does what the tutorial shows and nothing else.

#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/WeaponPicker.h"
#include "client/util/SaveTutorial.h"
#include "drive/Journey.h"
#include "drive/RunningBattle.h"
#include "drive/Screen.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/skeleton/SkeletonSprite.h"
#include "platform/display/text/TextField.h"

#include <algorithm>
#include <iterator>

namespace brannoc::drive {
namespace {

constexpr double PATIENCE_MS = 40'000;
constexpr double READING_MS = 1200;
constexpr double DRAG_MS = 1200;
constexpr double DRIVE_MS = 4000;
constexpr Point AIM_DRAG{110, -220};
constexpr Point DRIVE_DRAG{400, 0};

struct Cue {
    const char* target;
    void (*follow)(Journey& journey, DisplayObject& shown);
};

void tapMiddle(Journey& journey, DisplayObject& shown) {
    journey.tap(shown.stageBounds().center());
}

void tapUnderHand(Journey& journey, DisplayObject& hand) {
    journey.tap(hand.localToGlobal());
}

/// The way the hand shows; and back, if that was too far all along.
void dragAimAlong(Journey& journey, DisplayObject& hand) {
    const Point start = hand.localToGlobal();
    const Weak<DisplayObject> waiting = &hand;
    journey.touch(start, start + AIM_DRAG, DRAG_MS);
    journey.game().advance(READING_MS);
    if (waiting)
        journey.touch(start + AIM_DRAG, start - AIM_DRAG * 0.5, DRAG_MS);
}

void driveAlong(Journey& journey, DisplayObject& hand) {
    journey.touch(hand.localToGlobal(), hand.localToGlobal() + DRIVE_DRAG, DRIVE_MS);
}

void takeFreeShot(Journey& journey, DisplayObject&) {
    dragAim(journey, solveAim(runningBattle()));
    if (const auto button = reachablePoint("fire_btn"))
        journey.tap(*button);
}

void tapContinue(Journey& journey, DisplayObject& button) {
    if (const auto point = reachablePoint(button))
        journey.tap(*point);
}

void tapRewardOrChoice(Journey& journey, DisplayObject& screen) {
    const auto choice = reachablePoint("RewardScreen/RewardCardReveal");
    journey.tap(choice.value_or(screen.stageBounds().center()));
}

// The first that is on screen counts. The later ones are screens that explain themselves.
constexpr Cue CUES[] = {{"DialogueScreen", tapMiddle},          {"tutorial_pointer_tap", tapUnderHand},
                        {"tutorial_pointer_aim", dragAimAlong}, {"tutorial_pointer_drag_right", driveAlong},
                        {"ChestOpenScreen", tapMiddle},         {"CartridgeUpgradeScreen", tapMiddle},
                        {"RewardScreen", tapRewardOrChoice},    {"input_confirm_btn", tapContinue},
                        {"continue_btn", tapContinue}};
constexpr Cue FREE_SHOT{"fire_btn", takeFreeShot};

const Cue* findCue() {
    for (const Cue& cue : CUES) {
        if (!findAll(cue.target).empty())
            return &cue;
    }
    return findBattle() && findBattle()->weapons().canFinishTurn() && reachablePoint(FREE_SHOT.target) ? &FREE_SHOT
                                                                                                       : nullptr;
}

/// Waits until something has been on screen long enough to be read.
void awaitCue(Journey& journey, Words) {
    if (!journey.started().waitFor(PATIENCE_MS, [] { return findCue() != nullptr; }))
        throw JourneyError("nothing shows the player what to do");
    journey.game().advance(READING_MS);
}

void follow(Journey& journey, Words arguments) {
    awaitCue(journey, {});
    if (!arguments.empty()) {
        int& taken = service<std::map<std::string, int>>()[arguments[0]];
        journey.run(formatText("shot {}-{:02}", arguments[0], ++taken));
    }
    if (const Cue* cue = findCue())
        cue->follow(journey, *findAll(cue->target).front());
}

/// A rectangle of the object's own space, on the stage.
Rect onStage(const DisplayObject& object, const Rect& local) {
    const Point corners[] = {
        object.localToGlobal(local.topLeft()), object.localToGlobal({local.right(), local.bottom()}),
        object.localToGlobal({local.x, local.bottom()}), object.localToGlobal({local.right(), local.y})};
    const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
    return Rect::fromEdges(left.x, top.y, right.x, bottom.y);
}

/// What `shown` draws now, on the stage: a skeleton by its parts that are not see-through, for those of a hand (the
/// finger, its ripple) lie apart; a container by what each of its shown children draws, for a remark's panel and the
/// mentor standing on it leave the corner above the panel free; anything else by its bounds.
std::vector<Rect> drawnParts(const DisplayObject& shown, bool byParts) {
    if (!byParts)
        return {shown.stageBounds()};
    std::vector<Rect> parts;
    if (const auto* const skeleton = dynamic_cast<const SkeletonSprite*>(&shown)) {
        for (const Rect& part : skeleton->skeleton().slotBounds(true))
            parts.push_back(onStage(shown, part));
        return parts;
    }
    const auto* const branch = dynamic_cast<const Sprite*>(&shown);
    if (!branch || branch->numChildren() == 0)
        return {shown.stageBounds()};
    for (const DisplayObject* child : branch->children()) {
        if (child->isVisible() && child->alpha() > 0)
            std::ranges::copy(drawnParts(*child, true), std::back_inserter(parts));
    }
    return parts;
}

/// Where a picture is drawn: a text by its letters, when parts count, for its box may be much larger.
Rect drawnArea(const DisplayObject& inside, bool byParts) {
    const auto* const text = dynamic_cast<const TextField*>(&inside);
    return text && byParts ? onStage(inside, text->glyphBounds()) : inside.stageBounds();
}

/// Whether a picture drawn inside `inside` lies under what `shown` is.
bool covers(const DisplayObject& shown, const DisplayObject& inside, bool byParts) {
    const auto* const branch = dynamic_cast<const Sprite*>(&inside);
    if (!inside.isVisible() || inside.alpha() == 0)
        return false;
    if (!branch || branch->numChildren() == 0) {
        const Rect under = drawnArea(inside, byParts);
        return std::ranges::any_of(drawnParts(shown, byParts),
                                   [&under](const Rect& part) { return part.intersects(under); });
    }
    return std::ranges::any_of(branch->children(),
                               [&](const DisplayObject* child) { return covers(shown, *child, byParts); });
}

Journey::Condition coverage(bool byParts) {
    return [byParts](Journey& running, Words targets) {
        const std::vector<DisplayObject*> over = findAll(wordAt(targets, 0));
        const std::vector<DisplayObject*> under = findAll(wordAt(targets, 1));
        return running.started().isRunning() && std::ranges::any_of(over, [&](const DisplayObject* shown) {
                   return std::ranges::any_of(
                       under, [&](const DisplayObject* each) { return covers(*shown, *each, byParts); });
               });
    };
}

/// Whether a part of what `shown` draws at this moment reaches past an edge of the screen.
bool isCut(const DisplayObject& shown) {
    const Rect screen = stage().localBounds();
    return std::ranges::any_of(drawnParts(shown, true), [&screen](const Rect& part) { return !screen.contains(part); });
}

}  // namespace

void addTutorialWords(Journey& journey) {
    journey.addCommand("await-cue", awaitCue);
    journey.addCommand("follow", follow);
    // covers A B: something that A names lies over a picture inside something that B names.
    journey.addCondition("covers", coverage(false));
    // hides A B: as covers, but by what A draws at this moment, part by part: a hand's finger, not the room it moves
    // in.
    journey.addCondition("hides", coverage(true));
    // cut A: a part of what A draws at this moment reaches past an edge of the screen.
    journey.addCondition("cut", [](Journey& running, Words target) {
        return running.started().isRunning() &&
               std::ranges::any_of(findAll(wordAt(target, 0)),
                                   [](const DisplayObject* shown) { return isCut(*shown); });
    });
    journey.addCondition("passed", [](Journey& running, Words section) {
        return running.started().isRunning() && Save::isTutorialPassed(wordAt(section, 0));
    });
}

}  // namespace brannoc::drive

#pragma once

/// What a player can see and touch, found by the targets of the journey language.

#include "platform/display/DisplayObject.h"

#include <optional>
#include <string>
#include <vector>

namespace brannoc::drive {

class Journey;

/// The shown objects that a target names, in drawing order.
std::vector<DisplayObject*> findAll(const std::string& target);

/// A point, in stage units, where a finger would land on the object, or on the button that it decorates.
std::optional<Point> reachablePoint(DisplayObject& object);
/// The same for a target, which may also be "x,y" on the design canvas. Of several matches the first reachable counts.
std::optional<Point> reachablePoint(const std::string& target);
/// Why a target cannot be touched.
std::string explainUnreachable(const std::string& target);

/// Turns the wheel once over the list that clips a target out of sight. False when nothing clips it.
bool scrollTowards(const std::string& target);

/// The buttons on screen, touchable or not, in drawing order.
std::vector<DisplayObject*> shownButtons();
/// Whether an enabled button on screen can be touched.
bool hasButtonToTouch();
/// Gives "" when the player has a way out: a button to touch within `patienceMs`, or one that the back key or taps
/// on the middle of the screen then bring, or a game that ended. Else what the screen shows.
std::string findWayOut(Journey& journey, double patienceMs);

/// One line for each shown object that has a name or a text or is of one of the game's own classes.
std::string describeTree(const DisplayObject& root);

}  // namespace brannoc::drive

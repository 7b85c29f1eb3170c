#pragma once

/// Leaves the player one thing to touch, and undoes that again.

#include "platform/core/Object.h"

#include <vector>

namespace brannoc {

class CatalogPane;
class DisplayObject;
class ScrollContainer;
class Sprite;

/// It never shuts the ways out: alerts, and the button that skips the tutorial.
class TutorialInputGate {
public:
    ~TutorialInputGate() { makeAllTouchable(); }

    /// Calls add up. Without a target nothing in `root` can be touched, nor any open pane.
    void makeUntouchableBut(Sprite& root, DisplayObject* target = nullptr);
    void makeAllTouchable();

private:
    void shutChildren(Sprite& parent, const DisplayObject* except = nullptr);
    void lockClose(CatalogPane& pane);

    std::vector<Weak<DisplayObject>> _shut;
    std::vector<Weak<ScrollContainer>> _frozen;
    std::vector<Weak<CatalogPane>> _locked;
};

}  // namespace brannoc

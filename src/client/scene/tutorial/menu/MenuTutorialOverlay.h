#pragma once

/// Shows an animation step in the lobby: finds its targets, gates the rest of the screen, and points.

#include "client/scene/tutorial/TutorialSection.h"
#include "client/scene/tutorial/menu/TutorialInputGate.h"
#include "platform/display/Geometry.h"

namespace brannoc {

class Menu;
class TutorialGuide;

class MenuTutorialOverlay final : public EventDispatcher {
public:
    /// A target has left the screen, and nothing of its name has taken its place.
    static constexpr EventType<StepBlock> TARGET_LOST{"tutorialTargetLost"};

    explicit MenuTutorialOverlay(Menu& menu) : _menu(menu) {}

    /// Gates at once, and points after the step's delay. When a target is missing it does nothing, and says which.
    [[nodiscard]] std::optional<StepBlock> show(const TutorialStep& step);
    /// Takes the pointers, the dim and the remark away, and leaves the gate as it is.
    void hideGuide();
    void clear();

private:
    std::optional<StepBlock> findTargets(bool logs = false);
    Sprite& rootOf(const DisplayObject* target) const;
    void gate();
    void addGuide();
    Rect remarkRoom() const;
    void watchTargets();

    Menu& _menu;
    TutorialInputGate _gate;
    TutorialStep _step;
    std::vector<Weak<DisplayObject>> _targets;
    Weak<TutorialGuide> _guide;
    std::optional<std::int64_t> _lostAtMs;
};

}  // namespace brannoc

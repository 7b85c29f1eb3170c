#include "client/scene/tutorial/menu/MenuTutorialOverlay.h"

#include <algorithm>

#include "client/lang/LanguageLoader.h"
#include "client/log/GameLog.h"
#include "client/scene/Menu.h"
#include "client/scene/tutorial/TutorialGuide.h"
#include "client/scene/tutorial/menu/LobbyFacts.h"
#include "client/stage/Canvas.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/menu/screen/MenuScreenAbstract.h"
#include "client/ui/menu/screen/battle/buttons/SideButtonColumn.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

using Location = TutorialStep::Location;

/// Lets the weaponry's cards settle.
constexpr double CARD_DELAY_SECONDS = 0.3;
/// A card below this is scrolled up.
constexpr double LOWEST_CARD_Y = 400;
/// A tapped button often goes before the server's answer completes its step.
constexpr std::int64_t LOST_TARGET_PATIENCE_MS = 1500;

/// A target that the step's gate also needs is missed as the input's.
void logMissing(const StepBlock& block, bool gated) {
    if (block.reason == "missing_upgradable_weapon")
        GameLog::print("Tutorial ::: For some bad reason, still there is no UPGRADABLE cart.");
    else if (block.reason == "missing_unused_weapon")
        GameLog::print("Tutorial ::: For some bad reason, still there is no UNUSED cart.");
    else
        GameLog::print(gated ? "Tutorial overlay missing input target:" : "Tutorial overlay missing target:",
                       block.detail.value_or(block.reason));
}

void scrollIntoView(DisplayObject& card) {
    if (auto* list = card.findAncestor<ScrollContainer>(); list && card.y() > LOWEST_CARD_Y)
        list->setVerticalScrollPosition(card.y() - card.height() / 2);
}

}  // namespace

std::optional<StepBlock> MenuTutorialOverlay::show(const TutorialStep& step) {
    clear();
    _step = step;
    if (auto block = findTargets(true))
        return block;
    gate();
    delayCall(step.delay + (step.location == Location::WeaponCard ? CARD_DELAY_SECONDS : 0), [this] { addGuide(); });
    return std::nullopt;
}

void MenuTutorialOverlay::hideGuide() {
    cancelAll();
    _guide.disposeAndReset();
    _lostAtMs.reset();
}

void MenuTutorialOverlay::clear() {
    hideGuide();
    _gate.makeAllTouchable();
}

std::optional<StepBlock> MenuTutorialOverlay::findTargets(bool logs) {
    std::vector<Weak<DisplayObject>> found;
    const bool wantsCard = _step.location == Location::WeaponCard;
    for (const std::string& name : _step.targets) {
        found.emplace_back(wantsCard ? findWeaponCard(_menu, name) : findNamed(_menu, name));
        if (!found.back()) {
            StepBlock block = wantsCard ? StepBlock{"missing_" + name} : StepBlock{"missing_target", name};
            if (logs)
                logMissing(block, _step.disableRest && !_step.isSoftNavigation());
            return block;
        }
        // A hand may stand on another object than the one that it points to.
        const std::size_t index = found.size() - 1;
        const std::string* const anchor = _step.location == Location::NamedTarget && index < _step.pointers.size()
                                              ? &_step.pointers[index].anchor
                                              : nullptr;
        if (anchor && !anchor->empty() && !findNamed(_menu, *anchor)) {
            if (logs)
                GameLog::print("Tutorial overlay missing animation target:", *anchor);
            return StepBlock{"missing_target", *anchor};
        }
    }
    _targets = std::move(found);
    return std::nullopt;
}

/// Pop-ups stand on the stage, outside the lobby.
Sprite& MenuTutorialOverlay::rootOf(const DisplayObject* target) const {
    return !target || _menu.contains(target) ? static_cast<Sprite&>(_menu) : stage();
}

void MenuTutorialOverlay::gate() {
    _gate.makeAllTouchable();
    if (!_step.disableRest || _step.isSoftNavigation())
        return;
    DisplayObject* const target = _targets.empty() ? nullptr : _targets.back().get();
    _gate.makeUntouchableBut(rootOf(target), target);
    if (target && _step.location == Location::WeaponCard)
        scrollIntoView(*target);
}

/// The visible canvas beside the hangar's side column when it is shown: a remark over it would hide the way to the
/// daily rewards, the missions and the friends.
Rect MenuTutorialOverlay::remarkRoom() const {
    Rect room = visibleCanvas();
    const SideButtonColumn* const side = _menu.findChild<SideButtonColumn>();
    if (side && side->isVisible() && side->isOnStage()) {
        // The column stands at the side the reading ends on.
        const Rect column = side->boundsIn(_menu);
        room = isRightToLeft()
                   ? Rect::fromEdges(std::min(column.right(), room.right()), room.y, room.right(), room.bottom())
                   : Rect::fromEdges(room.x, room.y, std::max(room.x, column.x), room.bottom());
    }
    return room;
}

void MenuTutorialOverlay::addGuide() {
    DisplayObject* const last = _targets.empty() ? nullptr : _targets.back().get();
    Sprite& root = rootOf(last);
    // Only a named target's dim fades in: on a weapon card or at a place it is dark at once.
    const MenuScreenAbstract* const screen = _menu.activeScreen();
    _guide = root.addChild(make<TutorialGuide>(_step, last, _step.location == Location::NamedTarget, remarkRoom(),
                                               isRightToLeft() && screen && screen->mirrorsForReading()));
    _guide->setTransform(_menu.transformTo(&root));
    _guide->showDim();

    for (std::size_t index = 0; index < _step.pointers.size(); ++index) {
        const TutorialPointer& pointer = _step.pointers[index];
        if (_step.location == Location::Coordinates) {
            AnimatedSkeleton& skeleton = _guide->addPointer(pointer);
            skeleton.setAnimation(pointer.animation);
            listenOnce(skeleton, SKELETON_PLAYED, [this] { _menu.dispatch(TUTORIAL_ANIMATION_COMPLETE); });
        } else if (index < _targets.size() && _targets[index]) {
            DisplayObject* const anchor = pointer.anchor.empty() ? nullptr : findNamed(_menu, pointer.anchor);
            _guide->addPointer(pointer, anchor ? anchor : _targets[index].get());
        }
    }
    listen(*_guide, ENTER_FRAME, &MenuTutorialOverlay::watchTargets);
}

/// Screens rebuild their views when data arrives, and the back key closes pop-ups unannounced.
void MenuTutorialOverlay::watchTargets() {
    if (std::ranges::all_of(_targets, [](const DisplayObject* target) { return target && target->isOnStage(); }))
        return;
    _guide->setVisible(false);
    _lostAtMs = _lostAtMs.value_or(uptimeMs());

    const std::optional<StepBlock> block = findTargets();
    if (!block) {
        hideGuide();
        gate();
        addGuide();
    } else if (uptimeMs() - *_lostAtMs >= LOST_TARGET_PATIENCE_MS) {
        // Named by the pointer that stood on it.
        const auto lost =
            std::ranges::find_if(_targets, [](const DisplayObject* target) { return !target || !target->isOnStage(); });
        const auto index = static_cast<std::size_t>(lost - _targets.begin());
        const TutorialPointer* pointer = index < _step.pointers.size() ? &_step.pointers[index] : nullptr;
        if (_step.location == Location::WeaponCard)
            GameLog::print("Tutorial overlay missing target (dynamic):", pointer ? pointer->skeleton : "");
        else
            GameLog::print("Tutorial overlay missing target (final):", pointer ? pointer->animation : "");
        hideGuide();
        dispatch(TARGET_LOST, *block);
    }
}

}  // namespace brannoc

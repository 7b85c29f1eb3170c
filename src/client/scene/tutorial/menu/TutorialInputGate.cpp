/*
 * Narrows touch input to one branch of the display tree and keeps a record of what it switched
 * off. `makeUntouchableBut` shuts the siblings along the path from the target up to the root,
 * while `makeAllTouchable` replays the records and empties them. The records are weak, so objects
 * may vanish while the gate is shut.
 */
#include "client/scene/tutorial/menu/TutorialInputGate.h"

#include "client/scene/menu/TutorialSkip.h"
#include "client/ui/menu/component/CatalogPane.h"
#include "platform/controls/Alert.h"
#include "platform/controls/PopUps.h"
#include "platform/controls/ScrollContainer.h"

namespace brannoc {

void TutorialInputGate::makeUntouchableBut(Sprite& root, DisplayObject* target) {
    if (!target) {
        shutChildren(root);
        // Panes may lie outside `root`, so shutting its children would not reach them.
        for (DisplayObject* popUp : popUps().all()) {
            if (auto* pane = dynamic_cast<CatalogPane*>(popUp)) {
                lockClose(*pane);
                shutChildren(*pane);
            }
        }
        return;
    }

    if (CatalogPane* pane = target->findAncestor<CatalogPane>())
        lockClose(*pane);
    // The whole path must be touchable, since a shut parent would cut off the target. The walk
    // ends at `root`, or at the top of the tree if the target is not under it.
    for (DisplayObject* branch = target; branch != &root && branch->parent(); branch = branch->parent()) {
        branch->setTouchable(true);
        shutChildren(*branch->parent(), branch);
        // A list that scrolled on would carry the target away from the pointer. Only scrollers
        // that were enabled are recorded, so the others stay disabled afterwards.
        if (auto* scroller = dynamic_cast<ScrollContainer*>(branch->parent()); scroller && scroller->isEnabled()) {
            scroller->stopScrolling();
            scroller->setEnabled(false);
            _frozen.emplace_back(scroller);
        }
    }
}

void TutorialInputGate::shutChildren(Sprite& parent, const DisplayObject* except) {
    for (DisplayObject* child : parent.nodes()) {
        const bool isWayOut = child->name() == TutorialSkip::BUTTON_NAME || dynamic_cast<Alert*>(child);
        // Children that were already untouchable are not recorded, or undoing would open what was
        // shut for another reason.
        if (child != except && child->isTouchable() && !isWayOut) {
            child->setTouchable(false);
            _shut.emplace_back(child);
        }
    }
}

void TutorialInputGate::lockClose(CatalogPane& pane) {
    pane.setCloseEnabled(false);
    _locked.emplace_back(&pane);
}

void TutorialInputGate::makeAllTouchable() {
    // The list is emptied before its objects are touched, so a second call finds nothing to undo.
    for (DisplayObject* object : std::exchange(_shut, {})) {
        if (object)
            object->setTouchable(true);
    }
    for (ScrollContainer* scroller : std::exchange(_frozen, {})) {
        if (scroller)
            scroller->setEnabled(true);
    }
    for (CatalogPane* pane : std::exchange(_locked, {})) {
        if (pane)
            pane->setCloseEnabled(true);
    }
}

}  // namespace brannoc

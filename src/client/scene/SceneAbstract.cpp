/*
 * Remembers, once and for good, that the player can see the scene, and runs or holds back actions
 * accordingly.
 */
#include "client/scene/SceneAbstract.h"

#include "platform/display/Image.h"

namespace brannoc {

void SceneAbstract::markUncovered() {
    // The flag is set before the event goes out, so a second call raises nothing, and a listener
    // that calls `whenUncovered` is served at once.
    if (!std::exchange(_uncovered, true)) {
        dispatch(UNCOVERED);
    }
}

void SceneAbstract::whenUncovered(std::function<void()> action) {
    if (_uncovered) {
        action();
    } else {
        listenOnce(*this, UNCOVERED, std::move(action));
    }
}

Ref<Image> SceneAbstract::addBackgroundImage(const Texture& texture) {
    auto background = addChildAt(make<Image>(texture), 0);
    background->alignPivot();
    background->setPosition(DESIGN_CENTER);
    return background;
}

}  // namespace brannoc

#include "client/scene/SceneAbstract.h"

#include "platform/display/Image.h"

namespace brannoc {

Ref<Image> SceneAbstract::addBackgroundImage(const Texture& texture) {
    auto background = addChildAt(make<Image>(texture), 0);
    background->alignPivot();
    background->setPosition(DESIGN_CENTER);
    return background;
}

}  // namespace brannoc

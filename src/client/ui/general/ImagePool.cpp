/*
 * Lends out images from a stack that is filled at construction, and makes further ones when it
 * runs dry. The pool does not track what it has lent, so users must give images back themselves.
 */
#include "client/ui/general/ImagePool.h"

#include <utility>

#include "client/log/GameLog.h"
#include "platform/core/Runtime.h"
#include "platform/display/AssetStore.h"

namespace brannoc {

ImagePool::ImagePool(int size, const std::vector<std::string>& imageNames, const AssetStore& assets) {
    for (const std::string& name : imageNames) {
        _textures.push_back(assets.texture(name));
    }
    // The textures must be in place by now, since makeImage picks from them.
    for (int i = 0; i < size; ++i) {
        _images.push_back(makeImage());
    }
}

Ref<Image> ImagePool::getParticle() {
    if (_images.empty()) {
        GameLog::print("Image Pool exhausted. Add new items!");
        return makeImage();
    }
    Ref<Image> image = std::move(_images.back());
    _images.pop_back();
    return image;
}

// There is no upper limit: a pool of 10 that lent 12 holds 12 once all are back.
void ImagePool::returnParticle(Ref<Image> image) {
    _images.push_back(std::move(image));
}

void ImagePool::destroy() {
    // The list is emptied before the loop, so a later getParticle makes a new image.
    for (const Ref<Image>& image : std::exchange(_images, {})) {
        image->removeFromParent();
    }
}

Ref<Image> ImagePool::makeImage() const {
    return make<Image>(Runtime::current().random().pick(_textures));
}

}  // namespace brannoc

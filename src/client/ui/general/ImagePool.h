#pragma once

/// Ready-made images for views that show many short-lived ones, each with a texture drawn at random from a list.

#include <string>
#include <vector>

#include "platform/display/Image.h"

namespace brannoc {

class AssetStore;

class ImagePool {
public:
    /// `imageNames` is not empty.
    ImagePool(int size, const std::vector<std::string>& imageNames, const AssetStore& assets);

    /// The image returned last; a new one when the pool is empty.
    Ref<Image> getParticle();
    /// The image stays as its user left it, on the display or off it.
    void returnParticle(Ref<Image> image);
    /// Takes the pooled images off the display and lets them go. Those handed out are left alone.
    void destroy();

private:
    Ref<Image> makeImage() const;

    std::vector<Texture> _textures;
    std::vector<Ref<Image>> _images;
};

}  // namespace brannoc

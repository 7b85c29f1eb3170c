#pragma once

/// A texture that display objects are drawn into.

#include "platform/display/Texture.h"

namespace brannoc {

class DisplayObject;

/// Drawing is only recorded here, and played when the texture is first shown; so it needs no GPU, and survives a lost
/// context.
class RenderTexture {
public:
    /// Transparent, and as dense as the stage is now.
    RenderTexture(double width, double height);

    /// It shows later changes too, and may outlive this object.
    const Texture& texture() const { return _texture; }
    double width() const { return _texture.width(); }
    double height() const { return _texture.height(); }

    void clear();
    /// Adds the object as it looks now, with its own place, alpha and blend mode. It need not be kept.
    void draw(DisplayObject& object);

private:
    Texture _texture;
    double _density;
};

}  // namespace brannoc

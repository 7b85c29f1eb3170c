/*
 * Records display objects into the layer of a texture page, at a size and density that are fixed
 * on construction.
 */
#include "platform/display/RenderTexture.h"

#include <algorithm>

#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "platform/display/TexturePage.h"

namespace brannoc {
namespace {

constexpr double MAX_SIDE = 4096;

}  // namespace

RenderTexture::RenderTexture(double width, double height) {
    width = std::max(1.0, width);
    height = std::max(1.0, height);
    // A texture 8192 units wide gets at most 4096 / 8192 = 0.5 pixels for each unit. Both sides
    // are at least 1 by now, so the division has no zero.
    _density = std::min(stage().density(), MAX_SIDE / std::max(width, height));
    // Whole pixels can cover more than was asked for: 100.5 units at density 1 take 101 pixels,
    // and the uv stops at 100.5 / 101.
    const Rect area = Rect(0, 0, width * _density, height * _density).roundedOut();
    _texture = Texture({.page = std::make_shared<TexturePage>(Layer{area}),
                        .uv = {0, 0, width * _density / area.width, height * _density / area.height},
                        .width = width,
                        .height = height});
}

void RenderTexture::clear() {
    _texture.region().page->editLayer().content.clear();
}

void RenderTexture::draw(DisplayObject& object) {
    Layer& layer = _texture.region().page->editLayer();
    Painter(layer.content, static_cast<int>(layer.area.width), static_cast<int>(layer.area.height), _density)
        .draw(object);
}

}  // namespace brannoc

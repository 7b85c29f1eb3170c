/*
 * Wraps an image in a control that asks for a size in the texture's proportions, then fits the
 * image into whatever area it is given.
 */
#include "platform/controls/ImageLoader.h"

namespace brannoc {

ImageLoader::ImageLoader(Texture source) : _image(addBackChrome(make<Image>(std::move(source)))) {}

void ImageLoader::setSource(Texture source) {
    if (source == _image->texture())
        return;
    _image->setTexture(std::move(source));
    _image->readjustSize();
    invalidate();
}

Extent ImageLoader::measure(SizeHint hint) {
    const SizeHint room = padding().inside(hint);
    // A given width decides before a given height: a texture of 200 by 100 in a room 50 wide asks
    // for 50 by 25. Without a texture the scale is 0, which also avoids dividing by its size.
    const double scale = !source()     ? 0
                         : room.width  ? *room.width / source().width()
                         : room.height ? *room.height / source().height()
                                       : 1;
    return padding().around({source().width() * scale, source().height() * scale});
}

void ImageLoader::arrange() {
    const Rect area = innerArea();
    _image->scaleToFit(area.width, area.height);
    _image->alignPivot();
    _image->setPosition(area.center());
}

}  // namespace brannoc

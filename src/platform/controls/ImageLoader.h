#pragma once

/// A texture as a control, so that layouts can size it. It is fitted and centred, never distorted.

#include "platform/controls/Control.h"
#include "platform/display/Image.h"

namespace brannoc {

class ImageLoader : public Control {
public:
    explicit ImageLoader(Texture source = {});

    const Texture& source() const { return _image->texture(); }
    void setSource(Texture source);

protected:
    Extent measure(SizeHint hint) override;
    void arrange() override;
    std::type_index styleClass() const override { return typeid(ImageLoader); }

private:
    Ref<Image> _image;
};

}  // namespace brannoc

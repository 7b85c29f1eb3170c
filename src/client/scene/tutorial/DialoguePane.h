#pragma once

/// A speech panel with a talking character, whose text types itself word by word.

#include "platform/display/Sprite.h"

namespace brannoc {

class Image;
struct Speech;

/// Its origin is at the character's feet, just inside the panel's lower left corner.
class DialoguePane final : public Sprite {
public:
    /// Without a positive width it fits the screen.
    explicit DialoguePane(const Speech& speech, int width = -1);

    double paneWidth() const { return _width; }
    /// The bobbing mark that invites a tap.
    void addArrow();

private:
    double _width;
    Ref<Image> _arrow;
};

}  // namespace brannoc

#pragma once

/// What the console's widgets share: weapon pictures that never fail, centred images, and hints.

#include <string_view>

#include "platform/core/Object.h"
#include "platform/display/Texture.h"

namespace brannoc {

class DisplayObject;
class Image;
class TextBox;
class TextCallout;

// The server may know weapons that this build has no pictures of. They get a question mark; should that be missing too,
// a black square, and the server is told once.
Texture weaponKitArt(std::string_view weaponID);
Texture weaponIconArt(std::string_view weaponID);

/// Gives the image a texture at its natural size, about its centre.
void showCentered(Image& image, const Texture& texture);

/// The dark edge that keeps a text readable on any picture.
void outline(TextBox& text, bool outlined = true);

/// Points a callout with the text of a key at a control, from above, where the finger does not cover it.
Ref<TextCallout> explain(std::string_view textKey, DisplayObject& control, std::string_view styleName = {});
/// The same for a tip over the battlefield, which goes by itself once read, so as not to hide the aim for long.
Ref<TextCallout> explainBriefly(std::string_view textKey, DisplayObject& control);

}  // namespace brannoc

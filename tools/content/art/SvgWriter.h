// Writes a picture out as a plain SVG document that depends on nothing else, and so can key the cache.
#pragma once

#include "content/art/ArtLibrary.h"

namespace brannoc::content {

std::string writeSvg(const Picture& picture, const ArtLibrary& library);

}  // namespace brannoc::content

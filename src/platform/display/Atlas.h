#pragma once

/// Reads the packaged atlas format (docs/content.md).

#include <vector>

#include "platform/display/Texture.h"

namespace brannoc {

class Value;

/// A named texture for each region. No page is read yet, but one that is not in `folder` throws FileError.
std::vector<Texture> readAtlas(const Value& atlas, const std::string& folder);

}  // namespace brannoc

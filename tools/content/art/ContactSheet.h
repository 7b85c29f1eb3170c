// Draws chosen pictures side by side with their names, for judging them by eye.
#pragma once

#include "content/art/ArtLibrary.h"
#include "content/art/Bitmap.h"

namespace brannoc::content {

/// Each choice is a sheet, a folder of sheets, or a picture name in which '*' matches anything.
Bitmap drawContactSheet(const ArtLibrary& library, const Words& choices, double zoom);

}  // namespace brannoc::content

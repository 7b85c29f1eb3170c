// Packs the library's pictures onto pages and lists them in atlas files.
#pragma once

#include "content/art/ArtLibrary.h"
#include "content/base/Package.h"

namespace brannoc::content {

/// The library and the cache must live until the package has been written.
void packageArt(const ArtLibrary& library, const Cache& cache, Package& package);

}  // namespace brannoc::content

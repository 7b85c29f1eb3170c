// Turns the content folder into the packaged folders.
#pragma once

#include "content/base/Files.h"

namespace brannoc::content {

struct BuildFolders {
    Path source;
    Path output;
    Path cache;
    Path fonts = "/usr/share/fonts";
};

/// Gives the number of files that had to be written. Throws a SourceError for a broken source.
size_t buildContent(const BuildFolders& folders);

}  // namespace brannoc::content

// Reading, writing and listing files for the builder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brannoc::content {

using Path = std::filesystem::path;

std::string readFile(const Path& path);

/// Makes the folders on the way, and replaces the file in one step: other builds may be reading it.
void writeFile(const Path& path, std::string_view bytes);

/// The files below a folder whose names end with `ending`, sorted. A missing folder has none.
std::vector<Path> filesUnder(const Path& folder, std::string_view ending = "");

/// Text that changes whenever the file does, without reading it.
std::string fileStamp(const Path& path);

}  // namespace brannoc::content

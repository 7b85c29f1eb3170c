/*
 * Reads and writes whole files as raw bytes, turning failed streams into a SourceError that names
 * the path, and lists and stamps files for callers that compare one run with the next.
 */
#include "content/base/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "content/base/SourceError.h"

namespace brannoc::content {

namespace fs = std::filesystem;

std::string readFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw SourceError({path}, "cannot be read");
    std::string bytes(fs::file_size(path), '\0');
    if (!file.read(bytes.data(), std::ssize(bytes)))
        throw SourceError({path}, "cannot be read");
    return bytes;
}

void writeFile(const Path& path, std::string_view bytes) {
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    // The random suffix makes it unlikely that two processes writing the same path share a draft.
    // The draft lies in the target's own folder, so the rename stays within one file system.
    const Path draft = fmt::format("{}.{:x}.tmp", path.string(), std::random_device()());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    // A failure to open, write or flush stays set in the stream, so one test after closing covers
    // them.
    if (!file)
        throw SourceError({path}, "cannot be written");
    fs::rename(draft, path);
}

std::vector<Path> filesUnder(const Path& folder, std::string_view ending) {
    std::vector<Path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(ending))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string fileStamp(const Path& path) {
    return fmt::format("{} {} {}\n", path.string(), fs::file_size(path),
                       fs::last_write_time(path).time_since_epoch().count());
}

}  // namespace brannoc::content

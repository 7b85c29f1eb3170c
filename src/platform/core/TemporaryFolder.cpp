/*
 * Makes a uniquely named folder under the system's temporary path and removes it on destruction.
 */
#include "platform/core/TemporaryFolder.h"

#include "platform/core/Files.h"

#include <cstdlib>
#include <filesystem>

namespace brannoc {

TemporaryFolder::TemporaryFolder() : _path((std::filesystem::temp_directory_path() / "brannoc-XXXXXX").string()) {
    // Overwrites the X's of `_path` in place with the name chosen.
    if (!::mkdtemp(_path.data())) {
        throw FileError("Cannot make a temporary folder");
    }
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace brannoc

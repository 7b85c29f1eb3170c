#pragma once

/// Whole-file reads and crash-safe writes. Bytes are held in std::string.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brannoc {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws FileError.
std::string readFile(const std::string& path);
std::optional<std::string> tryReadFile(const std::string& path);

/// Writes a temporary file, syncs it and renames it into place, so that a kill leaves the old file or the new one.
/// Makes missing folders. The file is readable by its owner only. Throws FileError, leaving no temporary file.
void writeFile(const std::string& path, std::string_view bytes, std::string_view temporarySuffix = ".tmp");
/// For logs: neither atomic nor synced. Throws FileError.
void appendToFile(const std::string& path, std::string_view bytes);

bool fileExists(const std::string& path);
bool isFolder(const std::string& path);
/// These three say whether they did it.
bool removeFile(const std::string& path);
bool moveFile(const std::string& from, const std::string& to);
bool makeFolders(const std::string& path);
/// The names of a folder's files and folders, sorted; none when it cannot be read.
std::vector<std::string> listFolder(const std::string& path);

std::string joinPath(std::string_view folder, std::string_view name);
/// Whether a name from outside can be put in a path: not empty, and no separator, ".." or control character.
bool isSafeFileName(std::string_view name);

/// "$XDG_DATA_HOME/brannoc", or its usual default, and the same of the configuration, cache and state homes.
std::string defaultDataFolder();
std::string defaultConfigFolder();
std::string defaultCacheFolder();
std::string defaultStateFolder();
/// The folder "package" beside the running program, as a build leaves it; else, for an installed program,
/// "../share/games/brannoc" from the program's folder.
std::string defaultPackageFolder();

}  // namespace brannoc

#include "platform/host/UserFolders.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/core/Files.h"

namespace brannoc {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view MOVING_SUFFIX = ".moving";

/// What moves, relative to the data folder and to its new folder, which is that of preferences or that of caches.
struct Move {
    std::string_view path;
    std::string UserFolders::*folder;
    bool isCache;
};

constexpr Move MOVES[] = {
    {"stores/bq_prefs.json", &UserFolders::config, false},
    {"liveops", &UserFolders::cache, true},
};

bool sameContents(const std::string& a, const std::string& b) {
    const auto first = tryReadFile(a);
    return first && first == tryReadFile(b);
}

void moveFileOver(const std::string& from, const std::string& to) {
    if (fileExists(to)) {
        // The move was cut short after the file reached its new place; otherwise the old file is left alone.
        if (sameContents(from, to))
            removeFile(from);
        return;
    }
    makeFolders(fs::path(to).parent_path().string());
    // A second name leaves the file in both places until the old name goes, and never replaces a file.
    if (link(from.c_str(), to.c_str()) == 0 || errno == EEXIST) {
        if (sameContents(from, to))
            removeFile(from);
        return;
    }
    // Another file system: a synced copy renamed into place, then the original goes.
    writeFile(to, readFile(from), MOVING_SUFFIX);
    removeFile(from);
}

/// A cache may be lost, but not made of the halves of two.
void moveCacheOver(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (fs::exists(to, error)) {
        fs::remove_all(from, error);
        return;
    }
    fs::create_directories(to.parent_path(), error);
    fs::rename(from, to, error);
    if (!error)
        return;
    const fs::path copy = to.string() + std::string(MOVING_SUFFIX);
    fs::remove_all(copy, error);
    fs::copy(from, copy, fs::copy_options::recursive, error);
    if (error)
        throw FileError("Cannot copy " + from.string() + ": " + error.message());
    fs::rename(copy, to, error);
    if (error)
        throw FileError("Cannot rename " + copy.string() + ": " + error.message());
    fs::remove_all(from, error);
}

}  // namespace

UserFolders defaultUserFolders() {
    return {defaultDataFolder(), defaultConfigFolder(), defaultCacheFolder(), defaultStateFolder()};
}

std::vector<std::string> moveIntoUserFolders(const UserFolders& folders) {
    std::vector<std::string> failures;
    for (const Move& move : MOVES) {
        const std::string from = joinPath(folders.data, move.path);
        const std::string to = joinPath(folders.*move.folder, move.path);
        if (from == to || !fileExists(from))
            continue;
        try {
            move.isCache ? moveCacheOver(from, to) : moveFileOver(from, to);
        } catch (const std::exception& error) {
            failures.push_back(error.what());
        }
    }
    return failures;
}

}  // namespace brannoc

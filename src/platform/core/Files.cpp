/*
 * Wraps POSIX calls and std::filesystem for reading, writing, listing and naming files. Reads and
 * writes go through `OpenFile`, which closes its descriptor when it goes and turns a failed call
 * into a FileError with the system's message. Queries, removing, moving and making folders report
 * failure by their return value instead. The last functions work out the program's own folders
 * from the environment and from where it runs.
 */
#include "platform/core/Files.h"

#include "platform/core/Text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace brannoc {
namespace {

namespace fs = std::filesystem;

// Reads errno, so it must be called straight after the failing call, before anything else can
// change it.
[[noreturn]] void fail(std::string_view action, const std::string& path) {
    throw FileError(concat("Cannot ", action, " ", path, ": ", std::generic_category().message(errno)));
}

class OpenFile {
public:
    // The mode 0600 counts only where O_CREAT makes the file. When this throws, the destructor
    // does not run, so a descriptor of -1 is never closed.
    OpenFile(const std::string& path, int flags) : _path(path), _file(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        if (_file < 0) {
            fail("open", path);
        }
    }
    ~OpenFile() { ::close(_file); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string readAll() const {
        // Read into room of the file's size: grown a block at a time, the text would keep up to twice the file, which
        // a piece of music held as it plays holds for as long.
        std::string bytes;
        if (struct stat status{}; ::fstat(_file, &status) == 0 && status.st_size > 0) {
            bytes.reserve(static_cast<std::size_t>(status.st_size));
        }
        std::array<char, 65536> buffer;
        // The size above is only a hint: this reads until `read` returns 0, so a file that has
        // grown or reports size 0 is still read to its end. A negative count enters the body too,
        // where EINTR means try again.
        while (const ssize_t count = ::read(_file, buffer.data(), buffer.size())) {
            if (count > 0) {
                bytes.append(buffer.data(), static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                fail("read", _path);
            }
        }
        return bytes;
    }

    void writeAll(std::string_view bytes) const {
        // `write` may take fewer bytes than asked: of 10 it may take 4, and the other 6 go in the
        // next round.
        while (!bytes.empty()) {
            if (const ssize_t count = ::write(_file, bytes.data(), bytes.size()); count >= 0) {
                bytes.remove_prefix(static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                fail("write", _path);
            }
        }
    }

    void sync() const {
        if (::fsync(_file) != 0) {
            fail("sync", _path);
        }
    }

private:
    std::string _path;
    int _file;
};

std::string folderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

}  // namespace

std::string readFile(const std::string& path) {
    return OpenFile(path, O_RDONLY).readAll();
}

std::optional<std::string> tryReadFile(const std::string& path) {
    try {
        return readFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void writeFile(const std::string& path, std::string_view bytes, std::string_view temporarySuffix) {
    makeFolders(folderOf(path));
    // The suffix goes after the full path, which puts the temporary file in the target's folder:
    // `rename` replaces a file in one step only within one file system.
    const std::string temporary = concat(path, temporarySuffix);
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    try {
        file.writeAll(bytes);
        // Synced before the rename, or a power cut could leave the final name on a file whose
        // bytes never reached the disk.
        file.sync();
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            fail("replace", path);
        }
    } catch (const FileError&) {
        removeFile(temporary);
        throw;
    }
    // The rename is a change to the folder, so the folder is synced too. If this throws, the new
    // file is already in place.
    OpenFile(folderOf(path), O_RDONLY).sync();
}

void appendToFile(const std::string& path, std::string_view bytes) {
    makeFolders(folderOf(path));
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).writeAll(bytes);
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool isFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool moveFile(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool makeFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // `create_directories` returns false for a folder that already exists, so the answer comes
    // from looking.
    return isFolder(path);
}

std::vector<std::string> listFolder(const std::string& path) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string joinPath(std::string_view folder, std::string_view name) {
    return concat(folder, folder.empty() || folder.ends_with('/') ? "" : "/", name);
}

bool isSafeFileName(std::string_view name) {
    // Unsigned, since the bytes of UTF-8 letters can be negative as plain char and would then
    // count as control characters.
    const auto forbidden = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
    return !name.empty() && name != "." && !contains(name, "..") && std::none_of(name.begin(), name.end(), forbidden);
}

namespace {

/// The base folder's "brannoc", where the variable names one.
std::string userFolder(const char* variable, std::string_view fallbackUnderHome) {
    // A variable that is set but empty counts as unset.
    if (const char* base = std::getenv(variable); base && *base) {
        return joinPath(base, "brannoc");
    }
    const char* const home = std::getenv("HOME");
    return joinPath(joinPath(home ? home : ".", fallbackUnderHome), "brannoc");
}

}  // namespace

std::string defaultDataFolder() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

std::string defaultConfigFolder() {
    return userFolder("XDG_CONFIG_HOME", ".config");
}

std::string defaultCacheFolder() {
    return userFolder("XDG_CACHE_HOME", ".cache");
}

std::string defaultStateFolder() {
    return userFolder("XDG_STATE_HOME", ".local/state");
}

std::string defaultPackageFolder() {
    std::error_code error;
    // For a program at /usr/bin/game this is /usr/bin, and without a "package" folder there the
    // result is /usr/share/games/brannoc.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (const fs::path built = programFolder / "package"; fs::is_directory(built, error))
        return built.string();
    return (programFolder.parent_path() / "share/games/brannoc").string();
}

}  // namespace brannoc

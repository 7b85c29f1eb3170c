#include "localserver/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/core/Files.h"

namespace brannoc::localserver {
namespace {

constexpr char LOCK_FILE[] = "/lock";

}  // namespace

DataFolder::DataFolder(std::string path) : _path(std::move(path)) {
    std::error_code error;
    if (std::filesystem::create_directories(_path, error))
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, error);
    if (!error)
        _lock = open((_path + LOCK_FILE).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_lock < 0) {
        throw std::system_error(error ? error : std::error_code(errno, std::generic_category()),
                                "Cannot use the data folder " + _path);
    }
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        close(_lock);
        throw std::runtime_error("Another server is using the data folder " + _path);
    }
    std::filesystem::remove(_path + OPERATOR_ADDRESS_FILE, error);
}

DataFolder::~DataFolder() {
    close(_lock);
}

bool DataFolder::isInUse(const std::string& path) {
    const int lock = open((path + LOCK_FILE).c_str(), O_RDONLY | O_CLOEXEC);
    if (lock < 0)
        return false;
    const bool taken = flock(lock, LOCK_SH | LOCK_NB) != 0;
    close(lock);
    return taken;
}

std::string defaultServerFolder() {
    return defaultDataFolder() + "/server";
}

}  // namespace brannoc::localserver

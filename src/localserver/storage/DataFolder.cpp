#include "localserver/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "platform/core/Files.h"

namespace brannoc::localserver {
namespace {

constexpr char LOCK_FILE[] = "/lock";
constexpr std::chrono::seconds COMMAND_PATIENCE{10};
constexpr std::chrono::milliseconds POLL_INTERVAL{10};
constexpr int LOCK_TRIES = 10;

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
    // A look at whether the folder is in use holds it for an instant.
    for (int tries = 1; flock(_lock, LOCK_EX | LOCK_NB) != 0; ++tries) {
        if (tries == LOCK_TRIES) {
            close(_lock);
            throw std::runtime_error("Another server is using the data folder " + _path);
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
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

void DataFolder::waitForCommand(const std::string& path) {
    const auto until = std::chrono::steady_clock::now() + COMMAND_PATIENCE;
    while (isInUse(path) && !std::filesystem::exists(path + OPERATOR_ADDRESS_FILE) &&
           std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
}

std::string defaultServerFolder() {
    return defaultDataFolder() + "/server";
}

}  // namespace brannoc::localserver

#pragma once

// The folder that holds everything a server keeps, claimed for as long as this object lives.

#include <string>

namespace brannoc::localserver {

/// Where a running server keeps the address of its operator's line. The address of an earlier server is removed as
/// soon as the folder is claimed, so that a command never reaches for a secret that no longer holds.
inline constexpr char OPERATOR_ADDRESS_FILE[] = "/operator.url";

class DataFolder {
public:
    /// Creates it if need be. Throws, with a message for the user, if it is unusable or another server has it.
    explicit DataFolder(std::string path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    static bool isInUse(const std::string& path);
    /// A command that works on the folder itself holds it for a moment, without an operator's line. A server that
    /// starts meanwhile waits for it to end, for a few seconds at most, instead of taking it for another server.
    static void waitForCommand(const std::string& path);

    const std::string& path() const { return _path; }

private:
    std::string _path;
    int _lock = -1;
};

/// The folder "server" in the game's own.
std::string defaultServerFolder();

}  // namespace brannoc::localserver

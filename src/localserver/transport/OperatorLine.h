#pragma once

// Brings operator commands to a running server. Its address holds a secret, and is kept in a file of the data folder
// that only the folder's owner can read.

#include <string>

namespace brannoc::localserver {

class Server;

void openOperatorLine(Server& server, const std::string& listenAddress, int httpPort);

/// Blocks until the server that uses this folder has answered. Throws if the command fails.
std::string sendOperatorCommand(const std::string& dataFolder, const std::string& line);

}  // namespace brannoc::localserver

#pragma once

#include <string>

namespace brannoc {

/// "server1_1234": the server target and the player, under which an account's things are stored.
std::string accountScope();

}  // namespace brannoc

#pragma once

// Salted scrypt hashes of what clients prove themselves with.

#include <string>
#include <string_view>

namespace brannoc::localserver {

/// The text holds its own cost and salt. `cheap` is for tests.
std::string hashSecret(std::string_view secret, bool cheap);
/// False for an empty or damaged hash.
bool matchesHash(std::string_view secret, std::string_view hash);

}  // namespace brannoc::localserver

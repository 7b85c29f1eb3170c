#pragma once

#include <string>
#include <string_view>

namespace brannoc {

/// Digests as lower-case hexadecimal.
std::string md5Hex(std::string_view bytes);
std::string sha256Hex(std::string_view bytes);

std::string toHex(std::string_view bytes);
std::string toBase64(std::string_view bytes);

}  // namespace brannoc

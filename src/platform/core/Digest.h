#pragma once

#include <string>
#include <string_view>

namespace brannoc {

/// The MD5 digest of the bytes, and the bytes themselves, as lower-case hexadecimal.
std::string md5Hex(std::string_view bytes);
std::string toHex(std::string_view bytes);

}  // namespace brannoc

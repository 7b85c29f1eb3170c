/*
 * Hashes bytes with OpenSSL and writes the result as lowercase hex.
 */
#include "platform/core/Digest.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace brannoc {
namespace {

std::string digestHex(const EVP_MD* algorithm, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, algorithm, nullptr) != 1) {
        throw std::runtime_error("The digest algorithm is not available");
    }
    // Only the first `length` bytes are filled; the 16 of MD5 become 32 digits.
    return toHex({reinterpret_cast<const char*>(digest.data()), length});
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
    return digestHex(EVP_md5(), bytes);
}

std::string toHex(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    // Unsigned, so that bytes from 128 up do not give a negative index: 175 is written as "af".
    for (const unsigned char byte : bytes) {
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 15];
    }
    return text;
}

}  // namespace brannoc

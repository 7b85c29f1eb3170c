#include "localserver/storage/Password.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

#include "platform/core/Digest.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

namespace brannoc::localserver {
namespace {

constexpr std::int64_t COST = 1 << 15;
constexpr std::int64_t CHEAP_COST = 2;
constexpr int BLOCK_SIZE = 8;
constexpr std::size_t MAX_MEMORY_BYTES = 64 << 20;
constexpr std::size_t KEY_BYTES = 32;
constexpr std::size_t SALT_DIGITS = 32;

std::string derive(std::string_view secret, std::int64_t cost, const std::string& salt) {
    std::string key(KEY_BYTES, '\0');
    const int derived =
        EVP_PBE_scrypt(secret.data(), secret.size(), reinterpret_cast<const unsigned char*>(salt.data()), salt.size(),
                       static_cast<std::uint64_t>(cost), BLOCK_SIZE, 1, MAX_MEMORY_BYTES,
                       reinterpret_cast<unsigned char*>(key.data()), key.size());
    if (derived != 1)
        throw std::runtime_error("Cannot hash a password");
    return concat("scrypt$", cost, "$", salt, "$", toHex(key));
}

}  // namespace

std::string hashSecret(std::string_view secret, bool cheap) {
    return derive(secret, cheap ? CHEAP_COST : COST, secureRandomHex(SALT_DIGITS));
}

bool matchesHash(std::string_view secret, std::string_view hash) {
    const auto parts = split(hash, "$");
    const auto cost = parts.size() == 4 ? parseInteger(parts[1]) : std::nullopt;
    if (!cost)
        return false;
    const std::string expected = derive(secret, *cost, parts[2]);
    return expected.size() == hash.size() && CRYPTO_memcmp(expected.data(), hash.data(), hash.size()) == 0;
}

}  // namespace brannoc::localserver

/*
 * Draws repeatable numbers from a seed, and unpredictable bytes from OpenSSL. The seeded results
 * depend on the seed and on how many draws came before, so an added draw shifts all later ones.
 */
#include "platform/core/Random.h"

#include "platform/core/Digest.h"

#include <openssl/rand.h>

#include <cstring>
#include <stdexcept>

namespace brannoc {

std::uint64_t Random::next() {  // SplitMix64
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

double Random::unit() {
    // Keeps 53 bits, a double's precision; the largest result is 1 - 2^-53.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

int Random::integer(int low, int high) {
    // Returns without a draw, so the sequence does not advance.
    if (high <= low) {
        return low;
    }
    // Widened because the full `int` range has 2^32 values. For -2 to 3 the span is 6.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no secure random source");
    }
    return bytes;
}

std::string secureRandomHex(std::size_t digits) {
    // Five digits need three bytes, whose sixth digit is cut off.
    return toHex(secureRandomBytes((digits + 1) / 2)).substr(0, digits);
}

std::uint64_t secureRandomSeed() {
    std::uint64_t seed = 0;
    std::memcpy(&seed, secureRandomBytes(sizeof seed).data(), sizeof seed);
    return seed;
}

}  // namespace brannoc

#pragma once

// Ways in which a stored file comes back from a device or a disk, for the tests that start the game or the server on
// one. Each damage is a pure function of the file's bytes and a seed.

#include "platform/core/Random.h"

#include <functional>
#include <string>
#include <vector>

namespace brannoc {

struct FileDamage {
    std::string name;
    /// The damaged bytes; empty for "folder", which puts a folder where the file was.
    std::function<std::string(const std::string& original, Random& dice)> apply;
    /// Gives other bytes with another seed.
    bool isRandom = false;
    bool makesFolder = false;
};

/// Empty, cut, garbled, noise, huge, deeply nested, retyped JSON, another root and a folder in its place.
const std::vector<FileDamage>& fileDamages();
const FileDamage& fileDamage(const std::string& name);

/// Writes the damage over the file at `path`, which need not exist; gives the bytes written.
std::string damageFile(const std::string& path, const FileDamage& damage, Random& dice);

}  // namespace brannoc

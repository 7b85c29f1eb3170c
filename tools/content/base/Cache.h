// Results kept under the digest of what they were made from, shared by every checkout of the machine.
#pragma once

#include <functional>

#include "content/base/Files.h"

namespace brannoc::content {

using Producer = std::function<std::string()>;

/// The key of whatever is made from `recipe`.
std::string keyOf(std::string_view recipe);

class Cache {
public:
    explicit Cache(Path folder) : _folder(std::move(folder)) {}

    static Path defaultFolder();

    /// The bytes kept under `key`, produced and kept first when there are none.
    std::string fetch(const std::string& key, const Producer& produce) const;

private:
    Path _folder;
};

}  // namespace brannoc::content

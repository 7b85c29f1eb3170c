#include "client/util/ServerTarget.h"

#include <array>

namespace brannoc {
namespace {

constexpr std::array<std::string_view, 4> NAMES{"server1", "server2", "local", "test"};

}  // namespace

std::string_view targetName(ServerTarget target) {
    return NAMES[static_cast<std::size_t>(target)];
}

std::optional<ServerTarget> parseServerTarget(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name)
            return static_cast<ServerTarget>(i);
    }
    return std::nullopt;
}

}  // namespace brannoc

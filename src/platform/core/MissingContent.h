#pragma once

#include "platform/core/Runtime.h"

namespace brannoc {

struct MissingContent {
    /// "text", "texture", "sound", "skeleton", ...
    std::string_view kind;
    std::string_view name;
};

/// Raised by the runtime when code needs content that the package lacks. The game carries on; a journey fails.
inline constexpr EventType<MissingContent> CONTENT_MISSING{"contentMissing"};

inline void reportMissingContent(std::string_view kind, std::string_view name) {
    Runtime::current().dispatch(CONTENT_MISSING, {kind, name});
}

}  // namespace brannoc

#pragma once

#include "platform/net/TypedObject.h"

namespace brannoc {

/// Reads the object under a key into a record; nothing when the key is absent.
template <class Read>
auto readNested(const TypedObject& params, std::string_view key, Read read) {
    return params.has(key) ? std::optional(read(params.getObject(key))) : std::nullopt;
}

}  // namespace brannoc

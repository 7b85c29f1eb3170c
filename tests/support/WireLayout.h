#pragma once

// How a written record lies on the wire, for tests that pin it.

#include "platform/core/Text.h"
#include "platform/net/TypedObject.h"

#include <string>

namespace brannoc {

/// Each field's key and the byte of its wire type, in their order.
inline std::string layoutOf(const TypedObject& fields) {
    std::string layout;
    for (const TypedField& field : fields)
        layout += concat(layout.empty() ? "" : " ", field.key, ":", static_cast<int>(field.value.type()));
    return layout;
}

}  // namespace brannoc

#pragma once

// A state's world and actions as they came, which a stored battle keeps in a frame as a change of state holds them,
// each a document to be read again as the room's, through the pair below.

#include "platform/core/Value.h"

namespace brannoc {

struct StateSources {
    bool operator==(const StateSources&) const = default;

    /// For `readWorldState`.
    Value world;
    Value actions;
};

Value stateSourcesDocument(const StateSources& sources);
/// A message without a world or actions of its own, as one in the field form or a stored state, stands for them
/// itself.
StateSources readStateSources(const Value& message);

}  // namespace brannoc

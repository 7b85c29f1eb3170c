#pragma once

// The names that the protocol's headers spell out, read from their sources, so that a test covers a name from the day
// it is written.

#include "platform/net/TypedObject.h"

#include <string_view>

namespace brannoc {

/// Every quoted text of `header` (such as "Requests.h"). A prefix, a text that ends in "_", is left out: the names
/// built from it are spelt out as well.
StringArray protocolNames(std::string_view header);

}  // namespace brannoc

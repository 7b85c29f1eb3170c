#pragma once

// The names that the protocol's headers spell out, read from their sources, so that a test covers a name from the day
// it is written.

#include "platform/net/TypedObject.h"

#include <map>
#include <string>
#include <string_view>

namespace brannoc {

/// Every quoted text of `header` (such as "Requests.h"). A prefix, a text that ends in "_", is left out: the names
/// built from it are spelt out as well.
StringArray protocolNames(std::string_view header);
/// The protocol's names by the constants that hold them, such as KEY_SUCCESS, over all its headers.
std::map<std::string, std::string> protocolConstants();

}  // namespace brannoc
